/*
 * Puts the state of each stop of the audio path into words. A failed, checking or bypassed state
 * decides the text alone; otherwise the text depends on the stop.
 */
#include "Lumaquintrel/Studio/Settings/Sound/SoundSectionWords.h"

#include "AppState/Rules/Health/SoundWords.h"
#include "Platform/Text/Numbers.h"

#include <cmath>

namespace lq::SoundSectionWords {

std::string formatLine(double sampleRate, int channelCount) {
    // Written as a negation so that a NaN rate is caught too; sampleRate <= 0 would let it
    // through.
    if (!(sampleRate > 0) || channelCount <= 0)
        return "Format unavailable";
    // From 1000 up the rate is in kHz with at most one decimal: 44100 gives "44.1 kHz", 48000
    // gives "48 kHz". Below that it's rounded to whole Hz.
    const std::string rate = sampleRate >= 1000 ? decimalText(sampleRate / 1000, 0, 1) + " kHz"
                                                : std::to_string(std::lround(sampleRate)) + " Hz";
    const std::string channels = channelCount == 2 ? "stereo" : std::to_string(channelCount) + " channels";
    return rate + " · " + channels;
}

// Empty for the output, whose title the caller must supply.
std::string_view stopTitle(CapturePathStop stop) {
    switch (stop) {
    case CapturePathStop::apps: return "Your apps";
    case CapturePathStop::engine: return "Lumaquintrel";
    case CapturePathStop::protection: return "Limiter and watchdog";
    case CapturePathStop::output: return {};
    }
    return {};
}

std::string stopValue(CapturePathStop stop, const StopFacts& facts) {
    switch (facts.state) {
    case SoundStopState::failed:
        // A failure without a known stage still gets a text.
        return facts.firstFailure ? std::string(shortTitle(*facts.firstFailure)) : "A check failed";
    case SoundStopState::checking: return "Checking…";
    case SoundStopState::off: return "Bypassed";
    // Only these two states go on to the second switch.
    case SoundStopState::on:
    case SoundStopState::passed: break;
    }
    switch (stop) {
    case CapturePathStop::apps: return SoundWords::perAppVolumeSummary(facts.adjustedAppCount);
    case CapturePathStop::engine: return "Processing";
    case CapturePathStop::protection: return "Active";
    case CapturePathStop::output: return facts.formatLine;
    }
    return {};
}

}  // namespace lq::SoundSectionWords
