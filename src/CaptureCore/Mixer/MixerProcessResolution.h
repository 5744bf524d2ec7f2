#pragma once

#include "CaptureCore/Mixer/MixerAudioProcess.h"
#include "CaptureCore/Mixer/MixerBus.h"
#include "Platform/Audio/ProcessInspector.h"

#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lq {

/// Answers the three questions that tell which app a process belongs to.
using MixerProcessIdentityHost = ProcessInspector;

/// An app plays through many processes: itself, its helpers, and services that work on its behalf. These rules group
/// them under one app key, the bundle identifier of the application.
namespace MixerProcessResolution {

struct Identity {
    /// How the key was found, the most trusted way first.
    enum class Source { enclosingApplication, responsibleApplication, strippedHelperSuffix };

    std::string key;
    Source source{};

    bool operator==(const Identity&) const = default;
};

struct ProcessGroup {
    std::string key;
    Identity::Source source{};                  ///< The most trusted among its processes.
    std::vector<AudioObjectID> processObjects;  ///< Ascending.
    bool isRunningOutput = false;               ///< At least one of its processes plays.

    bool operator==(const ProcessGroup&) const = default;
};

/// Both in the order of the wanted keys.
struct AppBuses {
    std::vector<MixerAppBus> buses;
    std::vector<std::string> keysWithoutProcesses;
};

[[nodiscard]] std::string_view rawValue(Identity::Source source);

/// The outermost ".app" bundle on the path.
[[nodiscard]] std::optional<std::string> enclosingApplicationPath(std::string_view executablePath);

[[nodiscard]] std::optional<Identity> identity(ProcessID process, const std::optional<std::string>& bundleIdentifier,
                                               const MixerProcessIdentityHost& host);

/// In order of first appearance. A process that has no identity is in no group.
[[nodiscard]] std::vector<ProcessGroup> groups(std::span<const MixerAudioProcess> processes,
                                               const std::set<ProcessID>& excludedProcesses,
                                               const std::set<std::string>& excludedKeys,
                                               const MixerProcessIdentityHost& host);

/// The processes of the group with that key; empty when there is none.
[[nodiscard]] std::vector<AudioObjectID> processObjects(std::string_view key, std::span<const ProcessGroup> groups);

[[nodiscard]] AppBuses appBuses(std::span<const std::string> wantedKeys, std::span<const ProcessGroup> groups);

/// Whether a wanted app has gained or lost a process since `currentBuses` were built.
[[nodiscard]] bool busesAreStale(std::span<const std::string> wantedKeys, std::span<const MixerAppBus> currentBuses,
                                 std::span<const ProcessGroup> freshGroups);

}  // namespace MixerProcessResolution
}  // namespace lq
