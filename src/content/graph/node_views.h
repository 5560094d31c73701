#pragma once

#include <string>
#include <utility>
#include <vector>

#include "content/enum_names.h"
#include "platform/core/color.h"
#include "platform/core/sprite.h"

// What nodes need of the views that they fill. A node's `SetupView` takes the one that it fills, so that only a view of
// that kind builds.

namespace dogear {

class CharacterData;

/// The typeface of a narration.
enum class ContextType { Default = 0, Bold = 2 };

template <>
struct EnumNames<ContextType> {
    static constexpr Enumerator<ContextType> All[] = {{ContextType::Default, "Default"}, {ContextType::Bold, "Bold"}};
};

/// One answer of a choice. Its node knows it by its address, so it is pointed to and never copied.
class InteractiveData {
public:
    InteractiveData(std::string message, int premiumCost, std::string analyticsId)
        : message(std::move(message)), premiumCost(premiumCost), analyticsId(std::move(analyticsId)) {}
    InteractiveData(InteractiveData&&) = default;

    [[nodiscard]] const std::string& Message() const { return message; }
    /// In diamonds; 0 for a free answer.
    [[nodiscard]] int PremiumCost() const { return premiumCost; }
    [[nodiscard]] const std::string& AnalyticsId() const { return analyticsId; }

private:
    std::string message;
    int premiumCost;
    std::string analyticsId;
};

class IContextView {
public:
    virtual ~IContextView() = default;
    virtual void Setup(const std::string& header, const std::string& message, ContextType contextType) = 0;
};

class IDialogView {
public:
    virtual ~IDialogView() = default;
    /// `isDialog` is false for a thought.
    virtual void Setup(CharacterData& characterData, const std::string& message, bool needChangeEmotion,
                       bool isDialog) = 0;
};

/// The choice list.
class IInteractiveView {
public:
    /// The most answers that a choice can show.
    static constexpr size_t NumberOfRows = 5;

    virtual ~IInteractiveView() = default;
    /// The answers live as long as their story.
    virtual void Setup(const std::vector<InteractiveData>& interactiveChoices) = 0;
};

class IFullScreenImageView {
public:
    virtual ~IFullScreenImageView() = default;
    virtual void SetSprite(const Sprite& sprite) = 0;
    virtual void SetBgImageColor(Color color) = 0;
};

}  // namespace dogear
