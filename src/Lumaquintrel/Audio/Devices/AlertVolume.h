/*
 * Passes alert levels to a VolumeControl no more often than writeSpacing allows. set() keeps the
 * newest level in pendingLevel_, which level() prefers, and writes at once unless the timer runs;
 * writePendingLevel() takes that level and starts the timer again.
 */
#pragma once

#include "Lumaquintrel/Audio/Devices/VolumeControl.h"
#include "Platform/Runtime/Scheduler.h"

namespace lq {

/// The volume of alerts. Setting it may be slow, so a drag shows at once but reaches the system in spaced steps.
class AlertVolume {
public:
    static constexpr Duration writeSpacing = 80ms;

    AlertVolume(Scheduler& scheduler, AudioSystem& audio, std::function<void()> onChange)
        : scheduler_(scheduler), onChange_(onChange), control_(audio, property::alertVolume, std::move(onChange)) {}

    [[nodiscard]] std::optional<float> level() const { return pendingLevel_ ? pendingLevel_ : control_.level(); }

    void refresh() { control_.follow(systemAudioObject); }
    void show(float level) { control_.show(level); }

    void set(float level) {
        pendingLevel_ = level;
        // With 0.2, 0.3 and 0.4 set at 0, 20 and 50 ms, 0.2 is written at once and 0.4 at 80 ms,
        // while 0.3 is skipped.
        if (!nextWrite_.isPending())
            writePendingLevel();
        onChange_();
    }

private:
    void writePendingLevel() {
        const std::optional<float> level = std::exchange(pendingLevel_, std::nullopt);
        if (!level)
            return;
        nextWrite_ = scheduler_.after(writeSpacing, [this] { writePendingLevel(); });
        if (!control_.write(*level))
            control_.show(std::nullopt);
    }

    Scheduler& scheduler_;
    // Must stay declared before control_: the constructor copies the callback here, then moves it
    // there.
    std::function<void()> onChange_;
    VolumeControl control_;
    std::optional<float> pendingLevel_;
    Timer nextWrite_;
};

}  // namespace lq
