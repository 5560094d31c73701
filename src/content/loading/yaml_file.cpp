/*
 * Loads a YAML file and hands out its values with checks. YamlFile opens, measures and parses the
 * file into nodes. YamlValue stands for one node, or for none if the key is absent, and converts
 * it; what doesn't fit is reported and replaced by a fallback, so that one run can find many
 * mistakes. YamlMap hands out values by key and, when it is destroyed, reports the entries that
 * nobody asked for. Values and maps point into the file, which has to outlive them.
 */
#include "content/loading/yaml_file.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <limits>

#include "platform/device/picture_header.h"
#include "platform/text/utf8.h"

namespace dogear {
namespace {

using Kind = YamlNode::Kind;

constexpr std::uintmax_t MaxFileMegabytes = 16;
constexpr float MaxSeconds = 86'400;

/// The game reads such a text all the same, and shows a replacement mark for each byte that it can't place.
void ReportLinesThatAreNotUtf8(std::string_view text, const std::string& name, Mistakes& mistakes) {
    int line = 1;
    for (size_t start = 0; start < text.size(); ++line) {
        // The last line may lack a line break, and `find` then gives npos, which `min` cuts to the
        // end of the text. A line break is never part of a longer UTF-8 character, so checking
        // line by line misses nothing.
        const size_t end = std::min(text.find('\n', start), text.size());
        if (!Utf8::IsValid(text.substr(start, end - start))) {
            mistakes.Add(Severity::Minor, {name, line},
                         "this line is not UTF-8 text, and the game shows a mark in place of what it can't read; "
                         "save the file as UTF-8");
        }
        start = end + 1;
    }
}

}  // namespace

// Doesn't throw for bad YAML: each failure here is noted as fatal and leaves `nodes` empty, so
// callers have to test Root before they read.
YamlFile::YamlFile(const ContentFolder& folder, std::string fileName, const Place& namedAt, Mistakes& mistakes)
    : folder(folder), name(std::move(fileName)), mistakes(mistakes) {
    const auto [status, path] = folder.Find(name);
    std::ifstream input;
    if (status == ContentFolder::Status::File) input.open(path, std::ios::binary);
    if (!input.is_open()) {
        // Noted at the place that names the file, because there is no line within it to point to.
        mistakes.Add(Severity::Fatal, namedAt, fmt::format("the file {} {}", Quoted(name), Describe(status)));
        return;
    }
    // The shift turns megabytes into bytes: 16 becomes 16,777,216. If the size can't be found out,
    // `file_size` returns the largest number there is, and the file is turned down here too.
    if (std::error_code error; std::filesystem::file_size(path, error) > MaxFileMegabytes << 20U) {
        mistakes.Add(Severity::Fatal, {name}, fmt::format("the file is larger than {} MB", MaxFileMegabytes));
        return;
    }
    const std::string text{std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>()};
    ReportLinesThatAreNotUtf8(text, name, mistakes);
    try {
        nodes = ParseYaml(text);
    } catch (const YamlError& error) {
        const std::string text = error.likelyCause.empty()
                                     ? fmt::format("bad YAML: {}", error.what())
                                     : fmt::format("bad YAML, most likely {}: {}", error.likelyCause, error.what());
        mistakes.Add(Severity::Fatal, {name, error.line}, text);
    }
}

std::optional<YamlValue> YamlFile::Root() const {
    if (nodes.empty()) return std::nullopt;
    // The root has no key, which is why MustBe speaks of "the file" when the key is empty.
    return YamlValue(*this, &nodes.front(), {}, nodes.front().line);
}

std::string YamlValue::Text() const {
    return Is(Kind::Text, "a text (put it in quotes)") ? node->text : std::string();
}

std::string YamlValue::ShownText() const {
    std::string text = Text();
    // IsGiven has to come first, as an absent value has no node to look at.
    if (IsGiven() && node->isCutByComment) {
        Warn(
            fmt::format("{} stops at ' #', which begins a comment: the reader sees only {}; put the whole text in "
                        "double quotes, and a comment on a line of its own",
                        Quoted(key), Quoted(text)));
    }
    return text;
}

std::string YamlValue::RequiredText() const {
    // An absent value and an empty text both count as missing. A value of another kind passes this
    // test and is reported by Text.
    if (!IsGiven() || (node->kind == Kind::Text && node->text.empty())) Fail(fmt::format("'{}' is missing", key));
    return Text();
}

bool YamlValue::Flag(bool fallback) const {
    constexpr std::string_view Expected = "true or false";
    if (!Is(Kind::Text, Expected)) return fallback;
    const std::string& text = node->text;
    if (text == "true" || text == "True" || text == "TRUE") return true;
    if (text == "false" || text == "False" || text == "FALSE") return false;
    Fail(MustBe(Expected));
    return fallback;
}

template <class Number>
Number YamlValue::Within(Number least, Number most, Number fallback, std::string_view expected) const {
    if (!Is(Kind::Text, expected)) return fallback;
    std::string_view text = node->text;
    if (text.starts_with('+')) text.remove_prefix(1);

    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The whole text has to be used up, so "12abc" fails although it starts with a number, and so
    // does "1.5" where a whole number is wanted. The comparisons also turn down a "nan", which
    // `from_chars` accepts for floats.
    if (error == std::errc() && stop == end && number >= least && number <= most) return number;
    Fail(MustBe(expected));
    return fallback;
}

int YamlValue::Count() const {
    return Within(0, std::numeric_limits<int>::max(), 0, "a whole number, not negative");
}

float YamlValue::Seconds(float fallback) const {
    return Within(0.f, MaxSeconds, fallback, "a number of seconds, not negative and at most a day");
}

float YamlValue::Fraction(float fallback) const {
    constexpr std::string_view Expected = "a number from 0 to 1";
    constexpr float Largest = std::numeric_limits<float>::max();
    // The limits are wide on purpose of the warning below: 1.2 is reported but kept, while a word
    // or an infinity fails and gives the fallback.
    const float number = Within(-Largest, Largest, fallback, Expected);
    if (number < 0 || number > 1) Warn(MustBe(Expected));
    return number;
}

Color YamlValue::GetColor() const {
    constexpr std::string_view Expected = R"("#RRGGBB" or "#RRGGBBAA", in quotes)";
    // Without the quotes it is a comment, which leaves the key with no value.
    if (!IsLeftOut() && !IsGiven()) Warn(MustBe(Expected));
    if (!Is(Kind::Text, Expected)) return {};
    const auto color = Color::Parse(node->text);
    if (!color) Fail(MustBe(Expected));
    return color.value_or(Color());
}

// The path is returned even if the picture is missing or bad; only an empty text gives an empty
// sprite. `measured` is written only after a successful measurement, so the caller has to set it
// beforehand, as Figure does.
Sprite YamlValue::Picture(PixelSize* measured) const {
    const std::string relativePath = Text();
    if (relativePath.empty()) return {};
    const auto [status, path] = file->folder.Find(relativePath);
    if (status != ContentFolder::Status::File) {
        Warn(fmt::format("the picture {} {}", Quoted(relativePath), Describe(status)));
    } else if (file->folder.MeasuresPictures()) {
        // As the game will, before it decodes the picture: what fails here draws as nothing.
        const PictureHeader header = MeasurePicture(path);
        if (!header.problem.empty()) {
            Warn(fmt::format("the picture {} {}", Quoted(relativePath), header.problem));
        } else if (measured != nullptr) {
            *measured = header.size;
        }
    }
    return {path};
}

std::vector<YamlValue> YamlValue::Items() const {
    std::vector<YamlValue> items;
    if (!Is(Kind::List, "a list")) return items;
    // Empty items are dropped, so the result can be shorter than the list. The others take over
    // the list's key, for the messages, but have their own line.
    for (const YamlNode* item : node->children) {
        if (item->kind == Kind::Null) {
            Warn(fmt::format("{} has an empty item", Quoted(key)));
        } else {
            items.emplace_back(*file, item, key, item->line);
        }
    }
    return items;
}

// Reads the node's text, so it may be called only for a value that has a node.
void YamlValue::FailNotOneOf(const std::vector<std::string_view>& names) const {
    Fail(fmt::format("unknown {} {}; it can be {}", key, Quoted(node->text), fmt::join(names, ", ")));
}

// An absent value gives false without a mistake, which is how optional keys get their fallback;
// one of the wrong kind is reported. After true, `node` can be used without a further test.
bool YamlValue::Is(Kind kind, std::string_view expected) const {
    if (!IsGiven()) return false;
    if (node->kind != kind) Fail(MustBe(expected));
    return node->kind == kind;
}

std::string YamlValue::MustBe(std::string_view expected) const {
    return fmt::format("{} must be {}", key.empty() ? "the file" : Quoted(key), expected);
}

YamlMap::YamlMap(YamlValue value) : value(value) {
    if (!value.Is(Kind::Map, "made of 'key: value' pairs")) return;
    const auto& children = value.node->children;
    // Keys and values alternate among the children, so four of them make two entries. If the value
    // is no map, nothing is entered and each key will read as absent.
    for (size_t i = 0; i + 1 < children.size(); i += 2) unread.push_back({children[i], children[i + 1]});
}

YamlMap::~YamlMap() {
    for (const Entry& entry : unread) {
        const std::string& key = entry.key->text;
        const YamlValue place(*value.file, entry.key, key, entry.key->line);
        // A key that was asked for and is still here occurs twice, as only its first entry was
        // handed out. Other leftovers were never asked for, so a reader has to ask for each key it
        // allows, even one it ignores.
        if (std::ranges::find(knownKeys, key) != knownKeys.end()) {
            place.Warn(fmt::format("duplicate key {}", Quoted(key)));
        } else {
            place.Warn(fmt::format("unknown key {}; the keys here are {}", Quoted(key), fmt::join(knownKeys, ", ")));
        }
    }
}

YamlValue YamlMap::operator[](std::string_view key) {
    knownKeys.push_back(key);
    const auto found = std::ranges::find_if(unread, [key](const Entry& entry) { return entry.key->text == key; });
    const YamlValue asked = found == unread.end() ? YamlValue(*value.file, nullptr, key, value.line)
                                                  : YamlValue(*value.file, found->value, key, found->key->line);
    // Erased only after `asked` has been built from the entry, since `found` is no longer valid
    // afterwards.
    if (found != unread.end()) unread.erase(found);
    // If the map itself is absent, its keys are not reported one by one.
    if (!asked.IsGiven() && value.IsGiven() && value.file->mistakes.LeftOutKeysAreMistakes()) {
        value.Warn(fmt::format("{} is left out", Quoted(key)));
    }
    return asked;
}

}  // namespace dogear
