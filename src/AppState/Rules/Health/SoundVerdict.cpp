/*
 * Reduces the facts about the audio path to one verdict, then maps that verdict to a title, a tone
 * and whether it counts as inactive. The first fact that matches wins, so the order of the tests
 * is their priority, and moving one changes which problem is reported.
 */
#include "AppState/Rules/Health/SoundVerdict.h"

namespace lq {

SoundVerdict soundVerdict(const SoundFacts& facts) {
    if (facts.isRunningDiagnostics)
        return SoundVerdict::checking;
    if (!facts.isEnabled)
        return SoundVerdict::off;
    if (!facts.hasDevice)
        return SoundVerdict::notRunning;
    // Tested before the wider audio notices, so that recovering keeps its own verdict whatever
    // `isAboutAudio` says of it.
    if (facts.noticeKind == StudioNotice::Kind::recovering)
        return SoundVerdict::recovering;
    if (facts.noticeKind && isAboutAudio(*facts.noticeKind))
        return SoundVerdict::notRunning;
    if (facts.lastCheck == LastSoundCheck::failed && !facts.isDiagnosticsReportSuperseded)
        return SoundVerdict::checkFailed;
    // A single render fault outweighs any number of dropouts.
    if (facts.trouble)
        return facts.trouble->renderFaults > 0 ? SoundVerdict::recentMutes : SoundVerdict::recentDropouts;
    return SoundVerdict::healthy;
}

std::string_view title(SoundVerdict verdict) {
    switch (verdict) {
    case SoundVerdict::checking: return "Checking…";
    case SoundVerdict::off: return "Off";
    case SoundVerdict::notRunning: return "Not running";
    case SoundVerdict::recovering: return "Recovering…";
    // These share a title; `tone` tells dropouts, as caution, from the other two, as error.
    case SoundVerdict::checkFailed:
    case SoundVerdict::recentMutes:
    case SoundVerdict::recentDropouts: return "Needs a look";
    case SoundVerdict::healthy: return "Healthy";
    }
    return {};
}

SoundTone tone(SoundVerdict verdict) {
    switch (verdict) {
    case SoundVerdict::healthy: return SoundTone::live;
    case SoundVerdict::checkFailed:
    case SoundVerdict::recentMutes: return SoundTone::error;
    case SoundVerdict::recentDropouts: return SoundTone::caution;
    default: return SoundTone::quiet;
    }
}

bool isInactive(SoundVerdict verdict) {
    return verdict == SoundVerdict::off || verdict == SoundVerdict::notRunning;
}

}  // namespace lq
