#pragma once

#include <functional>
#include <utility>

#include "content/graph/node_views.h"
#include "platform/ui/controls.h"
#include "platform/ui/label.h"

namespace dogear {

/// One row of the choice list: plain for a free answer, gold with its price for a premium one.
class InteractiveViewCell final : public Element {
public:
    explicit InteractiveViewCell(Element& parent);

    /// The answer belongs to its node, which outlives the row's use of it.
    void Setup(const InteractiveData& data);
    /// A row that is not in use takes no room and no input.
    void SetIsActive(bool isActive);
    /// Enables or disables the button of the layout in use.
    void SetActiveButton(bool isActive);
    void SetButtonCallback(std::function<void(const InteractiveData&)> callback) {
        buttonCallback = std::move(callback);
    }

private:
    /// Each button is the whole of its layout.
    struct Tree {
        Button& premiumButton;
        Label& premiumMessageLabel;
        Label& premiumCostLabel;
        Button& notPremiumButton;
        Label& notPremiumMessageLabel;
    };
    static Tree Build(Element& root);

    void ButtonClick() const;
    [[nodiscard]] bool IsPremium() const;

    Tree ui;
    std::function<void(const InteractiveData&)> buttonCallback;
    const InteractiveData* interactiveData = nullptr;
};

}  // namespace dogear
