/*
 * Turns a failed audio status into a thrown error whose detail ends in the status number;
 * `checked` relies on that throw before it unwraps a value.
 */
#include "CaptureCore/StatusChecks.h"

#include <fmt/core.h>

namespace lq {

std::string withStatus(std::string_view text, AudioStatus status) {
    return fmt::format("{} (OSStatus {})", text, statusNumber(status));
}

void checkStatus(AudioStatus status, CaptureStage stage, std::string_view detail) {
    if (status != AudioStatus::ok) {
        throw CapturePipelineError{stage, withStatus(detail, status)};
    }
}

}  // namespace lq
