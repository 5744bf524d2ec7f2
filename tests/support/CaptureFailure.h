#pragma once

#include "CaptureEvents/CapturePipelineError.h"

#include <optional>
#include <ostream>

namespace lq {

/// The error that `action` throws; none when it succeeds.
std::optional<CapturePipelineError> captureFailureOf(const auto& action) {
    try {
        static_cast<void>(action());
    } catch (const CapturePipelineError& error) {
        return error;
    }
    return std::nullopt;
}

inline void PrintTo(const CapturePipelineError& error, std::ostream* out) {
    *out << error.description();
}

}  // namespace lq
