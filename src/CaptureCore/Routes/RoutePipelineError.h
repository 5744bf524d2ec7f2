#pragma once

#include "Platform/Text/RawValue.h"

#include <exception>
#include <string>
#include <utility>

namespace lq {

/// Where a route failed. The raw values are the stages' titles.
enum class RouteStage { destinationDevice, processTap, aggregate, streamFormat, ioProc, teardown };

constexpr auto rawValues(RouteStage) {
    return std::array{"Route destination device", "Route include tap",      "Route aggregate + tap binding",
                      "Route stream format",      "Route IOProc callbacks", "Route teardown"};
}

/// The failure of one stage of a route. It is thrown, and also kept and compared as a value.
struct RoutePipelineError : std::exception {
    RoutePipelineError(RouteStage failedStage, std::string failureDetail)
        : stage(failedStage), detail(std::move(failureDetail)) {}

    RouteStage stage;
    std::string detail;

    /// The detail alone, which is what the user sees.
    [[nodiscard]] const char* what() const noexcept override { return detail.c_str(); }
    /// The stage's title and the detail.
    [[nodiscard]] std::string description() const { return std::string(rawValue(stage)) + ": " + detail; }

    bool operator==(const RoutePipelineError& other) const { return stage == other.stage && detail == other.detail; }
};

}  // namespace lq
