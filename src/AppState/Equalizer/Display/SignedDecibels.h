#pragma once

#include <string>

namespace lq {

/// "+2.5 dB", "−3.0 dB"; a gain that rounds to nothing at one decimal is "0.0 dB", with no sign. Every signed gain
/// that the user reads is written here, so that no two places round or sign it differently.
[[nodiscard]] std::string signedDecibelText(double gainDB);

}  // namespace lq
