#pragma once

#include "AppState/Rules/Meters/LoudnessBars.h"
#include "AppState/Rules/Meters/OutputScopeFrame.h"
#include "AppState/Rules/Meters/ScopeRing.h"
#include "AppState/Rules/Meters/WaveShaper.h"

#include <optional>
#include <span>

namespace lq {

/// Where a wave is read. The positions count samples from when the scope was last cleared.
struct OutputScopePlayhead {
    double head = 0;
    double newest = 0;
    double oldest = 0;
    double lastDataTime = 0;

    bool operator==(const OutputScopePlayhead&) const = default;
};

/// The last quarter of a second of the equalized output and the last 3.6 s of its loudness, for the output panel and
/// the menu bar's wave. Times are seconds of uptime. Bad input is ignored, and a gap of more than 0.2 s or another
/// sample rate starts the history afresh.
class OutputScope {
public:
    /// One block of mono samples; `time` is that of its last. Allocates only when the rate changes.
    void append(std::span<const float> samples, double rate, double time);

    /// Forgets the history.
    void clear();
    /// Forgets the rate too.
    void reset() { *this = {}; }

    /// The head runs `delay` seconds behind the newest sample and moves with the clock between blocks, but always
    /// leaves `window` seconds of history behind it. Nothing without recent data.
    [[nodiscard]] std::optional<OutputScopePlayhead> playhead(double time, double window, double delay) const;

    /// The window behind the playhead, in `count` columns of unscaled samples.
    [[nodiscard]] std::optional<WaveColumns> waveColumns(int count, double time, double window, double delay) const;

    /// Call it once for each frame of the panel: it advances the smoothing of gain, loudness and scrolling.
    [[nodiscard]] OutputScopeFrame frame(double now);

    [[nodiscard]] bool isSounding(double time) const { return idleTime_ && time < *idleTime_; }
    /// When the output went idle; nothing while it sounds, or if it never did.
    [[nodiscard]] std::optional<double> idleSince(double time) const {
        return isSounding(time) ? std::nullopt : idleTime_;
    }

    [[nodiscard]] std::optional<double> lastDataTime() const { return lastDataTime_; }
    [[nodiscard]] std::int64_t completedBars() const { return bars_.completedBars(); }

private:
    [[nodiscard]] bool isStale(double time) const;
    [[nodiscard]] double positionAt(double time, double delay) const;

    double rate_ = 0;
    ScopeRing ring_;
    LoudnessBars bars_;
    WaveShaper shaper_;
    std::optional<double> lastDataTime_;  ///< Present whenever the ring holds a sample.
    std::optional<double> idleTime_;      ///< Shortly after the last audible sample.
};

}  // namespace lq
