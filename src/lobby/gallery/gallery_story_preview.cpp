/*
 * Shows one story on the gallery's large card and turns touches on it into events that carry that
 * story. Configure keeps the story, fills the pictures and texts, and has StateFor reduce the
 * playable chapter to a single state, which SetState then spreads over the play buttons. The event
 * handlers dereference the kept pointer, so the card stays inactive until Configure has set it.
 */
#include "lobby/gallery/gallery_story_preview.h"

#include "content/gallery_content_data.h"
#include "content/words.h"
#include "lobby/lobby_look.h"
#include "lobby/playable_chapter.h"

namespace dogear {

namespace {

constexpr float ComingSoonOpacity = 0.6f;

}  // namespace

GalleryStoryPreview::GalleryStoryPreview(Element& parent) : Element(parent), ui(Build(*this)) {
    ui.playCurrencyLabel.SetText(Words::UnlockChapter);
    // The story is looked up at the moment of the touch, so these handlers, bound once, follow
    // each later Configure.
    Listen(ui.detailsButton.OnClick, [this] { DetailsButtonTouched.Raise(*storyDetails); });
    for (auto* button : {&ui.playNormalButton, &ui.playCurrencyButton}) {
        Listen(button->OnClick, [this] { ContinueButtonTouched.Raise(*storyDetails); });
    }
    Listen(ui.bookmarkToggle.OnValueChanged,
           [this](bool isOn) { BookmarkToggleValueChanged.Raise(isOn, *storyDetails); });
    SetActive(false);
}

void GalleryStoryPreview::Configure(const StoryDetailsData& story, const PlayableChapter& playable, bool hasProgress) {
    // Only the address is kept: the story has to outlive its time on the card.
    storyDetails = &story;
    ui.previewImage.SetSprite(story.PosterLarge());
    ui.iconImage.SetSprite(story.TitleIcon());
    ui.tagsLabel.SetText(story.TagsString());
    ui.priceLabel.SetText(std::to_string(playable.Chapter().PriceKeys()));
    SetState(StateFor(playable, hasProgress));
    SetActive(true);
}

// The first match wins. An unreleased chapter that also has a price due gives ComingSoon, not
// Price, so nobody is asked to pay for it.
GalleryStoryPreview::ContinueButtonState GalleryStoryPreview::StateFor(const PlayableChapter& playable,
                                                                       bool hasProgress) {
    if (playable.IsStoryFinished()) return ContinueButtonState::Completed;
    if (!playable.Chapter().IsReleased()) return ContinueButtonState::ComingSoon;
    if (playable.IsPriceDue()) return ContinueButtonState::Price;
    return hasProgress ? ContinueButtonState::Continue : ContinueButtonState::Start;
}

void GalleryStoryPreview::SetState(ContinueButtonState state) {
    using enum ContinueButtonState;
    ui.playCurrencyButton.SetActive(state == Price);
    // ComingSoon keeps this button, disabled and with its words at 0.6 opacity.
    ui.playNormalButton.SetActive(state != Price && state != Completed);
    ui.completedButton.SetActive(state == Completed);
    LobbyLook::SetPlayButtonAvailable(ui.playNormalButton, state == Start || state == Continue);
    ui.playNormalLabel.SetColor(Color::White().WithAlpha(state == ComingSoon ? ComingSoonOpacity : 1));
    ui.playNormalLabel.SetText(state == ComingSoon ? Words::ComingSoon
                               : state == Start    ? Words::PlayNow
                                                   : Words::ContinuePlayingOnTheCard);
}

}  // namespace dogear
