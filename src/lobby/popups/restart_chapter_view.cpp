/*
 * Fills in the fixed texts of the restart popup and passes its clicks to the owner through three
 * callbacks. Nothing is restarted or paid for here.
 */
#include "lobby/popups/restart_chapter_view.h"

#include <string>

#include "content/words.h"
#include "userdata/user_data_service.h"

namespace dogear {

RestartChapterView::RestartChapterView(Element& parent, UserDataService& userDataService,
                                       FreeKeyService& freeKeyService)
    : Element(parent), ui(Build(*this, freeKeyService)), userDataService(userDataService) {
    ui.titleLabel.SetText(Words::Restart);
    ui.descriptionChapterLabel.SetText(Words::ChooseWhatToRestart);
    ui.descriptionStoryLabel.SetText(Words::PurchasesAreSaved);
    ui.restartStoryButtonTitleLabel.SetText(Words::RestartBookButton);
    // The button shows the same constant that OnRestartChapter receives, so the price shown and
    // the price asked agree.
    ui.restartChapterPriceLabel.SetText(std::to_string(RestartChapterPrice));
    Listen(ui.backgroundButton.OnClick, [this] { Cancel(); });
    Listen(ui.closeButton.OnClick, [this] { Cancel(); });
    Listen(ui.restartChapterButton.OnClick, [this] { RestartChapter(); });
    Listen(ui.restartStoryButton.OnClick, [this] { RestartStory(); });
}

void RestartChapterView::SetChapterNumber(int number) {
    ui.restartChapterButtonTitleLabel.SetText(Words::RestartChapter(number));
}

// With no keys the countdown stays subscribed, since the price can't be met and the wait still
// matters. Testing for more than 0 keys is the same as testing for the price only while that is 1.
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
