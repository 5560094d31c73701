#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace dogear {

/// Puts the device into a time zone while it lives. The zones are written out, so no zone files are needed.
class TimeZone {
public:
    static constexpr const char* Utc = "UTC0";
    static constexpr const char* Berlin = "CET-1CEST,M3.5.0,M10.5.0/3";
    static constexpr const char* NewYork = "EST5EDT,M3.2.0,M11.1.0";
    static constexpr const char* Tokyo = "JST-9";

    explicit TimeZone(const char* zone) {
        if (const char* present = std::getenv("TZ")) previous = present;
        setenv("TZ", zone, 1);
    }
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;
    ~TimeZone() { previous ? setenv("TZ", previous->c_str(), 1) : unsetenv("TZ"); }

private:
    std::optional<std::string> previous;
};

}  // namespace dogear
