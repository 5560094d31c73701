#include "wardrobe/pages/dressing_category_settings.h"

#include "platform/core/log.h"

namespace dogear {

DressingCategorySettings::DressingCategorySettings(const std::vector<CategoryInfo>& infos, Color defaultColor,
                                                   Color selectedColor)
    : defaultColor(defaultColor), selectedColor(selectedColor) {
    FillMap(infos);
}

void DressingCategorySettings::FillMap(const std::vector<CategoryInfo>& infos) {
    for (const CategoryInfo& info : infos) {
        if (map.emplace(info.type, info).second) continue;
        Log::Error("DressingCategorySettings, FillMap: There are more than 1 Type with type {}!", NameOf(info.type));
    }
}

DressingCategorySettings::CategoryInfo DressingCategorySettings::InfoOf(DressingItemType type) const {
    const auto found = map.find(type);
    return found == map.end() ? CategoryInfo() : found->second;
}

}  // namespace dogear
