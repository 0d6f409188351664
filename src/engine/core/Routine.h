#pragma once
#include <coroutine>
#include <cstddef>
#include <exception>
#include <functional>
#include <utility>

namespace eng {

// A routine is a C++20 coroutine owned by a component (see Component::StartRoutine).
// Inside it, co_await Wait(s), WaitUnscaled(s), NextFrame(), WaitUntil(pred) or
// another Routine (which runs to its end before this one goes on).
class Routine {
public:
    enum class WaitKind { None, NextFrame, Scaled, Unscaled, Until };

    struct promise_type {
        WaitKind wait = WaitKind::None;
        double remaining = 0.0;
        std::function<bool()> until;
        std::coroutine_handle<promise_type> child;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { std::terminate(); }
        // Frames come from a pool of recycled blocks, so starting a routine
        // during play does not reach the heap once the pool has warmed up.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;
        ~promise_type() {
            if (child) child.destroy();
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    Handle Release() { return std::exchange(handle_, {}); }
    bool valid() const { return static_cast<bool>(handle_); }

    // Awaiting a routine runs its first step at once; if it is not finished the
    // awaiting routine waits for it.
    struct ChildAwaiter {
        Handle child;
        bool await_ready();
        void await_suspend(Handle parent) noexcept {
            parent.promise().child = child;
            parent.promise().wait = WaitKind::None;
            child = {};
        }
        void await_resume() noexcept {}
        ~ChildAwaiter() {
            if (child) child.destroy();
        }
    };
    ChildAwaiter operator co_await() && { return ChildAwaiter{Release()}; }

    // Advances a suspended routine by one frame's worth of time. Returns true
    // when it has finished.
    static bool Step(Handle h, double scaledDelta, double unscaledDelta);
    // Runs the first step (used when a routine is started).
    static bool RunFirstStep(Handle h);

private:
    Handle handle_;
};

struct Wait {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = Routine::WaitKind::Scaled;
        h.promise().remaining = seconds;
    }
    void await_resume() const noexcept {}
};

struct WaitUnscaled {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = Routine::WaitKind::Unscaled;
        h.promise().remaining = seconds;
    }
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = Routine::WaitKind::NextFrame; }
    void await_resume() const noexcept {}
};

struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const { return predicate(); }
    void await_suspend(Routine::Handle h) {
        h.promise().wait = Routine::WaitKind::Until;
        h.promise().until = std::move(predicate);
    }
    void await_resume() const noexcept {}
};

}  // namespace eng
