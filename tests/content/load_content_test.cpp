/*
 * Loads the ferry folder through LoadContent and looks at what comes out: settings, catalogue,
 * node fields, the links between nodes, and the views that nodes fill. The fixture loads the
 * content when a test is set up, but a story is read at the first call of Story() or Get(). Tests
 * count on this: they edit the folder first and touch the story afterwards. The captured log shows
 * what went wrong without an exception.
 */
#include <gmock/gmock.h>

#include "content/content.h"
#include "content/graph/flow_nodes.h"
#include "content/graph/prompt_nodes.h"
#include "content/graph/stage_nodes.h"
#include "content/graph/view_nodes.h"
#include "content/graph/wardrobe_nodes.h"
#include "support/captured_log.h"
#include "support/ferry_folder.h"

namespace dogear {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The members are built in the order they are declared: the folder has to exist before content
// loads from it, and log comes last, so it holds what happens after the load.
struct LoadedContent : testing::Test {
    StoryData& Story() { return content.stories.RequireStory("ferry"); }

    template <class Node = BaseNode>
    Node& Get(const std::string& id) {
        // Needs an id that the first scene has. A node of another kind makes the cast throw
        // std::bad_cast, so each call also checks the node's type.
        return dynamic_cast<Node&>(*Story().GetFirstChapter().GetFirstScene()->GetNode(id));
    }

    std::string After(const std::string& id) {
        // GetNextNode answers for the port that is chosen at the moment, so for a fork this
        // depends on the last SetNextNode.
        const BaseNode* next = Get(id).GetNextNode();
        return next ? next->Id() : "the end";
    }

    FerryFolder folder;
    Content content = LoadContent(folder.Path());
    CapturedLog log;
};

TEST_F(LoadedContent, HasItsSettingsAndCatalogue) {
    const Settings& settings = content.settings;
    EXPECT_EQ(settings.build.StartStoryId, "ferry");
    EXPECT_EQ(settings.timeServer, "127.0.0.1:123");
    EXPECT_EQ(settings.links.TermsOfUseUrl, "https://example.org/terms");
    EXPECT_EQ(settings.notifications.GetNotificationData("ferry").Title, "The tide");
    EXPECT_EQ(settings.notifications.GetNotificationData("later").Title, "Come back");
    EXPECT_EQ(settings.bonuses.rewardedAds.rewardCurrency, CurrencyType::Hard);
    EXPECT_EQ(settings.bonuses.purchaseOutfit.bonusItem, BonusItem::PurchaseOutfit);
    EXPECT_THAT(settings.bonuses.purchaseOutfit.reachProgression, ElementsAre(1, 3));

    const StoryDetailsData& ferry = *content.gallery.GetStoryDetails("ferry");
    EXPECT_EQ(ferry.PosterLarge().path, folder.Picture("poster"));
    EXPECT_EQ(ferry.TagsString(), "Romance • Drama");
    EXPECT_EQ(ferry.GetChapterData(ferry.ChapterIndex("two"))->PriceKeys(), 1);
    EXPECT_EQ(ferry.GetChapterData(ferry.ChapterIndex("gone")), nullptr);
    EXPECT_EQ(ferry.GetChapterData(3), nullptr);
}

TEST_F(LoadedContent, ADraftChapterThatTheCatalogueDoesNotListComesAfterThoseThatItDoes) {
    // The writer keeps the draft on top, where she works on it; the catalogue is not told of it yet.
    folder.Replace(FerryFolder::StoryFile, "  - {id: one,", "  - {id: draft, scenes: [deck]}\n  - {id: one,");
    folder.Write("stories/ferry/draft/deck.yaml", "nodes: [{id: start, type: Initial}, {id: sketch, type: Context}]");

    std::vector<std::string> order;
    for (const ChapterData& chapter : Story().Chapters()) order.push_back(chapter.Id());
    // By the story file the order would be draft, one, two. The catalogue's chapters go first, so
    // a draft on top can't become the first chapter that a reader gets.
    EXPECT_THAT(order, ElementsAre("one", "two", "draft"));
    EXPECT_EQ(Story().GetFirstChapter().Id(), "one");
}

TEST_F(LoadedContent, ReadsAStoryOnceAndOnlyWhenItIsAskedFor) {
    folder.Replace(FerryFolder::QuayFile, "output: leave", "output: gone");

    // The broken story is asked for twice but its mistake is logged once, so the failure is
    // remembered. The id 'later' is only announced, and the last one is no story id, though as a
    // path it leads back to ferry's folder; neither adds an error.
    for (const char* id : {"ferry", "ferry", "later", "../stories/ferry"}) {
        EXPECT_EQ(content.stories.GetStory(id), nullptr);
    }
    EXPECT_THAT(log.errors, ElementsAre("stories/ferry/one/quay.yaml:10: there is no node 'gone' in this scene"));
}

TEST_F(LoadedContent, PortsLeadWhereTheWriterSaysOrToTheNextNode) {
    EXPECT_EQ(After("fog"), "greet");
    EXPECT_EQ(After("stay"), "leave");

    auto& fork = Get<InteractiveNode>("fork");
    std::vector<std::string> branches;
    // 'Stay' names no output and goes on to the next node in the list, 'Follow' leads to its
    // output 'dress', and 'output: null' ends the play.
    for (const InteractiveData& answer : fork.InteractiveChoices()) {
        fork.SetNextNode(answer);
        branches.push_back(After("fork"));
    }
    EXPECT_THAT(branches, ElementsAre("stay", "dress", "the end"));
    // An answer that is made here and not taken from the fork leads nowhere, even with the message
    // of the fork's first answer.
    fork.SetNextNode(InteractiveData("Stay", 0, ""));
    EXPECT_EQ(After("fork"), "the end");

    // The flag chooses between the node's two ports: 'leave' for true, and for false 'pause',
    // which is the next node in the list.
    Get<DressingNode>("dress").SetNextNode(true);
    EXPECT_EQ(After("dress"), "leave");
    Get<DressingNode>("dress").SetNextNode(false);
    EXPECT_EQ(After("dress"), "pause");
    // A scene's root is the node after its Initial one, so it is 'inside' and not 'start'.
    EXPECT_EQ(Get<NextSceneNode>("leave").NextSceneGraph().GetRootNode()->Id(), "inside");
}

TEST_F(LoadedContent, NodesHaveTheirFieldsOrTheirDefaults) {
    // The two plain nodes leave their fields out to show the defaults; their partners set each
    // compared field to something else, so a field that is never read can't pass. The name 'both'
    // is a YAML anchor, which lets 'gift' reuse the list of 'create'.
    folder.Write(FerryFolder::QuayFile, R"(nodes:
  - {id: start, type: Initial}
  - {id: plain change, type: ChangeBackground, backgroundData: quay}
  - {id: change, type: ChangeBackground, backgroundData: quay, cameraStartPosition: 0.25, appearingType: FadeOut,
     fadeOutTime: 2, fadeInTime: 3}
  - {id: plain move, type: MoveCamera}
  - {id: move, type: MoveCamera, fromCurrentPosition: false, startPosition: 0, endPosition: 1, time: 2}
  - {id: title, type: Presentation, hideDelay: 2}
  - {id: name, type: EnterName, defaultName: Ada}
  - {id: panel, type: ShowTopPanel, isShow: true}
  - {id: calm, type: ResetEmotion, characters: [mara, player]}
  - {id: create, type: CharacterCreation, races: [fair, olive], hairsData: [bob], clothesData: &both [coat, gown]}
  - {id: gift, type: AddToInventory, clothesData: *both}
  - {id: force, type: SetForceLook, clothesData: gown}
  - {id: unforce, type: ResetForceLook}
  - {id: undress, type: ResetTempLook}
  - {id: button, type: SetActiveWardrobeButton, isActive: true}
  - {id: reward, type: Reward, diamonds: 5, keys: 1}
  - {id: rate, type: RateUs}
  - {id: warn, type: WarningAdultContent}
)");
    const auto change = [this](const char* id) {
        const auto& node = Get<ChangeBackgroundNode>(id);
        return std::tuple(node.CameraStartPosition(), node.GetAppearingType(), node.FadeOutTime(), node.FadeInTime());
    };
    const auto move = [this](const char* id) {
        const auto& node = Get<MoveCameraNode>(id);
        return std::tuple(node.FromCurrentPosition(), node.StartPosition(), node.EndPosition(), node.Time());
    };
    EXPECT_EQ(change("plain change"), std::tuple(0.5f, AppearingType::FadeOutThenIn, 1.f, 1.f));
    EXPECT_EQ(change("change"), std::tuple(0.25f, AppearingType::FadeOut, 2.f, 3.f));
    EXPECT_EQ(move("plain move"), std::tuple(true, 0.5f, 0.5f, 3.6f));
    EXPECT_EQ(move("move"), std::tuple(false, 0.f, 1.f, 2.f));
    EXPECT_EQ(Get<PresentationNode>("title").FadeInTime(), 1);
    EXPECT_EQ(Get<PresentationNode>("title").HideDelay(), 2);
    EXPECT_EQ(Get<EnterNameNode>("name").DefaultName(), "Ada");
    EXPECT_TRUE(Get<ShowTopPanelNode>("panel").IsShow());
    // Compares addresses: 'player' must lead to the story's own player data and not to a copy.
    EXPECT_EQ(Get<ResetEmotionNode>("calm").Characters().at(1), &Story().GetPlayerData());
    EXPECT_EQ(Get<CharacterCreationNode>("create").Races().at(0)->GetId(), "White");
    EXPECT_EQ(Get<AddToInventoryNode>("gift").GetClothesData().at(1), &Get<SetForceLookNode>("force").GetClothesData());
    EXPECT_TRUE(Get<SetActiveWardrobeButtonNode>("button").IsActive());
    EXPECT_EQ(Get<RewardNode>("reward").Diamonds(), 5);
    EXPECT_EQ(Get<RewardNode>("reward").Keys(), 1);
    EXPECT_EQ(Get<ResetForceLookNode>("unforce").GetNextNode(), &Get<ResetTempLookNode>("undress"));
    EXPECT_EQ(Get<RateUsNode>("rate").GetNextNode(), &Get<WarningAdultContentNode>("warn"));
    EXPECT_EQ(After("warn"), "the end");
    // The same scene must also pass the check, so that the check and the load agree on the fields
    // used here.
    EXPECT_THAT(CheckContent(folder.Path()).mistakes, IsEmpty());
}

TEST_F(LoadedContent, LookUpsAreTolerantAndSayWhatTheyMissed) {
    folder.Replace(FerryFolder::QuayFile, "id: greet", "id: fog");

    // 'fog' is now the id of two nodes, a Context and then a Dialog. The cast succeeds only if the
    // first one keeps it.
    EXPECT_NO_THROW(Get<ContextNode>("fog"));
    EXPECT_EQ(Story().GetFirstChapter().GetFirstScene()->GetNode("greet"), nullptr);
    EXPECT_EQ(Story().GetNextChapter("two"), nullptr);
    EXPECT_FALSE(Story().GetBackgroundsContainer().GetBackground("moon"));
    EXPECT_EQ(SceneGraph("bare").GetRootNode(), nullptr);
    EXPECT_EQ(PlayerItemsContainer().GetHairData("bob", "Color1"), nullptr);

    HairData& bob = *Story().GetPlayerData().GetHairData();
    // 'bob' has no data for this colour, yet GetSprite still falls back to a picture while
    // GetCurrentColorData gives null.
    bob.SetColor(HairColor::Color4);
    EXPECT_EQ(bob.GetSprite().path, folder.Picture("ink"));
    EXPECT_EQ(bob.GetCurrentColorData(), nullptr);

    // Both lists are complete and in order, so looking for the background 'moon' or the missing
    // colour leaves no line in either.
    EXPECT_THAT(log.errors, ElementsAre("SceneGraph(quay), FillNodesMap: Map already contains node with id 'fog'",
                                        "StoryData, GetNextChapter: There is no chapter after 'two'",
                                        "PlayerItemsContainer, GetHairData: Hairs array is null or empty"));
    EXPECT_THAT(log.warnings, ElementsAre("SceneGraph(quay), GetNode: There is no node with id 'greet'",
                                          "SceneGraph, 'bare': Don't contain 'InitialNode'."));
}

/// Every kind of view at once; it writes down what it is given. A view of another kind doesn't build.
struct AnyView final : IContextView, IDialogView, IInteractiveView, IFullScreenImageView {
    void Setup(const std::string& header, const std::string& message, ContextType type) override {
        shown.push_back(fmt::format("{} in {}: {}", header, NameOf(type), message));
    }
    void Setup(CharacterData& speaker, const std::string& message, bool /*needChangeEmotion*/, bool isDialog) override {
        shown.push_back(fmt::format("{} {}: {}", speaker.Name(), isDialog ? "says" : "thinks", message));
    }
    void Setup(const std::vector<InteractiveData>& answers) override { shown.push_back(answers.at(1).Message()); }
    void SetSprite(const Sprite& sprite) override { shown.push_back(sprite.path); }
    void SetBgImageColor(Color color) override { shown.push_back(color.ToHex()); }

    std::vector<std::string> shown;
};

TEST_F(LoadedContent, NodesFillViewsOfTheirKind) {
    folder.Replace(FerryFolder::QuayFile, "Delay, delay: 0.5",
                   "ShowFullScreenImage, sprite: art/quay.png, bgColor: '#102030'");
    // A line that doesn't ask for the name shows the placeholder as it is written.
    folder.Replace(FerryFolder::QuayFile, "Not tonight.", "\"{CustomName}\"");
    // A name that looks like a tag. Put into a message, its opening bracket is escaped, so it
    // can't act as markup there; as the speaker's own name it comes back as it was entered.
    Story().GetPlayerData().SetName("<b>");
    AnyView view;

    Get<ContextNode>("fog").SetupView(view);
    for (const char* id : {"greet", "stay", "fork"}) Get<DialogNode>(id).SetupView(view, false);
    Get<InteractiveNode>("fork").SetupAnswers(view);
    Get<ShowFullScreenImageNode>("pause").SetupView(view);

    EXPECT_THAT(view.shown,
                ElementsAre("The harbour in Bold: Fog.", "Mara says: <lt>b>? <lt>b>!", "<b> thinks: {CustomName}",
                            "<b> says: ...", "Follow", folder.Picture("quay"), "102030FF"));
}

TEST(SceneGraphIds, NodesWithoutAnIdGetAFreshOneAndCanAllLoseThemAgain) {
    CapturedLog log;
    std::vector<std::unique_ptr<BaseNode>> nodes;
    for (const char* id : {"", "start", ""}) nodes.emplace_back(std::make_unique<InitialNode>())->SetId(id);
    // These references are taken before the vector is moved into the graph. They stay valid
    // because the nodes live on the heap and only their owning pointers move.
    const BaseNode& first = *nodes[0];
    const BaseNode& named = *nodes[1];
    const BaseNode& last = *nodes[2];
    SceneGraph graph("draft");
    graph.SetNodes(std::move(nodes));

    // Fills in the empty ids, leaves 'start' alone, and makes the new ids known to GetNode.
    graph.GenerateNodeIds();
    EXPECT_THAT(first.Id(), testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}"));
    EXPECT_NE(first.Id(), last.Id());
    EXPECT_EQ(named.Id(), "start");
    EXPECT_EQ(graph.GetNode(last.Id()), &last);

    // Clears given and generated ids alike, and GetNode forgets them too.
    graph.ClearNodeIds();
    EXPECT_EQ(first.Id() + named.Id() + last.Id(), "");
    EXPECT_EQ(graph.GetNode("start"), nullptr);
}

}  // namespace
}  // namespace dogear
