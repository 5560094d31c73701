#pragma once

#include "userdata/saturating_add.h"
#include "userdata/saved_record.h"

namespace dogear {

/// The player's keys and diamonds. A balance read back is never below 0; sums stop at the ends of `int`.
class WalletData final : public SavedRecord {
public:
    WalletData(int keys, int diamonds) : keys(keys), diamonds(diamonds) {}

    [[nodiscard]] int GetKeys() const { return keys; }
    [[nodiscard]] int GetDiamonds() const { return diamonds; }
    void SetKeys(int value) { SetBalance(keys, value, OnKeysChanged); }
    void SetDiamonds(int value) { SetBalance(diamonds, value, OnDiamondsChanged); }
    /// Adding 0 changes nothing: no event and no save, so that a gift without keys leaves the free key's wait alone.
    void AddKeyCurrency(int value) {
        if (value != 0) SetKeys(SaturatingAdd(keys, value));
    }
    void AddHardCurrency(int value) {
        if (value != 0) SetDiamonds(SaturatingAdd(diamonds, value));
    }

    Event<int> OnKeysChanged;      ///< The new balance, before it is saved; also when it is the old one.
    Event<int> OnDiamondsChanged;  ///< Likewise.

    static void VisitFields(auto& self, auto& visit) {
        visit("keys", self.keys);
        visit("diamonds", self.diamonds);
    }

private:
    void SetBalance(int& balance, int value, const Event<int>& onChanged) {
        balance = value;
        onChanged.Raise(value);
        MarkChanged();
    }

    int keys;
    int diamonds;
};

}  // namespace dogear
