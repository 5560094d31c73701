#pragma once

#include "content/items/player_items.h"
#include "platform/core/event.h"
#include "wardrobe/selection/dressing_type.h"

namespace dogear {

class BaseDressingView;
class DressingCharacterSetter;
class DressingContentContainer;
class DressingItemsContainer;
class DressingLogHelper;
class DressingMultiContentContainer;
class DressingPlayerDataSaver;
class DressingPriceItemCalculator;
class GameShopService;
class GameUiServiceLocator;

/// Runs a dressing view over the container's items, from a subclass's `Setup` until `Dispose`.
///
/// A button of the page stops a slide that is under way, so it acts on the item that the page names and that item
/// stays selected. Otherwise one outfit could be paid for and the next one kept.
class BaseDressingSelectorService {
public:
    struct Services {
        DressingItemsContainer& dressingItemsContainer;
        DressingPlayerDataSaver& dressingPlayerDataSaver;
        DressingCharacterSetter& dressingCharacterSetter;
        DressingPriceItemCalculator& dressingPriceItemCalculator;
        GameUiServiceLocator& gameUiServiceLocator;
        GameShopService& gameShopService;
        DressingLogHelper& dressingLogHelper;
    };

    // She slides out, and comes back in the neighbouring item.
    void Next() { Slide(/*isNextChange=*/true); }
    void Previous() { Slide(/*isNextChange=*/false); }

    void Dispose();

protected:
    BaseDressingSelectorService(const Services& services, BaseDressingView& dressingView,
                                DressingContentContainer& page)
        : services(services), dressingView(dressingView), page(page) {}
    ~BaseDressingSelectorService() = default;

    /// Until `Dispose`.
    template <class... Args, class Handler>
    void OnPageButton(Event<Args...>& clicked, Handler handler) {
        subscriptions += clicked.Subscribe([this, handler](Args... args) {
            StopSlide();
            handler(args...);
        });
    }

    /// The current category's list, and then its item.
    void ShowCategory();
    /// The current item on the page and on the character, and the price of the whole selection.
    void ShowItem();
    /// Buys the selected outfit unless it is free or owned; false, with the page saying so, if the diamonds don't
    /// reach. Hair is never charged.
    [[nodiscard]] bool PayForOutfit();

    Services services;
    BaseDressingView& dressingView;
    DressingContentContainer& page;

private:
    void Slide(bool isNextChange);
    void StopSlide();

    Subscriptions subscriptions;
};

/// Runs an outfit choice.
class DressingPartSelectorService final : public BaseDressingSelectorService {
public:
    explicit DressingPartSelectorService(const Services& services);

    void Setup();

    Event<bool> OnChose;  ///< The outfit is saved. Gives whether it has a price, whenever that was paid.

private:
    void Proceed();
};

/// Runs character creation and the wardrobe: a whole look, chosen on one page and confirmed on another.
class FullDressingPartSelectorService final : public BaseDressingSelectorService {
public:
    explicit FullDressingPartSelectorService(const Services& services);

    void Setup(DressingType type);

    Event<> OnChose;  ///< The look is saved.

private:
    void SelectCategory(DressingItemType type);
    void ChoosePaid();
    void AskForConfirmation();
    void Confirm();
    void Cancel();

    DressingMultiContentContainer& pages;
    DressingType dressingType = DressingType::Creation;
};

}  // namespace dogear
