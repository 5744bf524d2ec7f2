/*
 * Gives the code that includes it one shared logger under the name "pipeline".
 */
#pragma once

#include "Platform/Runtime/Log.h"

namespace lq {

inline constexpr Logger pipelineLog{"pipeline"};

}  // namespace lq
