/*
 * Turns each kind of analytics record into JSON text. An overload of TryGetJson makes a temporary
 * EventJson, whose constructor writes the general keys, then chains the record's own keys onto it
 * and ends with Text. How a key is added decides what a missing text looks like: Add writes null,
 * AddIfSet leaves the key out.
 */
#include "services/analytics/analytics_json.h"

#include <nlohmann/json.hpp>

namespace dogear {
namespace {

/// The JSON object of one event, which begins with the general keys.
class EventJson {
public:
    // Story and chapter keys appear only when they are set, but the time and the balances are
    // written regardless, so a balance of 0 still shows as 0.
    explicit EventJson(const GeneralInfo& info) {
        AddIfSet("story_name", info.StoryName);
        AddIfSet("story_number", info.StoryNumber);
        AddIfSet("chapter_name", info.ChapterName);
        AddIfSet("chapter_number", info.ChapterNumber);
        Add("client_time", info.ClientTime);
        Add("client_uxtimestamp", info.ClientUxTimestamp);
        Add("key_balance", info.KeyBalance);
        Add("hard_balance", info.HardBalance);
    }

    // Returning the object lets the calls chain. The temporary lives until the end of the whole
    // expression, and Text hands out a string of its own.
    EventJson& Add(const char* key, const auto& value) {
        object[key] = value;
        return *this;
    }
    // Being no template, this overload wins over the one above for an AnalyticsText. It passes on
    // either the plain string or nullptr, and both of those go to the template.
    EventJson& Add(const char* key, const AnalyticsText& text) { return text ? Add(key, *text) : Add(key, nullptr); }
    /// Leaves out an absent text and the number 0.
    EventJson& AddIfSet(const char* key, const auto& value) { return value ? Add(key, value) : *this; }

    [[nodiscard]] std::optional<std::string> Text() const {
        try {
            // The argument is the indent in spaces. With the library's default error handling,
            // dump throws on text that is not valid UTF-8.
            return object.dump(2);
        } catch (const nlohmann::json::exception&) {
            return std::nullopt;
        }
    }

private:
    // The ordered variant keeps keys in the order they were added, where the library's default
    // object type would sort them by name.
    nlohmann::ordered_json object;
};

}  // namespace

std::optional<std::string> TryGetJson(const LaunchFunnelInfo& info) {
    return EventJson(info).Add("step_name", info.Step).Add("first_start", info.IsFirstStart).Text();
}

std::optional<std::string> TryGetJson(const LevelStartInfo& info) {
    return EventJson(info).Add("level_number", info.LevelNumber).Add("level_name", info.LevelName).Text();
}

// The option's number is written even when it is 0, while its name is left out when absent. A
// reward that the caller leaves alone goes out as the word "none".
std::optional<std::string> TryGetJson(const LevelFinishInfo& info) {
    return EventJson(info)
        .Add("level_number", info.LevelNumber)
        .Add("level_name", info.LevelName)
        .Add("option_number", info.OptionNumber)
        .AddIfSet("option_name", info.OptionName)
        .Add("value", info.Value)
        .Add("reward", info.Reward)
        .Add("result", info.Result)
        .Text();
}

std::optional<std::string> TryGetJson(const CurrencyInfo& info) {
    return EventJson(info).Add("category", info.Category).Add("item_id", info.ItemId).Add("value", info.Value).Text();
}

std::optional<std::string> TryGetJson(const AppearanceInfo& info) {
    return EventJson(info)
        .Add("reason", info.Reason)
        .Add("element_type", info.ElementType)
        .Add("element_name", info.ElementName)
        .Add("value", info.Value)
        .Text();
}

std::optional<std::string> TryGetJson(const StoryRestartInfo& info) {
    return EventJson(info)
        .Add("show_reason", info.Location)
        .Add("result", info.Result)
        .Add("level_number", info.LevelNumber)
        .AddIfSet("level_name", info.LevelName)
        .Text();
}

std::optional<std::string> TryGetJson(const RateUsInfo& info) {
    return EventJson(info).Add("show_reason", info.ShowReason).Add("rate_result", info.RateResult).Text();
}

std::optional<std::string> TryGetJson(const VideoAdsInfo& info) {
    return EventJson(info)
        .Add("ad_type", info.AdType)
        .Add("placement", info.Placement)
        .Add("result", info.Result)
        .Add("connection", info.Connection)
        .Text();
}

}  // namespace dogear
