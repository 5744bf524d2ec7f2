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
