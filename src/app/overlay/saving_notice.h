#pragma once

#include "platform/core/event.h"
#include "platform/ui/element.h"

namespace dogear {

/// A short notice over every screen for as long as the saved game can't be written, as on a full or read-only disk:
/// else the player would read on, and find her progress gone at the next launch. It goes when a save succeeds again.
class SavingNotice final : public Element {
public:
    /// `onSavingFailed` is the runtime's.
    SavingNotice(Element& parent, Event<bool>& onSavingFailed);

private:
    static void Build(Element& root);
};

}  // namespace dogear
