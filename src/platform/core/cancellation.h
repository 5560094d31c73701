#pragma once

#include <exception>
#include <memory>
#include <utility>

namespace dogear {

/// Thrown out of a wait whose token was cancelled.
class OperationCanceled : public std::exception {
public:
    [[nodiscard]] const char* what() const noexcept override { return "The operation was canceled."; }
};

/// Tells a wait whether to give up. The default token is never cancelled.
class CancellationToken {
public:
    CancellationToken() = default;
    explicit CancellationToken(std::shared_ptr<const bool> flag) : flag(std::move(flag)) {}

    [[nodiscard]] bool IsCancelled() const { return flag && *flag; }

private:
    std::shared_ptr<const bool> flag;
};

class CancellationSource {
public:
    [[nodiscard]] CancellationToken Token() const { return CancellationToken(flag); }
    [[nodiscard]] bool IsCancelled() const { return *flag; }

    /// Waits on its tokens end when the scheduler next looks at them, never inside this call.
    void Cancel() { *flag = true; }

private:
    std::shared_ptr<bool> flag = std::make_shared<bool>(false);
};

}  // namespace dogear
