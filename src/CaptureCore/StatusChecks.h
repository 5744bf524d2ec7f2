#pragma once

#include "CaptureEvents/CapturePipelineError.h"
#include "Platform/Audio/AudioStatus.h"

#include <string>
#include <string_view>
#include <utility>

namespace lq {

/// `text` followed by the status of the call that failed.
[[nodiscard]] std::string withStatus(std::string_view text, AudioStatus status);

/// Throws a `CapturePipelineError` that names the status, unless the status is success.
void checkStatus(AudioStatus status, CaptureStage stage, std::string_view detail);

/// The value of `result`; throws as `checkStatus` does when it has none.
template <typename Value>
[[nodiscard]] Value checked(AudioResult<Value> result, CaptureStage stage, std::string_view detail) {
    checkStatus(result.status(), stage, detail);
    return *std::move(result);
}

}  // namespace lq
