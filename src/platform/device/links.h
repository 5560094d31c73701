#pragma once

#include <string>

namespace dogear {

class ILinks {
public:
    virtual ~ILinks() = default;

    /// Hands the link to the system's browser, mail program or store.
    virtual void OpenUrl(const std::string& url) = 0;
};

}  // namespace dogear
