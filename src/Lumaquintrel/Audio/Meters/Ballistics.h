#pragma once

#include <cmath>

namespace lq {

/// `value` after it has followed `target` for `elapsed` seconds. The same however that time is cut into steps.
[[nodiscard]] inline float followed(float value, float target, float timeConstant, float elapsed) {
    return target + (value - target) * std::exp(-elapsed / timeConstant);
}

}  // namespace lq
