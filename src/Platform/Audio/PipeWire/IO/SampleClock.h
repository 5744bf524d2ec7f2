#pragma once

#include <cstdint>
#include <optional>

namespace lq::pipewire {

/// Where the graph's driver stands at the beginning of a cycle.
struct GraphTime {
    std::uint32_t driver = 0;
    std::uint32_t rate = 0;
    std::uint64_t position = 0;
    std::uint32_t frames = 0;
};

/// Turns the driver's position into sample times that jump only where cycles were missed. The position also jumps when
/// the graph has rested, or has another driver, rate or cycle length, and none of those loses any sound.
class SampleClock {
public:
    void resumeAfterRest() { previous_.reset(); }

    /// The sample time of this cycle's first frame.
    [[nodiscard]] double advance(const GraphTime& now) {
        if (previous_ && previous_->driver == now.driver && previous_->rate == now.rate &&
            previous_->frames == now.frames && now.position > previous_->position + now.frames) {
            next_ += now.position - (previous_->position + now.frames);
        }
        previous_ = now;
        const std::uint64_t time = next_;
        next_ += now.frames;
        return static_cast<double>(time);
    }

private:
    std::optional<GraphTime> previous_;
    std::uint64_t next_ = 0;
};

}  // namespace lq::pipewire
