/*
 * Maps a verdict and the results of a check to display states, without keeping any state.
 */
#include "AppState/Rules/Health/SoundCheckMarks.h"

namespace lq {

SoundStopState soundStopState(bool dependsOnEqualizer, SoundVerdict verdict, std::optional<bool> lastResult) {
    // Comes first, so a stop that needs the equalizer shows off even if its last check passed.
    if (dependsOnEqualizer && isInactive(verdict))
        return SoundStopState::off;
    if (verdict == SoundVerdict::checking)
        return SoundStopState::checking;
    if (!lastResult.has_value())
        return SoundStopState::on;
    return *lastResult ? SoundStopState::passed : SoundStopState::failed;
}

std::vector<SoundCheckMark> soundCheckMarks(const std::vector<bool>& results, bool isRunning) {
    std::vector<SoundCheckMark> marks;
    for (const bool passed : results) {
        const SoundCheckMark result = passed ? SoundCheckMark::passed : SoundCheckMark::failed;
        // While a check runs, the results only supply the number of marks.
        marks.push_back(isRunning ? SoundCheckMark::running : result);
    }
    return marks;
}

}  // namespace lq
