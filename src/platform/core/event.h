#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace dogear {

/// Keeps a handler subscribed to an event. It may outlive the event.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<bool> isLive) : isLive(std::move(isLive)) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            isLive = std::move(other.isLive);
        }
        return *this;
    }
    ~Subscription() { Reset(); }

    /// Unsubscribes now.
    void Reset() {
        if (const auto flag = isLive.lock()) *flag = false;
        isLive.reset();
    }

private:
    std::weak_ptr<bool> isLive;
};

/// Several subscriptions that end together.
class Subscriptions {
public:
    void operator+=(Subscription subscription) { held.push_back(std::move(subscription)); }
    void Reset() { held.clear(); }

private:
    std::vector<Subscription> held;
};

/// Calls its handlers in the order in which they subscribed.
///
/// A handler added during a raise is not called for that raise. A handler may unsubscribe itself or others,
/// raise the event again, or destroy it.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    Subscription Subscribe(Handler handler) {
        // The list is replaced, never changed, so a raise under way keeps walking the one it began with.
        auto next = std::make_shared<Slots>();
        if (slots) {
            for (const auto& slot : *slots) {
                if (slot->isLive) next->push_back(slot);
            }
        }
        const auto added = std::make_shared<Slot>(Slot{std::move(handler)});
        next->push_back(added);
        slots = std::move(next);
        return Subscription(std::shared_ptr<bool>(added, &added->isLive));
    }

    void Raise(Args... args) const {
        const auto raised = slots;
        if (!raised) return;
        for (const auto& slot : *raised) {
            if (slot->isLive) slot->handler(args...);
        }
    }

private:
    struct Slot {
        Handler handler;
        bool isLive = true;
    };
    using Slots = std::vector<std::shared_ptr<Slot>>;

    std::shared_ptr<const Slots> slots;
};

}  // namespace dogear
