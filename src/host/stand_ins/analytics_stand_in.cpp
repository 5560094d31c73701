/*
 * Collects events as lines of JSON in memory and hands them to the DiskWriter when the buffer is
 * full, when told to, and on destruction. The writer must therefore outlive this object.
 */
#include "host/stand_ins/analytics_stand_in.h"

#include <nlohmann/json.hpp>

#include <utility>

#include "platform/core/log.h"

namespace dogear {
namespace {

constexpr size_t MaxBufferBytes = size_t{64} * 1024;

/// A line break in JSON is never inside a string, so it can go, with its indentation, without any parsing.
std::string OnOneLine(const std::string& json) {
    // The two lines "{" and "  }" become "{}", while a space that follows anything but a line
    // break or its indentation stays.
    std::string line;
    line.reserve(json.size());
    bool isIndentation = false;
    for (const char c : json) {
        isIndentation = c == '\n' || (isIndentation && c == ' ');
        if (!isIndentation) line += c;
    }
    return line;
}

}  // namespace

AnalyticsStandIn::AnalyticsStandIn(DiskWriter& writer, std::filesystem::path file)
    : writer(writer), file(std::move(file)) {
    std::error_code ignored;
    // The parameter has been moved from by now, so the member is the one to look at. A file that
    // does not exist yet is accepted.
    const auto status = std::filesystem::status(this->file, ignored);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        Log::Warning("AnalyticsStandIn: '{}' is not a regular file, so no events are kept.", this->file.string());
        this->file.clear();
    }
}

AnalyticsStandIn::~AnalyticsStandIn() {
    SendEventsBuffer();
}

void AnalyticsStandIn::ReportEvent(const std::string& name, const std::string& json) {
    buffer += R"({"name": )" + nlohmann::json(name).dump() + R"(, "data": )" + OnOneLine(json) + "}\n";
    if (buffer.size() >= MaxBufferBytes) SendEventsBuffer();
    OnReported.Raise(name, json);
}

void AnalyticsStandIn::SendEventsBuffer() {
    if (buffer.empty()) return;
    // An empty path marks that nothing is kept; the buffer is still cleared, or it would grow
    // without end.
    if (!file.empty()) writer.Append(file, buffer);
    buffer.clear();
}

}  // namespace dogear
