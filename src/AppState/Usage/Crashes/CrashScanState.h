#pragma once

#include "Platform/Runtime/Clocks.h"
#include "Platform/Storage/Preferences.h"

namespace lq {

struct CrashScanState {
    /// No report up to this moment is counted: it already was, or it is from before the user's yes.
    std::optional<WallTime> watermark;
    bool isReading = false;
    /// For good: a scan never finished, so reading a report may itself be what crashes.
    bool isTurnedOff = false;

    /// Gives the moment to scan from, or none when scanning is off. Save the state before reading.
    [[nodiscard]] std::optional<WallTime> beginReading(WallTime now);
    void finishReading(std::optional<WallTime> newWatermark);
    /// A report file is stamped by a clock that advances once a tick, at least 100 times a second, and so may read up
    /// to this much earlier than the moment it was written.
    static constexpr Duration fileClockTick = 10ms;

    /// Lets go of the reports written until `time`, but for those stamped within a tick before it: one of them may
    /// have been written after `time`, and a crash is not to be lost. A report already counted stays counted once.
    /// Refused while reading or turned off.
    bool moveWatermark(WallTime time);

    bool operator==(const CrashScanState&) const = default;
};

class UsageCrashScanStore {
public:
    static constexpr std::string_view key = "usageCrashScan.v1";

    explicit UsageCrashScanStore(Preferences& defaults) : defaults_(defaults) {}

    /// A damaged state reads as turned off.
    [[nodiscard]] CrashScanState load() const;
    void save(const CrashScanState& state) const;

private:
    Preferences& defaults_;
};

}  // namespace lq
