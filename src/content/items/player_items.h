#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/story/emotion.h"

namespace dogear {

enum class Race { White = 0, Asian = 1, Latinos = 2, Black = 4 };
enum class HairColor { Color1 = 0, Color2 = 1, Color3 = 2, Color4 = 3 };
/// The wardrobe's categories.
enum class DressingItemType { Race = 0, HairStyle = 1, HairColor = 2, Clothes = 3 };

template <>
struct EnumNames<Race> {
    static constexpr Enumerator<Race> All[] = {
        {Race::White, "White"}, {Race::Asian, "Asian"}, {Race::Latinos, "Latinos"}, {Race::Black, "Black"}};
};

template <>
struct EnumNames<HairColor> {
    static constexpr Enumerator<HairColor> All[] = {{HairColor::Color1, "Color1"},
                                                    {HairColor::Color2, "Color2"},
                                                    {HairColor::Color3, "Color3"},
                                                    {HairColor::Color4, "Color4"}};
};

template <>
struct EnumNames<DressingItemType> {
    static constexpr Enumerator<DressingItemType> All[] = {{DressingItemType::Race, "Race"},
                                                           {DressingItemType::HairStyle, "HairStyle"},
                                                           {DressingItemType::HairColor, "HairColor"},
                                                           {DressingItemType::Clothes, "Clothes"}};
};

/// A layer of the player character that the wardrobe can list, preview, price and save.
///
/// There is one object for each item of a story, so all who hold it share its owned flag and its colour.
class IPlayerItemData {
public:
    virtual ~IPlayerItemData() = default;

    [[nodiscard]] virtual const std::string& Name() const = 0;
    [[nodiscard]] virtual const Sprite& GetSprite() const = 0;
    /// In diamonds.
    [[nodiscard]] virtual int Price() const = 0;
    [[nodiscard]] virtual const std::string& AnalyticsName() const = 0;
    /// What saved games call it.
    [[nodiscard]] virtual std::string GetId() const = 0;
    [[nodiscard]] virtual bool CompareId(std::string_view id) const { return id == GetId(); }

    [[nodiscard]] bool IsBought() const { return isBought; }
    void SetIsBought(bool value) { isBought = value; }

private:
    bool isBought = false;
};

namespace PlayerItemDataExtension {

/// It has a price, whether it is owned or not.
[[nodiscard]] inline bool IsPaid(const IPlayerItemData& item) {
    return item.Price() > 0;
}

}  // namespace PlayerItemDataExtension

/// A body and its faces. Saved under the name of its `Race`, reported under its authored id.
class RaceData final : public IPlayerItemData {
public:
    struct Fields {
        std::string id;
        std::string uiName;
        Race race = Race::White;
        Sprite bodySprite;
        std::vector<CharacterEmotionData> characterEmotionDataArray;
    };

    explicit RaceData(Fields fields) : fields(std::move(fields)) {}

    [[nodiscard]] const std::string& Name() const override { return fields.uiName; }
    [[nodiscard]] const Sprite& GetSprite() const override { return fields.bodySprite; }
    [[nodiscard]] int Price() const override { return 0; }
    [[nodiscard]] const std::string& AnalyticsName() const override { return fields.id; }
    [[nodiscard]] std::string GetId() const override { return std::string(NameOf(fields.race)); }
    /// Logs an error if `id` is not the name of a `Race`.
    [[nodiscard]] bool CompareId(std::string_view id) const override;

    [[nodiscard]] Race GetRace() const { return fields.race; }
    [[nodiscard]] const std::vector<CharacterEmotionData>& CharacterEmotionDataArray() const {
        return fields.characterEmotionDataArray;
    }

private:
    Fields fields;
};

/// One hair style in one colour. Saved under the name of its `HairColor`.
class HairColorData final : public IPlayerItemData {
public:
    struct Fields {
        std::string name;
        HairColor color = HairColor::Color1;
        Sprite sprite;
        int price = 0;
        std::string analyticsName;
    };

    explicit HairColorData(Fields fields) : fields(std::move(fields)) {}

    [[nodiscard]] const std::string& Name() const override { return fields.name; }
    [[nodiscard]] const Sprite& GetSprite() const override { return fields.sprite; }
    [[nodiscard]] int Price() const override { return fields.price; }
    [[nodiscard]] const std::string& AnalyticsName() const override { return fields.analyticsName; }
    [[nodiscard]] std::string GetId() const override { return std::string(NameOf(fields.color)); }
    /// Logs an error if `id` is not the name of a `HairColor`.
    [[nodiscard]] bool CompareId(std::string_view id) const override;

    [[nodiscard]] HairColor GetColor() const { return fields.color; }

private:
    Fields fields;
};

/// A hair style. It begins in its first colour.
class HairData final : public IPlayerItemData {
public:
    struct Fields {
        std::string id;
        std::string uiName;
        int price = 0;
        std::vector<HairColorData> colors;
    };

    explicit HairData(Fields fields);

    [[nodiscard]] const std::string& Name() const override { return fields.uiName; }
    /// In the current colour.
    [[nodiscard]] const Sprite& GetSprite() const override { return sprite; }
    [[nodiscard]] int Price() const override { return fields.price; }
    [[nodiscard]] const std::string& AnalyticsName() const override { return fields.id; }
    [[nodiscard]] std::string GetId() const override { return fields.id; }

    [[nodiscard]] std::vector<HairColorData>& Colors() { return fields.colors; }
    [[nodiscard]] const std::vector<HairColorData>& Colors() const { return fields.colors; }
    /// A colour that the style lacks becomes current too, but leaves the picture as it was.
    void SetColor(HairColor color);
    /// Back to the first colour.
    void ResetColor();
    /// Null if the style lacks the current colour.
    [[nodiscard]] const HairColorData* GetCurrentColorData() const;

private:
    Fields fields;
    Sprite sprite;
    HairColor currentHairColor = HairColor::Color1;
};

/// An outfit.
class ClothesData final : public IPlayerItemData {
public:
    struct Fields {
        std::string id;
        std::string uiName;
        Sprite sprite;
        int price = 0;
    };

    explicit ClothesData(Fields fields) : fields(std::move(fields)) {}

    [[nodiscard]] const std::string& Name() const override { return fields.uiName; }
    [[nodiscard]] const Sprite& GetSprite() const override { return fields.sprite; }
    [[nodiscard]] int Price() const override { return fields.price; }
    [[nodiscard]] const std::string& AnalyticsName() const override { return fields.id; }
    [[nodiscard]] std::string GetId() const override { return fields.id; }

private:
    Fields fields;
};

}  // namespace dogear
