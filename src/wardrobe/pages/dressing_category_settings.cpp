/*
 * Loads the look of the wardrobe's categories from a YAML asset and answers lookups by category.
 * Reading collects mistakes as it goes and throws them together at the end, so a caller gets
 * either complete settings or an exception. The constructor then indexes the entries by type, and
 * the getters read from that index.
 */
#include "wardrobe/pages/dressing_category_settings.h"

#include "content/content.h"
#include "content/loading/yaml_file.h"
#include "platform/core/log.h"

namespace dogear {
namespace {

constexpr const char* FileName = "wardrobe/categories.yaml";

DressingCategorySettings::CategoryInfo ReadInfo(const YamlValue& value) {
    YamlMap info(value);
    return {.type = info["type"].Enumerator(DressingItemType::Race),
            .sprite = Sprite{info["sprite"].RequiredText()},
            .MultiSelectName = info["multiSelectName"].RequiredText(),
            .SingleSelectName = info["singleSelectName"].RequiredText()};
}

}  // namespace

DressingCategorySettings DressingCategorySettings::Read(const std::filesystem::path& assetsFolder) {
    const ContentFolder folder(assetsFolder);
    Mistakes mistakes;
    std::vector<CategoryInfo> infos;
    Color defaultColor;
    Color selectedColor;
    // The file and its root live only as long as this block, so the values are declared before it
    // and filled inside.
    if (const YamlFile file(folder, FileName, {FileName}, mistakes); const auto root = file.Root()) {
        YamlMap settings(*root);
        infos = settings["infos"].List(ReadInfo);
        defaultColor = settings["defaultColor"].GetColor();
        selectedColor = settings["selectedColor"].GetColor();
    }
    // The check stands outside the block so that it also covers a file that gave no root.
    if (const auto lines = mistakes.Lines(Severity::Minor); !lines.empty()) {
        throw ContentError(assetsFolder, lines);
    }
    // This runs the constructor, so a repeated category is found only now: it is logged and does
    // not throw.
    return {infos, defaultColor, selectedColor};
}

DressingCategorySettings::DressingCategorySettings(const std::vector<CategoryInfo>& infos, Color defaultColor,
                                                   Color selectedColor)
    : defaultColor(defaultColor), selectedColor(selectedColor) {
    FillMap(infos);
}

void DressingCategorySettings::FillMap(const std::vector<CategoryInfo>& infos) {
    for (const CategoryInfo& info : infos) {
        // emplace leaves an existing entry alone and returns false in second. With two Clothes
        // entries, the sprite and both names of the first stay.
        if (map.emplace(info.type, info).second) continue;
        Log::Error("DressingCategorySettings, FillMap: There are more than 1 Type with type {}!", NameOf(info.type));
    }
}

DressingCategorySettings::CategoryInfo DressingCategorySettings::InfoOf(DressingItemType type) const {
    const auto found = map.find(type);
    // The result is a copy, which lets a missing category be answered with an empty info without
    // adding it to the map.
    return found == map.end() ? CategoryInfo() : found->second;
}

}  // namespace dogear
