#pragma once

#include <filesystem>
#include <string>

#include "host/storage/disk_writer.h"
#include "platform/device/sdks.h"

namespace dogear {

/// Sends events no further than a file of bounded size, one line each: {"name": NAME, "data": OBJECT}.
class AnalyticsStandIn final : public IAnalyticsSdk {
public:
    /// Keeps none if something other than a file is in the file's place, which a write would never get through.
    AnalyticsStandIn(DiskWriter& writer, std::filesystem::path file);
    /// Sends what is left.
    ~AnalyticsStandIn() override;

    void ReportEvent(const std::string& name, const std::string& json) override;
    void SendEventsBuffer() override;

    Event<const std::string&, const std::string&> OnReported;  ///< The event's name and its JSON text.

private:
    DiskWriter& writer;
    std::filesystem::path file;
    std::string buffer;
};

}  // namespace dogear
