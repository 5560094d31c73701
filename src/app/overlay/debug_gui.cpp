/*
 * Gathers log lines all the time but draws them only while the overlay is shown. A key or a
 * four-finger tap ends in `ToggleActive`, which flips form and console together through
 * `SetShown`. The form's button writes to the saved progress and reports through the log, so its
 * answer appears in the console below it.
 */
#include "app/overlay/debug_gui.h"

#include "content/gallery_content_data.h"
#include "content/settings/settings.h"
#include "platform/text/rich_text.h"
#include "platform/ui/canvas.h"
#include "platform/ui/input.h"
#include "platform/ui/ui_utility.h"
#include "userdata/user_data_service.h"

namespace dogear {

// The log subscription is the last member, so `lines` exists before the first message can arrive
// and is destroyed only after the subscription has ended.
DebugGui::DebugGui(Element& parent, const BuildSettings& buildSettings, UserDataService& userDataService,
                   const GalleryContentData& galleryContentData)
    : Element(parent),
      ui(Build(*this)),
      buildSettings(buildSettings),
      userDataService(userDataService),
      galleryContentData(galleryContentData),
      logSubscription(Log::Listen(std::bind_front(&DebugGui::AddToConsole, this))) {
    SetShown(false);
    Listen(ui.applyButton.OnClick, [this] { AppleStorySettings(); });

    Input& input = GetCanvas().GetInput();
    Listen(input.OnFingerDown, [this](int fingersDown) { ProcessFingerTouches(fingersDown); });
    Listen(input.OnKey, [this](Key key) {
        if (key == Key::DeveloperOverlay) ToggleActive();
    });
}

void DebugGui::ToggleActive() {
    if (IsDevBuild()) SetShown(!isShown);
}

bool DebugGui::IsDevBuild() const {
    return buildSettings.IsDev;
}

void DebugGui::ProcessMouseTouch(MouseButton pressed) {
    if (pressed == MouseButton::Secondary) ToggleActive();
}

void DebugGui::ProcessFingerTouches(int fingersDown) {
    // A fifth finger that lands in the same frame makes it another gesture.
    fingersLanded = fingersDown;
    // The flag allows one judgement at a time. Two in the same frame would toggle twice and leave
    // the overlay as it was.
    if (fingersDown == 4 && !isJudgingHand) GetScope().Spawn(JudgeHand());
}

Task DebugGui::JudgeHand() {
    isJudgingHand = true;
    // A wait of zero lets the frame's other touches arrive first. If a fourth and then a fifth
    // finger land, `fingersLanded` is 5 afterwards and nothing toggles. Unscaled, so that it
    // doesn't depend on the game's time scale.
    co_await GetScope().Delay(0, {}, TimeBase::Unscaled);
    isJudgingHand = false;
    if (fingersLanded == 4) ToggleActive();
}

void DebugGui::SetShown(bool value) {
    // Set before the console is switched, because `UpdateConsole` returns at once while this is
    // false, and the lines gathered in the meantime would not be drawn.
    isShown = value;
    ui.form.SetActive(isShown);
    SetConsoleActive(isShown);
}

void DebugGui::SetConsoleActive(bool isOn) {
    UIUtility::SetActivePanelGroup(ui.consolePanelGroup, isOn);
    UpdateConsole();
}

// Nothing is changed unless the story is in both the user data and the catalogue, and the
// catalogue's story has the chapter.
void DebugGui::AppleStorySettings() {
    const std::string& storyId = ui.storyId.Text();
    const std::string& chapterId = ui.chapterId.Text();
    StoryProgressData* progress = userDataService.GetUserData().GetStoryProgress(storyId);
    const StoryDetailsData* story = galleryContentData.GetStoryDetails(storyId);

    if (!progress) {
        Log::Warning("{}, There is no story in user data with id '{}'", Tag, storyId);
    } else if (!story) {
        Log::Warning("{}, There is no story data in GalleryContentData with id '{}'", Tag, storyId);
    } else if (!story->GetChapterData(chapterId)) {
        Log::Warning("{}, There is no chapter data in StoryProgressData with id '{}'", Tag, chapterId);
    } else {
        progress->SetChapterId(chapterId);
        progress->SetSceneId(ui.sceneId.Text());
        Log::Write(LogLevel::Info, RichText::Color("Story setting applied!", Color::Rgb(0x00FF00)));
    }
}

void DebugGui::AddToConsole(LogLevel level, const std::string& text) {
    lines.push_back(ConsoleLine(level, text));
    // The oldest line goes when a thirteenth arrives, so at most 12 are kept.
    if (lines.size() > ConsoleLines) lines.pop_front();
    UpdateConsole();
}

void DebugGui::UpdateConsole() {
    if (!isShown) return;
    std::string text;
    for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
    ui.consoleLabel.SetText(std::move(text));
}

}  // namespace dogear
