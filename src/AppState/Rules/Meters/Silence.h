#pragma once

namespace lq {

/// −70 dBFS: up to here, the displays treat a sample as silence.
inline constexpr float displaySilenceThreshold = 3.1623e-4F;

/// A magnitude that is not a number is not silent.
[[nodiscard]] constexpr bool isSilent(float magnitude) {
    return magnitude <= displaySilenceThreshold;
}

}  // namespace lq
