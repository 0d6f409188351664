#include "engine/core/Routine.h"

namespace eng {

bool Routine::ChildAwaiter::await_ready() { return RunFirstStep(child); }

bool Routine::RunFirstStep(Handle h) {
    h.resume();
    return h.done();
}

bool Routine::Step(Handle h, double scaledDelta, double unscaledDelta) {
    auto& p = h.promise();
    if (p.child) {
        if (!Step(p.child, scaledDelta, unscaledDelta)) return false;
        p.child.destroy();
        p.child = {};
        h.resume();
        return h.done();
    }
    bool ready = false;
    switch (p.wait) {
        case WaitKind::None:
        case WaitKind::NextFrame: ready = true; break;
        case WaitKind::Scaled:
            p.remaining -= scaledDelta;
            ready = p.remaining <= 1e-9;
            break;
        case WaitKind::Unscaled:
            p.remaining -= unscaledDelta;
            ready = p.remaining <= 1e-9;
            break;
        case WaitKind::Until: ready = p.until(); break;
    }
    if (!ready) return false;
    p.wait = WaitKind::None;
    p.until = nullptr;
    h.resume();
    return h.done();
}

}  // namespace eng
