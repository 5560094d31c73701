#pragma once

#include <utility>
#include <vector>

namespace dogear {

/// An outside service that the launch starts.
class IIntegrationService {
public:
    virtual ~IIntegrationService() = default;

    virtual void StartService() = 0;
};

class IntegrationContainer {
public:
    explicit IntegrationContainer(std::vector<IIntegrationService*> services) : services(std::move(services)) {}

    /// In the order given.
    void StartIntegration() {
        for (IIntegrationService* service : services) service->StartService();
    }

private:
    std::vector<IIntegrationService*> services;
};

}  // namespace dogear
