#pragma once

#include "CaptureEvents/CaptureSnapshot.h"

#include <optional>
#include <string>

namespace lq {

/// "callbacks=… nonZero=… dropouts=… renderFaults=…"
[[nodiscard]] std::string describeCounters(const CaptureSnapshot& snapshot);

/// "reason=… duration=… dropouts=…"
[[nodiscard]] std::string describeLastTransition(const CaptureSnapshot& snapshot);

/// "Last settle: …", once there has been one.
[[nodiscard]] std::optional<std::string> settleLine(const CaptureSnapshot& snapshot);

}  // namespace lq
