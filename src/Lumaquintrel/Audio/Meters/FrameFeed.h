#pragma once

#include "Platform/Runtime/Signal.h"

#include <utility>

namespace lq {

/// The latest of a stream of frames. It has a signal of its own, so that only what draws it wakes at its pace.
template <typename Frame>
class FrameFeed {
public:
    Signal<> changed;

    [[nodiscard]] const Frame& frame() const { return frame_; }

    void publish(Frame frame) {
        if (frame == frame_)
            return;
        frame_ = std::move(frame);
        changed();
    }

private:
    Frame frame_;
};

}  // namespace lq
