#pragma once

#include <memory>

#include "platform/device/device.h"

namespace dogear {

/// A platform's way of finding out whether the game may post notifications.
class INotificationRequester {
public:
    virtual ~INotificationRequester() = default;

    [[nodiscard]] virtual bool IsPermissionGranted() const = 0;
    virtual void Prepare() = 0;
};

class AndroidNotificationRequester final : public INotificationRequester {
public:
    explicit AndroidNotificationRequester(INotificationPermission& permission) : permission(permission) {}

    [[nodiscard]] bool IsPermissionGranted() const override { return permission.IsGranted(); }
    void Prepare() override { permission.Request(); }

private:
    INotificationPermission& permission;
};

/// The game posts no notifications on an iPhone, and says so in the log.
class IOSNotificationRequester final : public INotificationRequester {
public:
    [[nodiscard]] bool IsPermissionGranted() const override { return false; }
    void Prepare() override;
};

class DefaultNotificationRequester final : public INotificationRequester {
public:
    [[nodiscard]] bool IsPermissionGranted() const override { return false; }
    void Prepare() override {}
};

/// The one for the device's platform.
[[nodiscard]] std::unique_ptr<INotificationRequester> MakeNotificationRequester(const Device& device);

}  // namespace dogear
