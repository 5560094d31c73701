#include "lobby/popups/restart_chapter_view.h"

#include "content/words.h"
#include "userdata/user_data_service.h"

namespace dogear {

RestartChapterView::RestartChapterView(Element& parent, UserDataService& userDataService,
                                       FreeKeyService& freeKeyService)
    : Element(parent), ui(Build(*this, freeKeyService)), userDataService(userDataService) {
    Listen(ui.backgroundButton.OnClick, [this] { Cancel(); });
    Listen(ui.closeButton.OnClick, [this] { Cancel(); });
    Listen(ui.restartChapterButton.OnClick, [this] { RestartChapter(); });
    Listen(ui.restartStoryButton.OnClick, [this] { RestartStory(); });
}

void RestartChapterView::SetChapterNumber(int number) {
    ui.restartChapterButtonTitleLabel.SetText(Words::RestartChapter(number));
}

void RestartChapterView::RestartChapter() {
    // Else paying with the last key would make the countdown appear on a popup that is fading away.
    if (userDataService.GetUserData().GetWalledData().GetKeys() > 0) ui.walletMenuCountdownPopup.Unsubscribe();
    if (OnRestartChapter) OnRestartChapter(RestartChapterPrice);
}

void RestartChapterView::RestartStory() const {
    if (OnRestartStory) OnRestartStory();
}

void RestartChapterView::Cancel() const {
    if (OnCancel) OnCancel();
}

}  // namespace dogear
