#pragma once

#include <string>

namespace lq {

/// "+2.5 dB", "−3.0 dB", and "0.0 dB" only for a gain that is exactly zero (or negative zero): −0.04 is a cut, however
/// small, and reads "−0.0 dB". Every signed gain that the user reads is written here, so that no two places round or
/// sign it differently.
[[nodiscard]] std::string signedDecibelText(double gainDB);

/// The same, for a summary that calls a gain under 0.05 dB either way no change at all: that reads "0.0 dB".
[[nodiscard]] std::string summarizedDecibelText(double gainDB);

}  // namespace lq
