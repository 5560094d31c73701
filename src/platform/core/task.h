#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace dogear {

/// An asynchronous step: a coroutine that starts at once and runs to its first real wait.
///
/// The task owns its coroutine, so it must be awaited or handed to `Scope::Spawn`. Destroying it drops the
/// coroutine where it stands, along with all that it is awaiting. Awaiting it rethrows what it threw.
///
/// A coroutine takes its parameters by value and is never a capturing lambda: both would dangle at the first wait.
class [[nodiscard]] Task {
public:
    // NOLINTBEGIN(readability-identifier-naming): the language chooses these names.
    struct promise_type {
        struct ResumeAwaiter : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> finished) noexcept {
                return finished.promise().awaiter;
            }
        };

        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_never initial_suspend() noexcept { return {}; }
        ResumeAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        std::coroutine_handle<> awaiter = std::noop_coroutine();
        std::exception_ptr failure;
    };

    // A task that is already done is not suspended for, so a long run of them uses no stack.
    [[nodiscard]] bool await_ready() const noexcept { return IsDone(); }
    void await_suspend(std::coroutine_handle<> awaiter) noexcept { coroutine.promise().awaiter = awaiter; }
    void await_resume() const { RethrowFailure(); }
    // NOLINTEND(readability-identifier-naming)

    /// A task that is already done.
    Task() = default;
    Task(Task&& other) noexcept : coroutine(std::exchange(other.coroutine, nullptr)) {}
    Task& operator=(Task&&) = delete;
    ~Task() {
        if (coroutine) coroutine.destroy();
    }

    [[nodiscard]] bool IsDone() const { return !coroutine || coroutine.done(); }

    void RethrowFailure() const {
        if (coroutine && coroutine.promise().failure) std::rethrow_exception(coroutine.promise().failure);
    }

private:
    explicit Task(std::coroutine_handle<promise_type> coroutine) : coroutine(coroutine) {}

    std::coroutine_handle<promise_type> coroutine;
};

}  // namespace dogear
