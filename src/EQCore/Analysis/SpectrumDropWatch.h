#pragma once

#include <cstdint>
#include <utility>

namespace lq {

/// Notices that the spectrum buffer dropped samples, so that no transform is taken across the gap.
class SpectrumDropWatch {
public:
    explicit SpectrumDropWatch(std::uint64_t droppedCount = 0) : lastCount_(droppedCount) {}

    /// Call at each drain. True while samples are being dropped and once more afterwards: the gap lies behind what the
    /// full ring held, so it is the next drain that crosses it.
    bool observe(std::uint64_t droppedCount) {
        const bool hasChanged = std::exchange(lastCount_, droppedCount) != droppedCount;
        const bool hadChanged = std::exchange(changedAtPreviousDrain_, hasChanged);
        const bool isDiscontinuous = hasChanged || hadChanged;
        restartPending_ = restartPending_ || isDiscontinuous;
        return isDiscontinuous;
    }

    /// Whether `observe` has answered true since this was last asked.
    [[nodiscard]] bool takeRestart() { return std::exchange(restartPending_, false); }

private:
    std::uint64_t lastCount_;
    bool changedAtPreviousDrain_ = false;
    bool restartPending_ = false;
};

}  // namespace lq
