/*
 * Keeps the texts and the user-visible group of each stage in one table, which `factsOf` indexes
 * with the enumerator's value. The reverse lookups walk the lists of all cases and compare names,
 * so they accept exactly what the forward functions return. The returned views point at string
 * literals and stay valid for the whole run.
 */
#include "CaptureEvents/CaptureStage.h"

namespace lq {
namespace {

// One row per stage. `title` also serves as the key of `captureStageFrom` and opens the error
// descriptions, so rewording it affects both; `shortTitle` is free of that.
struct StageFacts {
    std::string_view title;
    std::string_view shortTitle;
    CapturePathStop stop;
};

/// In the order of the cases.
constexpr auto stageFacts = std::to_array<StageFacts>({
    {"LaunchServices bundle identity", "App identity unknown", CapturePathStop::apps},
    {"Default output device", "Output unreadable", CapturePathStop::output},
    {"Muted system tap", "Audio capture failed", CapturePathStop::apps},
    {"Aggregate + tap binding", "Output setup failed", CapturePathStop::engine},
    {"Per-app mixer topology", "App volumes failed", CapturePathStop::apps},
    {"Per-app mixer buses", "App volume error", CapturePathStop::apps},
    {"Float32 stream format", "Unsupported format", CapturePathStop::engine},
    {"IOProc callbacks", "Processing stalled", CapturePathStop::engine},
    {"Non-zero input", "No audio arrived", CapturePathStop::engine},
    {"Dropout counter", "Audio dropped out", CapturePathStop::engine},
    {"Output rebuild", "Last recovery failed", CapturePathStop::protection},
    {"Saved settings", "Settings unreadable", CapturePathStop::engine},
    {"Pipeline teardown", "Audio release failed", CapturePathStop::engine},
});
// Compares lengths only: two swapped rows would still compile and give each stage the other's
// facts.
static_assert(stageFacts.size() == allCaptureStages.size());

// In the order of `CapturePathStop`, since `rawValue` indexes it by value.
constexpr auto stopNames = std::to_array<std::string_view>({"apps", "engine", "protection", "output"});
static_assert(stopNames.size() == allCapturePathStops.size());

const StageFacts& factsOf(CaptureStage stage) {
    // `deviceRebuild` has the value 10 and so picks the eleventh row, the only one in the
    // `protection` group.
    return stageFacts.at(static_cast<std::size_t>(stage));
}

}  // namespace

std::string_view title(CaptureStage stage) {
    return factsOf(stage).title;
}

std::string_view shortTitle(CaptureStage stage) {
    return factsOf(stage).shortTitle;
}

CapturePathStop stop(CaptureStage stage) {
    return factsOf(stage).stop;
}

std::optional<CaptureStage> captureStageFrom(std::string_view text) {
    for (const CaptureStage stage : allCaptureStages) {
        if (title(stage) == text) {
            return stage;
        }
    }
    return std::nullopt;
}

std::string_view rawValue(CapturePathStop pathStop) {
    return stopNames.at(static_cast<std::size_t>(pathStop));
}

std::optional<CapturePathStop> capturePathStopFrom(std::string_view text) {
    for (const CapturePathStop pathStop : allCapturePathStops) {
        if (rawValue(pathStop) == text) {
            return pathStop;
        }
    }
    return std::nullopt;
}

}  // namespace lq
