#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "platform/text/utf8.h"
#include "userdata/user_data.h"
#include "userdata/user_data_json.h"

namespace dogear {
namespace {

using nlohmann::json;

/// The record itself is eight deep; the rest is room for keys that a later version may add.
constexpr int MaxDepth = 64;

bool IsWithinDepth(const json& value, int depth) {
    if (!value.is_structured()) return true;
    return depth > 0 &&
           std::ranges::all_of(value, [depth](const json& part) { return IsWithinDepth(part, depth - 1); });
}

// Each `Read` is false if the JSON is not of the field's type.

bool Read(const json& from, GameProgressData& value);

bool Read(const json& from, bool& value) {
    if (from.is_boolean()) value = from.get<bool>();
    return from.is_boolean();
}

bool Read(const json& from, std::string& value) {
    if (from.is_string()) value = from.get<std::string>();
    return from.is_string();
}

bool Read(const json& from, int& value) {
    const bool fits = from.is_number_unsigned()
                          ? std::in_range<int>(from.get<std::uint64_t>())
                          : from.is_number_integer() && std::in_range<int>(from.get<std::int64_t>());
    if (fits) value = from.get<int>();
    return fits;
}

bool Read(const json& from, float& value) {
    if (from.is_number()) value = from.get<float>();
    return from.is_number() && std::isfinite(value);
}

bool Read(const json& from, std::optional<SavedDate>& value) {
    std::string text;
    if (!Read(from, text)) return false;
    if (text.empty()) return true;

    std::int64_t binary = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, binary);
    if (error == std::errc() && stop == end) value = SavedDate::FromBinary(binary);
    return value.has_value();
}

bool Read(const json& from, SavedDate& value) {
    std::optional<SavedDate> date;
    if (Read(from, date) && date) value = *date;
    return date.has_value();
}

template <class Compound>
bool Read(const json& from, Compound& value);
template <class Value>
bool Read(const json& from, SavedField<Value>& field);

/// A key that older saves lack: it stays empty unless it is there.
template <class Value>
bool Read(const json& from, std::optional<Value>& value) {
    return Read(from, value.emplace());
}

/// A list or a record.
template <class Compound>
bool Read(const json& from, Compound& value) {
    if constexpr (std::ranges::range<Compound>) {
        return from.is_array() &&
               std::ranges::all_of(from, [&value](const json& item) { return Read(item, value.emplace_back()); });
    } else {
        bool isRead = from.is_object();
        const auto readField = [&](const char* key, auto& field) {
            if (const auto found = from.find(key); isRead && found != from.end()) isRead = Read(*found, field);
        };
        Compound::VisitFields(value, readField);
        return isRead;
    }
}

/// A name as long as a saved text may hold would be laid out in every line that speaks of her.
bool Read(const json& from, GameProgressData& value) {
    if (!Read<GameProgressData>(from, value)) return false;
    if (const auto name = Utf8::Decode(value.GetPlayerName()); name.size() > GameProgressData::LongestPlayerName) {
        value.SetPlayerName(Utf8::Encode(std::u32string_view(name).substr(0, GameProgressData::LongestPlayerName)));
    }
    return true;
}

template <class Value>
bool Read(const json& from, SavedField<Value>& field) {
    return Read(from, FieldToLoad(field));
}

}  // namespace

bool ReadUserData(std::string_view text, UserData& userData) {
    const json document = json::parse(text, /*cb=*/nullptr, /*allow_exceptions=*/false);
    return IsWithinDepth(document, MaxDepth) && Read(document, userData);
}

}  // namespace dogear
