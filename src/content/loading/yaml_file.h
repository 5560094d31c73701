#pragma once

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "content/enum_names.h"
#include "content/loading/content_folder.h"
#include "content/loading/mistakes.h"
#include "content/loading/yaml_tree.h"
#include "platform/core/color.h"
#include "platform/core/sprite.h"
#include "platform/device/bitmap.h"

namespace dogear {

class YamlValue;

/// A parsed content file. Its values point into it.
class YamlFile {
public:
    /// A file that can't be opened is a mistake at `namedAt`.
    YamlFile(const ContentFolder& folder, std::string name, const Place& namedAt, Mistakes& mistakes);
    YamlFile(const YamlFile&) = delete;
    YamlFile& operator=(const YamlFile&) = delete;

    /// None, after a fatal mistake, if the file can't be opened or isn't YAML.
    [[nodiscard]] std::optional<YamlValue> Root() const;

private:
    friend class YamlValue;
    friend class YamlMap;

    const ContentFolder& folder;
    std::string name;
    Mistakes& mistakes;
    std::deque<YamlNode> nodes;
};

/// What stands under a key or in a list, or the lack of it.
///
/// Each reading gives the default for a value that is left out or null, and also, after noting the mistake, for a
/// wrong one.
class YamlValue {
public:
    YamlValue(const YamlFile& file, const YamlNode* node, std::string_view key, int line)
        : file(&file), node(node), key(key), line(line) {}

    [[nodiscard]] bool IsLeftOut() const { return node == nullptr; }
    /// Neither left out nor null.
    [[nodiscard]] bool IsGiven() const { return node && node->kind != YamlNode::Kind::Null; }
    [[nodiscard]] Place Where() const { return {file->name, line}; }

    [[nodiscard]] std::string Text() const;
    /// A text that the reader sees, where a comment that cut it short is a minor mistake: a writer who puts a `#`
    /// in a line of the story means it to be read.
    [[nodiscard]] std::string ShownText() const;
    /// Empty only after a fatal mistake.
    [[nodiscard]] std::string RequiredText() const;
    [[nodiscard]] bool Flag(bool fallback = false) const;
    /// A whole number, 0 or more.
    [[nodiscard]] int Count() const;
    [[nodiscard]] float Seconds(float fallback = 0) const;
    /// From 0 to 1. A number beyond that is kept, as a minor mistake.
    [[nodiscard]] float Fraction(float fallback) const;
    [[nodiscard]] Color GetColor() const;
    /// Where the folder measures pictures, `measured` gets the size of one that can be drawn, and is left alone
    /// otherwise.
    [[nodiscard]] Sprite Picture(PixelSize* measured = nullptr) const;
    /// Without the null ones, each of which is a minor mistake.
    [[nodiscard]] std::vector<YamlValue> Items() const;

    /// A mistake names the enumerators that may stand here, but for those `notOffered`.
    template <class Enum>
    [[nodiscard]] Enum Enumerator(Enum fallback, std::initializer_list<Enum> notOffered = {}) const {
        if (!Is(YamlNode::Kind::Text, "a name")) return fallback;
        if (const auto value = ParseEnum<Enum>(node->text)) return *value;
        FailNotOneOf(NamesOf<Enum>(notOffered));
        return fallback;
    }

    template <class Enum>
    [[nodiscard]] static std::vector<std::string_view> NamesOf(std::initializer_list<Enum> except) {
        std::vector<std::string_view> names;
        for (const auto& [value, name] : EnumNames<Enum>::All) {
            if (std::find(except.begin(), except.end(), value) == except.end()) names.push_back(name);
        }
        return names;
    }

    /// What `read` makes of each item.
    template <class Read>
    [[nodiscard]] auto List(Read read) const {
        std::vector<std::invoke_result_t<Read, YamlValue>> list;
        for (const YamlValue& item : Items()) list.push_back(std::invoke(read, item));
        return list;
    }

    /// Notes a fatal mistake on this line.
    void Fail(std::string text) const { file->mistakes.Add(Severity::Fatal, Where(), std::move(text)); }
    /// Notes a minor one.
    void Warn(std::string text) const { file->mistakes.Add(Severity::Minor, Where(), std::move(text)); }
    void FailNotOneOf(const std::vector<std::string_view>& names) const;

private:
    friend class YamlMap;

    /// False if it isn't given, and also, as a mistake, if it is of another kind.
    [[nodiscard]] bool Is(YamlNode::Kind kind, std::string_view expected) const;
    [[nodiscard]] std::string MustBe(std::string_view expected) const;
    template <class Number>
    [[nodiscard]] Number Within(Number least, Number most, Number fallback, std::string_view expected) const;

    const YamlFile* file;
    const YamlNode* node;
    std::string_view key;
    int line;
};

/// The keys of a value. Those that nobody has asked for by the end of its life are mistakes, so the code that reads
/// a map is also its schema. Where the mistakes count left-out keys, so is each that it asks for and doesn't find.
class YamlMap {
public:
    explicit YamlMap(YamlValue value);
    YamlMap(const YamlMap&) = delete;
    YamlMap& operator=(const YamlMap&) = delete;
    ~YamlMap();

    /// Once for each key, which has to outlive the value.
    [[nodiscard]] YamlValue operator[](std::string_view key);
    [[nodiscard]] const YamlValue& Whole() const { return value; }
    /// For when there is no telling which keys are right.
    void IgnoreOtherKeys() { unread.clear(); }

private:
    struct Entry {
        const YamlNode* key;
        const YamlNode* value;
    };

    YamlValue value;
    std::vector<Entry> unread;
    std::vector<std::string_view> knownKeys;
};

}  // namespace dogear
