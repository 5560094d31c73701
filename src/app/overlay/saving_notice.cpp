/*
 * Builds the notice hidden, then lets each event's value show or hide it.
 */
#include "app/overlay/saving_notice.h"

namespace dogear {

SavingNotice::SavingNotice(Element& parent, Event<bool>& onSavingFailed) : Element(parent) {
    Build(*this);
    SetActive(false);
    Listen(onSavingFailed, [this](bool isFailing) { SetActive(isFailing); });
}

}  // namespace dogear
