#pragma once

#include "CaptureEvents/CaptureStage.h"
#include "CaptureEvents/UnsupportedOutput.h"
#include "Platform/Audio/AudioStatus.h"

#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace lq {

/// The failure of one stage of the audio path. It is thrown, and also kept and compared as a value.
struct CapturePipelineError : std::exception {
    CapturePipelineError(CaptureStage failedStage, std::string failureDetail,
                         std::optional<UnsupportedOutput> unsupported = std::nullopt);

    CaptureStage stage;
    std::string detail;
    /// Set only when the failure is an output that cannot be equalized.
    std::optional<UnsupportedOutput> unsupportedOutput;

    /// The detail alone.
    [[nodiscard]] const char* what() const noexcept override { return detail.c_str(); }
    /// The stage's title and the detail.
    [[nodiscard]] std::string description() const;
    /// One plain sentence, chosen by the stage alone.
    [[nodiscard]] std::string_view userMessage() const;
    /// The system does not say why it refuses a tap, so every refusal that is not our own doing counts as one.
    [[nodiscard]] bool isPermissionDenial() const;

    bool operator==(const CapturePipelineError& other) const;
};

inline constexpr std::string_view ownProcessUnavailableDetail = "own process object is unavailable";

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
