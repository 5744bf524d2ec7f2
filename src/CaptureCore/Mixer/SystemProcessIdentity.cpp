/*
 * Answers questions about processes through the audio system's process inspector, keeps the bundle
 * identifiers it was given, and serves as the identity source when processes are grouped into
 * apps.
 */
#include "CaptureCore/Mixer/SystemProcessIdentity.h"

#include "Platform/Audio/AudioSystem.h"

namespace lq {

std::optional<std::string> SystemProcessIdentity::executablePath(ProcessID process) const {
    return audio_.processInspector().executablePath(process);
}

bool SystemProcessIdentity::canFindResponsibleProcess() const {
    return audio_.processInspector().canFindResponsibleProcess();
}

std::optional<ProcessID> SystemProcessIdentity::responsibleProcess(ProcessID process) const {
    return audio_.processInspector().responsibleProcess(process);
}

std::optional<std::string> SystemProcessIdentity::bundleIdentifier(const std::string& bundlePath) const {
    // For a new path this inserts an empty optional, which the inspector's answer then replaces.
    // An empty answer stays in the map like any other, so the path is not looked up again until
    // the cache is cleared.
    const auto [entry, isNew] = bundleIdentifierCache_.try_emplace(bundlePath);
    if (isNew) {
        entry->second = audio_.processInspector().bundleIdentifier(bundlePath);
    }
    return entry->second;
}

std::vector<MixerProcessResolution::ProcessGroup>
SystemProcessIdentity::appGroups(std::span<const MixerAudioProcess> processes) const {
    return MixerProcessResolution::groups(processes, {audio_.host().processID}, ownBundleIdentifiers(audio_), *this);
}

std::vector<AudioObjectID> readProcessObjects(AudioSystem& audio, std::string_view key) {
    // The identity object lives for this call only, so its cache starts empty and nothing
    // remembered elsewhere is used.
    return MixerProcessResolution::processObjects(key,
                                                  SystemProcessIdentity{audio}.appGroups(readAudioProcesses(audio)));
}

}  // namespace lq
