/*
 * Keeps three groups of listeners, on the system's lists, on the target device with its streams,
 * and on the other processes, and passes what they hear to the noise handler with the time. While
 * it is watching, a changed device list may also move the target, and a changed process list
 * renews the third group. Narrowing drops the first two groups and freezes the third, which lasts
 * until `stop`.
 */
#include "CaptureCore/Recovery/Settle/TransitionSettleWatcher.h"

#include <algorithm>

namespace lq {

using enum SettleNoiseSource::Kind;

void TransitionSettleWatcher::start(AudioObjectID target) {
    if (phase_ == Phase::processesOnly)
        return;
    if (phase_ == Phase::watching) {
        watchDevice(target);
        return;
    }
    phase_ = Phase::watching;
    ownProcess_ = hal_.ownProcessObject();
    systemTokens_.push_back(
        listen(systemAudioObject, property::devices, {deviceList}, [this] { retargetToDefaultOutput(); }));
    systemTokens_.push_back(
        listen(systemAudioObject, property::processes, {processList}, [this] { refreshProcesses(); }));
    watchDevice(target);
    refreshProcesses();
}

void TransitionSettleWatcher::retargetToDefaultOutput() {
    if (phase_ != Phase::watching)
        return;
    const AudioObjectID device = hal_.defaultOutputDevice();
    // An unreadable default output keeps the present target, and an unchanged one keeps its
    // listeners.
    if (device != noAudioObject && device != target_)
        watchDevice(device);
}

void TransitionSettleWatcher::narrowToProcesses() {
    if (phase_ != Phase::watching)
        return;
    systemTokens_.clear();
    removeDeviceListeners();
    phase_ = Phase::processesOnly;
}

void TransitionSettleWatcher::stop() {
    narrowToProcesses();
    processTokens_.clear();
    phase_ = Phase::idle;
}

Subscription TransitionSettleWatcher::listen(AudioObjectID object, PropertyAddress address, SettleNoiseSource source,
                                             std::function<void()> followUp) {
    return hal_.addListener(object, address, [this, source, followUp = std::move(followUp)] {
        onNoise_(clock_.now(), source);
        // The phase is read after the report, since the handler may have narrowed or stopped the
        // watcher, and a follow-up would then add listeners again.
        if (followUp && phase_ == Phase::watching)
            followUp();
    });
}

void TransitionSettleWatcher::watchDevice(AudioObjectID device) {
    removeDeviceListeners();
    target_ = device;
    if (device == noAudioObject)
        return;

    // New streams need format listeners of their own, so the whole device is watched afresh. The
    // check keeps a call for a former target from pulling the watch back to it.
    const auto watchNewStreams = [this, device] {
        if (target_ == device)
            watchDevice(device);
    };
    deviceTokens_.push_back(listen(device, property::nominalSampleRate, {deviceFormat}));
    deviceTokens_.push_back(listen(device, property::streamConfiguration(PropertyScope::output), {deviceFormat}));
    deviceTokens_.push_back(listen(device, property::streams(PropertyScope::output), {deviceFormat}, watchNewStreams));
    deviceTokens_.push_back(listen(device, property::isRunningSomewhere, {deviceRunning}));
    for (const AudioObjectID stream : hal_.outputStreams(device)) {
        deviceTokens_.push_back(listen(stream, property::virtualFormat, {deviceFormat}));
        deviceTokens_.push_back(listen(stream, property::physicalFormat, {deviceFormat}));
    }
}

void TransitionSettleWatcher::removeDeviceListeners() {
    // Drops the newest first, so the streams' listeners go before their device's.
    while (!deviceTokens_.empty())
        deviceTokens_.pop_back();
}

void TransitionSettleWatcher::refreshProcesses() {
    AudioObjectList current = hal_.processObjects();
    // If the own process is unknown, this matches nothing and every listed process is watched.
    std::erase(current, ownProcess_);
    std::erase_if(processTokens_, [&](const auto& entry) { return std::ranges::count(current, entry.first) == 0; });
    for (const AudioObjectID process : current) {
        // A token that is already there is kept, and an empty one, left by a listener that could
        // not be added, is tried again. With 5 and 6 watched and 6 and 7 listed, 5 is dropped, 6
        // stays and 7 is added.
        if (Subscription& token = processTokens_[process]; !token)
            token = listen(process, property::isRunningOutput, {processOutput, process});
    }
}

}  // namespace lq
