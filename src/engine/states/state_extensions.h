#pragma once

#include <memory>

#include "platform/core/scope.h"

namespace dogear {

class BaseState;

/// The one way into and out of a state. A cancelled step ends silently and any other failure is logged, so one
/// faulty state never breaks the story's loop. Each keeps the state alive until its step has ended.
namespace StateExtensions {

Task SafeEnter(std::shared_ptr<BaseState> state, CancellationToken ct);
Task SafeExit(std::shared_ptr<BaseState> state, CancellationToken ct);
void SafeEnterNotAwaitable(Scope& scope, std::shared_ptr<BaseState> state, CancellationToken ct);
void SafeExitNotAwaitable(Scope& scope, std::shared_ptr<BaseState> state, CancellationToken ct);

// The same, by the token of a source that the caller keeps.
Task SafeEnter(std::shared_ptr<BaseState> state, const CancellationSource& cts);
Task SafeExit(std::shared_ptr<BaseState> state, const CancellationSource& cts);
void SafeEnterNotAwaitable(Scope& scope, std::shared_ptr<BaseState> state, const CancellationSource& cts);

}  // namespace StateExtensions
}  // namespace dogear
