/*
 * Passes gain changes first to the stored state, which may refuse them, and then to the renderer
 * of the path. Gains are published from the state and the current bindings together, so the state
 * must be updated before publishing. The list of apps from the last poll is kept to decide whether
 * a key can have a bus.
 */
#include "CaptureCore/Mixer/MixerControl.h"

namespace lq {

void MixerControl::setAppGain(const std::string& key, float gain) {
    // A refusal throws here, before anything is published.
    throwIfRefused(state_.setAppGain(key, canHaveBus(key), gain));
    publishMixerGains();
}

void MixerControl::setEverythingElseGain(float gain) {
    throwIfRefused(state_.setEverythingElseGain(gain));
    publishMixerGains();
}

void MixerControl::replaceGains(const std::map<std::string, float>& gains, std::span<const std::string> preferredOrder,
                                float everythingElseGain) {
    throwIfRefused(state_.replaceGains(gains, preferredOrder, everythingElseGain));
    publishMixerGains();
}

bool MixerControl::checkForMissingBus() {
    if (!path_.isRunning())
        return false;
    // Must be refreshed before the question below, which answers no while this is set.
    state_.multiBusIsSuppressed = path_.buses().isLatched(path_.output().uid);
    return state_.needsNewBus(appKeysOf(path_.buses().bindings()));
}

std::vector<PolledMixerApp> MixerControl::pollMixerApps() {
    lastPolledApps_ = path_.buses().allApps();
    std::vector<PolledMixerApp> apps;
    for (const auto& app : lastPolledApps_)
        apps.push_back({app.key, app.isRunningOutput});
    return apps;
}

bool MixerControl::canHaveBus(const std::string& key) const {
    // An app missing from the last poll, or asked about before the first one, is looked up again
    // through the buses.
    const AudioObjectList polled = MixerProcessResolution::processObjects(key, lastPolledApps_);
    if (polled.empty())
        return !MixerProcessResolution::processObjects(key, path_.buses().captureVisibleApps()).empty();
    const auto& leftAlone = path_.buses().ownOutput().built();
    // One process outside the set is enough: with processes 7 and 8 and only 7 left alone, the
    // answer is yes.
    return !std::ranges::all_of(polled, [&](AudioObjectID process) { return leftAlone.contains(process); });
}

void MixerControl::publishMixerGains() {
    path_.renderer().publishGains(state_.busGains(path_.buses().bindings()));
}

}  // namespace lq
