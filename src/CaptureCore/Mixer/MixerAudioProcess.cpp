/*
 * Reads processes from the audio system one property at a time, turning each failed read into an
 * empty or default value so that one bad process does not spoil the list.
 */
#include "CaptureCore/Mixer/MixerAudioProcess.h"

#include "Platform/Audio/AudioSystem.h"

#include <utility>

namespace lq {

std::vector<MixerAudioProcess> readAudioProcesses(AudioSystem& audio, const AudioProcessQuery& query) {
    // With `only` set, the system's process list is not queried. If that query fails, the list is
    // empty and so is the result, which then looks the same as having no processes.
    const AudioObjectList objects = query.only ? AudioObjectList(query.only->begin(), query.only->end())
                                               : audio.get(systemAudioObject, property::processes).valueOr({});
    std::vector<MixerAudioProcess> processes;
    for (const AudioObjectID object : objects) {
        const ProcessID processID = audio.get(object, property::processID).valueOr(0);
        if (processID <= 0) {
            continue;
        }
        MixerAudioProcess process{.objectID = object,
                                  .processIdentifier = processID,
                                  .bundleIdentifier = audio.get(object, property::bundleID).optional(),
                                  .isRunningOutput = audio.get(object, property::isRunningOutput).valueOr(false)};
        // Everything in `only` counts as named, so its devices are read even for a process that
        // plays nothing. `includeOutputDevices` still has to be set.
        const bool isNamed = query.only || query.alsoReadDevicesOf.contains(object);
        if (query.includeOutputDevices && (isNamed || process.isRunningOutput)) {
            process.outputDevices = readProcessOutputDevices(audio, object);
        }
        processes.push_back(std::move(process));
    }
    return processes;
}

std::vector<AudioObjectID> readProcessOutputDevices(AudioSystem& audio, AudioObjectID process) {
    return audio.get(process, property::processOutputDevices).valueOr({});
}

std::set<std::string> ownBundleIdentifiers(const AudioSystem& audio) {
    // An application without a bundle identifier gives an empty set, not a set holding an empty
    // string.
    if (const auto& identifier = audio.host().bundleIdentifier) {
        return {*identifier};
    }
    return {};
}

}  // namespace lq
