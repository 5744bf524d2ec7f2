/*
 * Decides, from the devices that processes play on, which of them stay out of the taps. A build
 * starts with leftAlone, which sets the main output that later questions compare with, and ends
 * with noteBuilt, which records what was really left out. Between builds that record is checked in
 * two directions: for tapped processes that now play elsewhere, and for left-alone ones that have
 * come back.
 */
#include "CaptureCore/Mixer/OwnOutputState.h"

#include <algorithm>
#include <utility>

namespace lq {

namespace {

constexpr int ticksThatMakeAReturn = 3;

bool isOwn(const MixerAudioProcess& process, OwnOutputState::OwnProcess own) {
    return process.objectID == own.object || process.processIdentifier == own.processIdentifier;
}

}  // namespace

AudioObjectList OwnOutputState::leftAlone(Processes processes, AudioObjectID mainOutput, OwnProcess own) {
    mainOutput_ = mainOutput;
    if (mainOutput_ == noAudioObject || isSuppressed())
        return {};
    // Only a main output other than the suppressed one gets here, so the suppression ends for
    // good: going back to the earlier output does not revive it.
    suppressedMain_.reset();

    const std::set<Identity> rememberedBefore = std::exchange(remembered_, {});
    AudioObjectList chosen;
    for (const MixerAudioProcess& process : processes) {
        const Identity identity{process.objectID, process.processIdentifier, process.bundleIdentifier};
        // A paused process is not running output, so it does not count as playing only on the main
        // output and stays remembered.
        const bool keepsRemembered = rememberedBefore.contains(identity) && !playsOnlyOnMain(process);
        if (keepsRemembered || (!isOwn(process, own) && playsOnAnotherOutput(process))) {
            remembered_.insert(identity);
            chosen.push_back(process.objectID);
        }
    }
    return chosen;
}

void OwnOutputState::noteBuilt(const AudioObjectList& leftAloneObjects) {
    built_ = {leftAloneObjects.begin(), leftAloneObjects.end()};
    returnCounts_.clear();
    asks_.clear();
}

bool OwnOutputState::needsLeavingAlone(const MixerAudioProcess& process, OwnProcess own) const {
    return mainOutput_ != noAudioObject && !isSuppressed() && !isOwn(process, own) &&
           !built_.contains(process.objectID) && playsOnAnotherOutput(process);
}

bool OwnOutputState::refreshAsks(Processes processes, OwnProcess own) {
    asks_.clear();
    for (const MixerAudioProcess& process : processes) {
        if (needsLeavingAlone(process, own))
            asks_.insert(process.objectID);
    }
    return !asks_.empty();
}

bool OwnOutputState::noteReturns(Processes processes) {
    auto countsBefore = std::exchange(returnCounts_, {});
    bool hasReturned = false;
    for (const MixerAudioProcess& process : processes) {
        if (!built_.contains(process.objectID) || !playsOnlyOnMain(process))
            continue;
        // Only processes that qualify in this call carry their count over. Two calls on the main
        // output, one off it and one back on give 1, 2, nothing, 1.
        const int count = countsBefore[process.objectID] + 1;
        returnCounts_[process.objectID] = count;
        hasReturned = hasReturned || count >= ticksThatMakeAReturn;
    }
    return hasReturned;
}

bool OwnOutputState::playsOnAnotherOutput(const MixerAudioProcess& process) const {
    return std::ranges::any_of(process.outputDevices, [this](AudioObjectID device) {
        return device != noAudioObject && device != mainOutput_;
    });
}

bool OwnOutputState::playsOnlyOnMain(const MixerAudioProcess& process) const {
    return process.isRunningOutput && std::ranges::count(process.outputDevices, mainOutput_) > 0 &&
           !playsOnAnotherOutput(process);
}

}  // namespace lq
