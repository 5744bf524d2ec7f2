#pragma once

#include "CaptureEvents/CaptureStage.h"
#include "CaptureEvents/UnsupportedOutput.h"

#include <exception>
#include <optional>
#include <string>
#include <string_view>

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

}  // namespace lq
