/*
 * Works out which app an audio process belongs to, gathers processes under app keys, and matches
 * wanted keys against those groups. `groups` asks `identity` about each process that is not
 * excluded, and `identity` tries three ways in falling order of trust. `appBuses` turns the groups
 * into buses to build, while `busesAreStale` compares them with buses built earlier. No state is
 * kept between calls; what is known of a process comes from the host or from its entry in the
 * list.
 */
#include "CaptureCore/Mixer/MixerProcessResolution.h"

#include <algorithm>
#include <array>
#include <utility>

namespace lq::MixerProcessResolution {
namespace {

constexpr std::string_view bundleExtension = ".app";
constexpr std::string_view helperSuffix = ".helper";

/// These play on behalf of every app that shows a web page, so none of them is an app.
constexpr auto webKitHelperBundleIdentifiers = std::to_array<std::string_view>({
    "com.apple.WebKit.GPU",
    "com.apple.WebKit.WebContent",
    "com.apple.WebKit.Networking",
    "com.apple.WebKit.CaptivePortal",
    "com.apple.WebKit.Development",
    "com.apple.WebKit.EnhancedSecurity",
});

// The comparison is exact, so an identifier that merely begins with a listed one can still be a
// key.
bool canBeKey(std::string_view identifier) {
    return !identifier.empty() && std::ranges::count(webKitHelperBundleIdentifiers, identifier) == 0;
}

std::optional<std::string> enclosingApplicationKey(ProcessID process, const MixerProcessIdentityHost& host) {
    const auto executable = host.executablePath(process);
    const auto bundle = executable ? enclosingApplicationPath(*executable) : std::nullopt;
    auto identifier = bundle ? host.bundleIdentifier(*bundle) : std::nullopt;
    if (!identifier || !canBeKey(*identifier)) {
        return std::nullopt;
    }
    return identifier;
}

std::optional<std::string> responsibleApplicationKey(ProcessID process, const MixerProcessIdentityHost& host) {
    // No answer becomes 0, which the next line rejects. It also rejects the process itself, whose
    // own path `identity` has already tried.
    const ProcessID responsible = host.responsibleProcess(process).value_or(0);
    return responsible > 0 && responsible != process ? enclosingApplicationKey(responsible, host) : std::nullopt;
}

// Cuts at the first suffix: "com.example.player.helper.gpu" gives "com.example.player".
// "player.helper" gives nothing, because what is left must contain a dot to pass for a bundle
// identifier.
std::optional<std::string> keyBeforeHelperSuffix(std::string_view bundleIdentifier) {
    const std::size_t suffix = bundleIdentifier.find(helperSuffix);
    const std::string_view key = bundleIdentifier.substr(0, suffix);
    if (suffix == std::string_view::npos || key.find('.') == std::string_view::npos || !canBeKey(key)) {
        return std::nullopt;
    }
    return std::string{key};
}

/// The processes of the last entry with that key, from a list of groups or of buses.
template <typename Entry>
std::vector<AudioObjectID> objectsUnder(std::string_view key, std::span<const Entry> entries) {
    const auto found = std::ranges::find(entries.rbegin(), entries.rend(), key, &Entry::key);
    return found == entries.rend() ? std::vector<AudioObjectID>{} : found->processObjects;
}

}  // namespace

std::string_view rawValue(Identity::Source source) {
    switch (source) {
    case Identity::Source::enclosingApplication: return "enclosingApplication";
    case Identity::Source::responsibleApplication: return "responsibleApplication";
    case Identity::Source::strippedHelperSuffix: break;
    }
    return "strippedHelperSuffix";
}

// Walks the path from the left, so the first match is the outermost bundle:
// "/Applications/Player.app/Contents/Aid.app/Contents/MacOS/Aid" gives "/Applications/Player.app".
// A piece that is only the extension does not count.
std::optional<std::string> enclosingApplicationPath(std::string_view executablePath) {
    for (std::size_t start = 0; start < executablePath.size();) {
        // The last piece has no slash after it, so its end is capped at the length of the path;
        // the step past that end then stops the loop.
        const std::size_t end = std::min(executablePath.find('/', start), executablePath.size());
        const std::string_view piece = executablePath.substr(start, end - start);
        if (piece.ends_with(bundleExtension) && piece != bundleExtension) {
            return std::string{executablePath.substr(0, end)};
        }
        start = end + 1;
    }
    return std::nullopt;
}

std::optional<Identity> identity(ProcessID process, const std::optional<std::string>& bundleIdentifier,
                                 const MixerProcessIdentityHost& host) {
    // A helper may have a bundle of its own outside its app. Such a key names the helper, not the
    // app, so the next ways are tried.
    if (const auto key = enclosingApplicationKey(process, host); key && key->find(helperSuffix) == std::string::npos) {
        return Identity{*key, Identity::Source::enclosingApplication};
    }
    if (const auto key = responsibleApplicationKey(process, host)) {
        return Identity{*key, Identity::Source::responsibleApplication};
    }
    if (const auto key = keyBeforeHelperSuffix(bundleIdentifier.value_or(""))) {
        return Identity{*key, Identity::Source::strippedHelperSuffix};
    }
    return std::nullopt;
}

std::vector<ProcessGroup> groups(std::span<const MixerAudioProcess> processes,
                                 const std::set<ProcessID>& excludedProcesses,
                                 const std::set<std::string>& excludedKeys, const MixerProcessIdentityHost& host) {
    std::vector<ProcessGroup> found;
    for (const MixerAudioProcess& process : processes) {
        if (excludedProcesses.contains(process.processIdentifier)) {
            continue;
        }
        const auto app = identity(process.processIdentifier, process.bundleIdentifier, host);
        if (!app || excludedKeys.contains(app->key)) {
            continue;
        }
        // A linear search over a vector keeps the groups in order of first appearance, which a map
        // by key would lose.
        auto group = std::ranges::find(found, app->key, &ProcessGroup::key);
        if (group == found.end()) {
            group = found.insert(group, {.key = app->key, .source = app->source});
        }
        // The enumerators are declared most trusted first, so the smaller one wins:
        // `responsibleApplication` followed by `enclosingApplication` leaves
        // `enclosingApplication`.
        group->source = std::min(group->source, app->source);
        group->processObjects.push_back(process.objectID);
        group->isRunningOutput = group->isRunningOutput || process.isRunningOutput;
    }
    // Groups are compared member by member, so without a fixed order the same processes listed
    // differently would look like a change.
    for (ProcessGroup& group : found) {
        std::ranges::sort(group.processObjects);
    }
    return found;
}

std::vector<AudioObjectID> processObjects(std::string_view key, std::span<const ProcessGroup> groups) {
    return objectsUnder(key, groups);
}

AppBuses appBuses(std::span<const std::string> wantedKeys, std::span<const ProcessGroup> groups) {
    AppBuses result;
    // The views point into `wantedKeys`, which outlives the set. A repeated key is skipped, so it
    // yields neither a second bus nor a second missing entry.
    std::set<std::string_view> seen;
    for (const std::string& key : wantedKeys) {
        if (!seen.insert(key).second) {
            continue;
        }
        if (auto objects = processObjects(key, groups); !objects.empty()) {
            result.buses.push_back({key, std::move(objects)});
        } else {
            result.keysWithoutProcesses.push_back(key);
        }
    }
    return result;
}

// Only wanted keys are looked at, so a leftover bus of an app no longer wanted does not count as
// stale.
bool busesAreStale(std::span<const std::string> wantedKeys, std::span<const MixerAppBus> currentBuses,
                   std::span<const ProcessGroup> freshGroups) {
    return std::ranges::any_of(wantedKeys, [&](const std::string& key) {
        const auto built = key.empty() ? std::vector<AudioObjectID>{} : objectsUnder(key, currentBuses);
        // Order does not matter: {5, 7} against {7, 5} is fresh, {5} against {5, 7} is stale. An
        // app with neither a bus nor processes is fresh too.
        return !std::ranges::is_permutation(built, processObjects(key, freshGroups));
    });
}

}  // namespace lq::MixerProcessResolution
