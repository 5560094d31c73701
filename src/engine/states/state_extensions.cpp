#include "engine/states/state_extensions.h"

#include "engine/class_name.h"
#include "engine/states/base_state.h"
#include "platform/core/log.h"

namespace dogear::StateExtensions {
namespace {

using Step = Task (BaseState::*)(CancellationToken);

Task RunSafely(const char* name, Step step, std::shared_ptr<BaseState> keptState, CancellationToken ct) {
    BaseState& state = *keptState;
    try {
        co_await (state.*step)(ct);
    } catch (const OperationCanceled&) {
        // The player is leaving for the lobby.
    } catch (const std::exception& failure) {
        Log::Error("{}: Exception in '{}'. Exception '{}: {}',message '{}'", name, ClassName(typeid(state)),
                   ClassName(typeid(failure)), failure.what(), failure.what());
    }
}

}  // namespace

Task SafeEnter(std::shared_ptr<BaseState> state, CancellationToken ct) {
    return RunSafely("SafeEnter", &BaseState::OnEnter, std::move(state), std::move(ct));
}

Task SafeExit(std::shared_ptr<BaseState> state, CancellationToken ct) {
    return RunSafely("SafeExit", &BaseState::OnExit, std::move(state), std::move(ct));
}

void SafeEnterNotAwaitable(Scope& scope, std::shared_ptr<BaseState> state, CancellationToken ct) {
    scope.Spawn(SafeEnter(std::move(state), std::move(ct)));
}

void SafeExitNotAwaitable(Scope& scope, std::shared_ptr<BaseState> state, CancellationToken ct) {
    scope.Spawn(SafeExit(std::move(state), std::move(ct)));
}

Task SafeEnter(std::shared_ptr<BaseState> state, const CancellationSource& cts) {
    return SafeEnter(std::move(state), cts.Token());
}

Task SafeExit(std::shared_ptr<BaseState> state, const CancellationSource& cts) {
    return SafeExit(std::move(state), cts.Token());
}

void SafeEnterNotAwaitable(Scope& scope, std::shared_ptr<BaseState> state, const CancellationSource& cts) {
    SafeEnterNotAwaitable(scope, std::move(state), cts.Token());
}

}  // namespace dogear::StateExtensions
