#pragma once

#include <memory>
#include <utility>

namespace dogear {

/// Says whether a scope is still open, also after the scope is destroyed. Copies share one state.
class Lifetime {
public:
    /// A lifetime that ends when it is told to, or else with this one.
    [[nodiscard]] Lifetime MakeChild() const {
        Lifetime child;
        child.state->parent = state;
        return child;
    }

    [[nodiscard]] bool HasEnded() const {
        for (const State* link = state.get(); link != nullptr; link = link->parent.get()) {
            if (link->hasEnded) return true;
        }
        return false;
    }

    void End() { state->hasEnded = true; }

private:
    struct State {
        std::shared_ptr<const State> parent;
        bool hasEnded = false;
    };

    std::shared_ptr<State> state = std::make_shared<State>();
};

}  // namespace dogear
