#pragma once

#include "host/desktop.h"
#include "platform/core/event.h"
#include "platform/device/links.h"

namespace dogear {

class SystemLinks final : public ILinks {
public:
    explicit SystemLinks(const Desktop& desktop) : desktop(desktop) {}

    /// Refuses a text that does not begin with a scheme: the system would take it for an option or a file.
    void OpenUrl(const std::string& url) override;

    Event<const std::string&> OnOpened;

private:
    const Desktop& desktop;
};

}  // namespace dogear
