#pragma once

#include "AppState/Rules/Health/SoundVerdict.h"

#include <optional>
#include <vector>

namespace lq {

/// The indicator of one stop on the sound's way from the apps to the output.
enum class SoundStopState { on, off, checking, passed, failed };

/// `dependsOnEqualizer` holds for the engine and protection stops; `lastResult` is the stop's in the last check.
[[nodiscard]] SoundStopState soundStopState(bool dependsOnEqualizer, SoundVerdict verdict,
                                            std::optional<bool> lastResult);

/// The mark of one line in the list of a check.
enum class SoundCheckMark { passed, failed, running };

/// One mark for each result; without results there are none, even while a check runs.
[[nodiscard]] std::vector<SoundCheckMark> soundCheckMarks(const std::vector<bool>& results, bool isRunning);

}  // namespace lq
