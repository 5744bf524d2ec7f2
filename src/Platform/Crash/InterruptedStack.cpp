#include "Platform/Crash/InterruptedStack.h"

#include <unwind.h>

namespace lq {
namespace {

/// A damaged stack can lead the unwinder in a circle.
constexpr int maximumDepth = 1024;

/// Calls `visit(address)` for each frame beyond the signal handler's own, while it answers true.
template <class Visit>
void walkInterruptedFrames(Visit visit) {
    struct Walk {
        Visit& visit;
        bool hasLeftHandler = false;
        int depth = 0;
    } state{visit};

    const auto step = [](_Unwind_Context* frame, void* argument) {
        Walk& walk = *static_cast<Walk*>(argument);
        int wasInterrupted = 0;
        const std::uintptr_t address = _Unwind_GetIPInfo(frame, &wasInterrupted);
        walk.hasLeftHandler = walk.hasLeftHandler || wasInterrupted != 0;
        // Any other frame gives the address after its call, which may already belong to the next line.
        if (walk.hasLeftHandler && !walk.visit(wasInterrupted != 0 ? address : address - 1))
            return _URC_END_OF_STACK;
        return ++walk.depth < maximumDepth ? _URC_NO_REASON : _URC_END_OF_STACK;
    };
    _Unwind_Backtrace(step, &state);
}

}  // namespace

void InterruptedStack::prepare() {
    walkInterruptedFrames([](std::uintptr_t) { return false; });
}

InterruptedStack InterruptedStack::capture(const MainImage& image) {
    InterruptedStack stack;
    walkInterruptedFrames([&](std::uintptr_t address) {
        if (const std::optional<std::uintptr_t> offset = image.offsetOf(address))
            stack.offsets_[stack.count_++] = *offset;
        return stack.count_ < capacity;
    });
    return stack;
}

}  // namespace lq
