/*
 * Turns a tap on one star into a count for the row: the star raises its index, and the container
 * adds 1, refills the row and raises the count.
 */
#include "game_ui/popups/rate_us_stars.h"

namespace dogear {

RateUsStar::RateUsStar(Element& parent, int index) : Element(parent), ui(Build(*this)), index(index) {
    // The plain name would mean the constructor's parameter; the member also follows a later
    // SetIndex.
    Listen(ui.button.OnClick, [this] { OnClicked.Raise(this->index); });
    SetFilled(false);
}

void RateUsStar::SetFilled(bool isFilled) {
    ui.filled.SetActive(isFilled);
    ui.notFilled.SetActive(!isFilled);
}

RateUsStarsContainer::RateUsStarsContainer(Element& parent) : Element(parent), ui(Build(*this)) {
    for (RateUsStar* star : ui.stars) Listen(star->OnClicked, [this](int index) { Select(index + 1); });
}

void RateUsStarsContainer::Select(int count) {
    int index = 0;
    // A tap on the third star gives 3, so indices 0 to 2 are filled and 3 and 4 are emptied.
    for (RateUsStar* star : ui.stars) star->SetFilled(index++ < count);
    OnStarsClicked.Raise(count);
}

}  // namespace dogear
