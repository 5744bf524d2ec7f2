#pragma once

#include "AppState/Usage/Crashes/CrashScanState.h"
#include "AppState/Usage/Crashes/MetricKitFound.h"
#include "AppState/Usage/Tally/UsageTally.h"
#include "Platform/Crash/MainImage.h"

/// From a diagnostic's call-stack tree to a crash location in the tally.
namespace lq::MetricKitLocation {

/// Whether a diagnostic from that moment may be counted.
[[nodiscard]] bool accepts(WallTime begin, const CrashScanState& state);

/// The application's own frames on the path that was sampled most. None for a tree that is damaged or has none.
[[nodiscard]] std::optional<std::string> location(const MetricKitFound& found, const MainImage& running);

/// Changes nothing when the same fault is known or was delivered, or when the tally has no room for another.
void record(const std::string& location, CrashLocation::Kind kind, UsageTally& tally);

}  // namespace lq::MetricKitLocation
