#pragma once

#include "Platform/Runtime/Log.h"

namespace lq {

inline constexpr Logger listenerLog{"listener"};

}  // namespace lq
