/*
 * The volumes live in one state, which must be changed before it is applied, since applying reads
 * it. A change to one app goes through apply and a change to the whole set through sync. Both end
 * in push, which hands the gains to the pipeline, takes back its recency order, may schedule a
 * save and signals the change. An app with a route of its own gets its gain there and 0 on the
 * main path.
 */
#include "Lumaquintrel/Audio/Mixer/AppMixer.h"

#include "AppState/Rules/Mixer/MixerRows.h"
#include "CaptureCore/Mixer/MixerControlState.h"

#include <fmt/core.h>

#include <algorithm>

namespace lq {

AppMixer::AppMixer(Scheduler& scheduler, CapturePipeline& pipeline, Preferences& preferences, AppNames& names,
                   AppRoutes& routes, Signal<>& changed)
    : scheduler_(scheduler), pipeline_(pipeline), names_(names), routes_(routes),
      changed_(changed), volumeStore_{preferences}, hiddenAppsStore_{preferences},
      hiddenApps_(hiddenAppsStore_.load()) {
    // A message from loading is kept, so that it can be shown like a later failure to apply or
    // save.
    const AppVolumeLoadOutcome loaded = volumeStore_.load();
    volumes_ = loaded.state;
    volumeMessage_ = loaded.message();
}

AppVolumeSetting AppMixer::settingOf(const std::string& key) const {
    const auto entry = volumes_.apps.find(key);
    return entry == volumes_.apps.end() ? AppVolumeSetting{} : entry->second;
}

int AppMixer::adjustedAppCount() const {
    // An app with both a volume and a route counts once: three volumes and two routes with one app
    // in common make four.
    const auto routedOnly = std::ranges::count_if(
        routes_.destinations(), [&](const auto& route) { return !volumes_.apps.contains(route.first); });
    return static_cast<int>(std::ssize(volumes_.apps) + routedOnly);
}

std::vector<MixerRow> AppMixer::rows() {
    std::vector<MixerCandidate> candidates;
    for (const PolledMixerApp& app : pipeline_.pollMixerApps()) {
        const AppDescription described = names_.describe(app.key);
        candidates.push_back({app.key, described.displayName, app.isRunningOutput, described.isRegularApp});
    }
    // An app with a stored volume may be missing from the polled ones, so the stored keys have
    // their names looked up separately.
    std::map<std::string, std::string> knownNames;
    for (const auto& [key, setting] : volumes_.apps)
        knownNames[key] = names_.describe(key).displayName;

    const std::vector<std::string> busKeys = pipeline_.mixerBusAppKeys();
    return MixerRows::build(std::move(candidates), volumes_, {busKeys.begin(), busKeys.end()},
                            pipeline_.mixerBusCount() > 0, appBusCeiling, knownNames);
}

void AppMixer::apply(std::string key) {
    const float gain = settingOf(key).effectiveGain();
    routes_.setGain(key, gain);
    // Each call replaces the timer before it: changes at 0, 200 and 400 ms lead to one refresh, at
    // 1000 ms.
    pendingTopologyCheck_ = scheduler_.after(topologyDelay, [this] { pipeline_.refreshMixerTopology(); });
    // push calls the function before it returns, so capturing the locals by reference is enough.
    push(true, [&] { pipeline_.setAppGain(key, routes_.contains(key) ? 0 : gain); });
}

void AppMixer::applyOtherApps() {
    push(true, [&] { pipeline_.setEverythingElseGain(volumes_.everythingElse.effectiveGain()); });
}

void AppMixer::sync(bool save) {
    std::map<std::string, float> gains = volumes_.effectiveGains();
    // The main path still hears a routed app, and must not play it too.
    for (const auto& [key, destination] : routes_.destinations()) {
        routes_.setGain(key, settingOf(key).effectiveGain());
        gains[key] = 0;
    }
    push(save,
         [&] { pipeline_.replaceMixerGains(gains, volumes_.recencyOrder, volumes_.everythingElse.effectiveGain()); });
}

void AppMixer::adjust(const std::string& key) {
    if (volumes_.apps.contains(key))
        return;
    if (adjustedAppCount() >= appBusCeiling) {
        refusalMessage_ = fmt::format("Can't adjust {} on its own: {} apps already have their own volume. "
                                      "Move one to Other apps first.",
                                      names_.describe(key).displayName, appBusCeiling);
        changed_();
        return;
    }
    refusalMessage_.reset();
    // The app starts from the volume and mute of Other apps, which applied to it until now, so its
    // loudness doesn't jump.
    volumes_.setGain(key, volumes_.everythingElse.gain);
    volumes_.setMuted(key, volumes_.everythingElse.isMuted);
    apply(key);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): a copy, as the key may name an element that this erases
void AppMixer::moveToOtherApps(std::string key) {
    refusalMessage_.reset();
    volumes_.removeApp(key);
    // The route must end before sync, which sends 0 to the main path for each app that still has
    // one.
    routes_.end(key);
    sync(true);
}

// If the pipeline refuses the gains, the state keeps them, the message tells of it, and the save
// and the signal still follow. The recency order is read back before the save is scheduled, so
// that it is stored too.
void AppMixer::push(bool save, const std::function<void()>& setGains) {
    try {
        setGains();
        volumes_.recencyOrder = pipeline_.mixerRecencyOrder();
    } catch (const CapturePipelineError& error) {
        volumeMessage_ = fmt::format("Per-app volumes could not be applied: {}", error.what());
    }
    if (save)
        pendingSave_ = scheduler_.after(saveDelay, [this] { saveVolumes(); });
    changed_();
}

void AppMixer::flush() {
    // With no save pending there is nothing new to write.
    if (pendingSave_.isPending())
        saveVolumes();
}

void AppMixer::saveVolumes() {
    // flush comes here ahead of the timer, which would otherwise save a second time.
    pendingSave_.cancel();
    std::optional<std::string> message;
    if (!volumeStore_.save(volumes_))
        message = "Per-app volumes could not be saved.";
    // Observers are told only if the message differs, so a run of ordinary saves stays quiet.
    if (std::exchange(volumeMessage_, message) != message)
        changed_();
}

void AppMixer::setHiddenApps(const MixerHiddenApps& apps) {
    if (apps == hiddenApps_)
        return;
    hiddenApps_ = apps;
    hiddenAppsStore_.save(hiddenApps_);
    changed_();
}

}  // namespace lq
