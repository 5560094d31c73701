/*
 * Reads and writes the rating prompt's state directly in the user data, so a close or a rating
 * counts at the very next ShouldShow.
 */
#include "services/rate_us_service.h"

#include "content/settings/app_links.h"
#include "content/settings/settings.h"
#include "userdata/user_data_service.h"

namespace dogear {

bool RateUsService::ShouldShow() const {
    if (Saved().IsCompleted()) return false;
    // The first showing has no conditions. After a close in session 7, the prompt stays away for
    // all of session 7, even if the date passes meanwhile, and in session 8 until that date is
    // reached.
    return !Saved().WasShown() || (IsDifferentSessionNumber() && IsTimeToShow());
}

void RateUsService::PopupClosed() {
    RateUsData& saved = Saved();
    saved.SetWasShown(true);
    saved.SetShownSessionNumber(SessionNumber());
    saved.SetNextAllowShowDate(clock.LocalNow().AddDays(DaysBetweenPrompts));
    saved.SetShowNumber(SaturatingAdd(saved.ShowNumber(), 1));
    if (saved.ShowNumber() >= ShowNumberToStop) saved.SetIsCompleted(true);
}

void RateUsService::Rate(int starsNumber) {
    // Completed whatever the number, so one to four stars also end the prompt, without opening a
    // link.
    Saved().SetIsCompleted(true);
    CheckTransition(starsNumber);
}

RateUsData& RateUsService::Saved() const {
    return userDataService.GetUserData().GetRateUsData();
}

int RateUsService::SessionNumber() const {
    return userDataService.GetUserData().GetGeneralData().SessionNumber();
}

bool RateUsService::IsDifferentSessionNumber() const {
    return Saved().ShownSessionNumber() != SessionNumber();
}

bool RateUsService::IsTimeToShow() const {
    const DateTime now = clock.LocalNow();
    return now >= Saved().NextAllowShowDate(now);
}

void RateUsService::CheckTransition(int starsNumber) {
    if (starsNumber == MaxStarsCount) OpenAppLink(links, appConstants.AppUrl);
}

}  // namespace dogear
