#pragma once

#include <functional>

#include "platform/core/scope.h"

namespace dogear {

/// A task that has not been started. It does nothing until a host starts it.
using Routine = std::function<Task()>;

/// Runs routines, which end with the host or with the scope that it was made in.
class RoutineHost {
public:
    explicit RoutineHost(const Scope& owner) : scope(owner.MakeChild()) {}

    TaskHandle StartRoutine(const Routine& routine) { return scope.Spawn(routine()); }
    [[nodiscard]] Scope& GetScope() { return scope; }

private:
    Scope scope;
};

/// Hosts the economy's timers, which run on across scene changes.
class GlobalRoutineHelper : public RoutineHost {
public:
    using RoutineHost::RoutineHost;
};

/// Relays the application's focus to one listener for the whole run.
class GlobalLifecycleHelper {
public:
    explicit GlobalLifecycleHelper(Event<bool>& focusChanged)
        : subscription(focusChanged.Subscribe([this](bool hasFocus) {
              if (OnFocusChange) OnFocusChange(hasFocus);
          })) {}

    std::function<void(bool hasFocus)> OnFocusChange;

private:
    Subscription subscription;
};

}  // namespace dogear
