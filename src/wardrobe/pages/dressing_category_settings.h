#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "content/items/player_items.h"
#include "platform/core/color.h"

namespace dogear {

/// The names, icons and tints of the wardrobe's categories. A category without an entry has no icon and no name.
class DressingCategorySettings {
public:
    struct CategoryInfo {
        DressingItemType type{};
        Sprite sprite;
        std::string MultiSelectName;   ///< Among the other categories.
        std::string SingleSelectName;  ///< As the only one.
    };

    /// Of two entries for one category the first counts, and the second is logged.
    DressingCategorySettings(const std::vector<CategoryInfo>& infos, Color defaultColor, Color selectedColor);

    /// The game's own, from its assets. Throws `ContentError` at any mistake in them.
    [[nodiscard]] static DressingCategorySettings Read(const std::filesystem::path& assetsFolder);

    [[nodiscard]] Sprite GetSprite(DressingItemType type) const { return InfoOf(type).sprite; }
    [[nodiscard]] std::string GetMultiSelectName(DressingItemType type) const { return InfoOf(type).MultiSelectName; }
    [[nodiscard]] std::string GetSingleSelectName(DressingItemType type) const { return InfoOf(type).SingleSelectName; }
    [[nodiscard]] Color DefaultColor() const { return defaultColor; }
    [[nodiscard]] Color SelectedColor() const { return selectedColor; }

private:
    void FillMap(const std::vector<CategoryInfo>& infos);
    [[nodiscard]] CategoryInfo InfoOf(DressingItemType type) const;

    std::map<DressingItemType, CategoryInfo> map;
    Color defaultColor;
    Color selectedColor;
};

}  // namespace dogear
