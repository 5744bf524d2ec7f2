/*
 * Finds a key that names the application behind a process. An answer is reused while the process
 * keeps the same identity; otherwise the key comes from the identity's own IDs, or from the
 * program of the ancestor responsible for the process, matched against the desktop entries.
 * `executablePath` wraps the key in a path of bundle form, built rather than read from disk, and
 * `bundleIdentifier` takes it out again. Const methods fill both caches without a lock, so calls
 * must not overlap.
 */
#include "Platform/Audio/PipeWire/ApplicationInspector.h"

#include "Platform/Desktop/DesktopEntry.h"

#include <strings.h>

#include <algorithm>
#include <fstream>

namespace lq::pipewire {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view bundleFolder = "/applications";
constexpr int maximumAncestors = 8;

/// Programs that play for whichever application has started them.
constexpr std::string_view sharedHelpers[] = {"WebKitWebProcess",   "WebKitGPUProcess", "WPEWebProcess",
                                              "QtWebEngineProcess", "plugin-container", "bwrap"};

/// Programs that run many unrelated applications, perhaps with a version after the name.
constexpr std::string_view sharedRuntimes[] = {"python", "java",           "electron",        "node",
                                               "mono",   "mono-sgen",      "dotnet",          "gjs-console",
                                               "wine",   "wine-preloader", "wine64-preloader"};

bool isSharedRuntime(std::string_view program) {
    // "python3.11" becomes "python". A name of digits and dots alone becomes empty, as `npos + 1`
    // is 0, and matches nothing.
    const auto unversioned = program.substr(0, program.find_last_not_of("0123456789.") + 1);
    return std::ranges::find(sharedRuntimes, unversioned) != std::end(sharedRuntimes);
}

bool isHelperOf(const fs::path& executable, const fs::path& parent) {
    if (executable.empty() || parent.empty())
        return false;
    if (std::ranges::find(sharedHelpers, executable.filename().native()) != std::end(sharedHelpers))
        return true;
    // Programs that share a folder belong together, unless it is one where all programs go.
    const fs::path folder = executable.parent_path();
    const fs::path name = folder.filename();
    // "/opt/player/helper" belongs to "/opt/player/player", but two programs in "/usr/bin" are
    // strangers.
    return folder == parent.parent_path() && name != "bin" && name != "sbin" && name != "libexec" && name != "games";
}

bool equalIgnoringCase(const std::string& one, const std::string& other) {
    // Without the check for empty text, a client that gives no icon name would match an entry
    // whose field is empty too.
    return !one.empty() && strcasecmp(one.c_str(), other.c_str()) == 0;
}

std::string withoutSuffix(std::string text, std::string_view suffix) {
    if (text.ends_with(suffix))
        text.resize(text.size() - suffix.size());
    return text;
}

/// Several entries may run one program, as a browser's web apps do, so the closest kind of match goes first.
const DesktopEntry* findEntry(const std::vector<DesktopEntry>& entries, const std::string& program,
                              const std::string& iconName) {
    const std::function<bool(const DesktopEntry&)> matches[] = {
        [&](const DesktopEntry& entry) { return equalIgnoringCase(entry.id, program); },
        [&](const DesktopEntry& entry) { return equalIgnoringCase(entry.id, iconName); },
        [&](const DesktopEntry& entry) { return entry.isListed && equalIgnoringCase(entry.windowClass, program); },
        [&](const DesktopEntry& entry) { return entry.isListed && entry.program == program; },
    };
    // The kinds of match form the outer loop, so a weak match early in the list cannot beat a
    // closer one further on. The result points into `entries` and is valid only as long as that
    // vector.
    for (const auto& match : matches) {
        if (const auto found = std::ranges::find_if(entries, match); found != entries.end())
            return &*found;
    }
    return nullptr;
}

}  // namespace

ApplicationInspector::ApplicationInspector(IdentityLookup identityOf, fs::path processFolder)
    : identityOf_(std::move(identityOf)), processFolder_(std::move(processFolder)) {}

std::optional<std::string> ApplicationInspector::applicationKey(ProcessID process) const {
    const auto identity = identityOf_(process);
    if (!identity)
        return std::nullopt;
    // Process numbers are reused, so a kept answer counts only while the identity is equal. Each
    // miss also drops the answers of processes that no longer have an identity.
    if (const auto known = answers_.find(process); known == answers_.end() || known->second.identity != *identity) {
        std::erase_if(answers_, [&](const auto& answer) { return !identityOf_(answer.first); });
        std::string key = findKey(*identity);
        // The key becomes a single folder name in `executablePath`; a slash would add a level, and
        // `bundleIdentifier` would then reject the path.
        std::ranges::replace(key, '/', '-');
        answers_[process] = {*identity, std::move(key)};
    }
    const std::string& key = answers_.at(process).key;
    return key.empty() ? std::nullopt : std::optional(key);
}

std::string ApplicationInspector::findKey(const ClientIdentity& identity) const {
    if (!identity.sandboxID.empty())
        return identity.sandboxID;
    if (!identity.applicationID.empty())
        return identity.applicationID;

    std::string program;
    // When the executable cannot be read, `responsibleProcess` gives nothing, the process itself
    // is tried with the same empty result, and the client's own `binaryName` steps in below.
    if (const auto process = identity.localProcess)
        program = executableOf(responsibleProcess(*process).value_or(*process)).filename();
    if (program.empty())
        program = identity.binaryName;
    // A runtime's name would lump unrelated applications together, so the client's name is
    // preferred; the runtime's is kept only when there is no other.
    if (program.empty() || isSharedRuntime(program))
        return identity.applicationName.empty() ? program : identity.applicationName;

    if (!keyOfProgram_.contains(program)) {
        // Read afresh: it may have been installed a moment ago.
        const auto entries = readDesktopEntries();
        // "player-bin" is looked up as "player", but without an entry the key stays "player-bin".
        const DesktopEntry* entry = findEntry(entries, withoutSuffix(program, "-bin"), identity.iconName);
        keyOfProgram_[program] = entry ? entry->id : program;
    }
    return keyOfProgram_.at(program);
}

std::optional<std::string> ApplicationInspector::executablePath(ProcessID process) const {
    const auto key = applicationKey(process);
    if (!key)
        return std::nullopt;
    return fs::path(bundleFolder) / (*key + ".app") / "program";
}

std::optional<ProcessID> ApplicationInspector::responsibleProcess(ProcessID process) const {
    if (executableOf(process).empty())
        return std::nullopt;
    // Climbs while the process is a helper of its parent: from "WebKitWebProcess" through "bwrap"
    // to "/usr/bin/reader", where it stops, since a parent in "/usr/bin" is no relation. The limit
    // bounds the climb.
    for (int step = 0; step < maximumAncestors; ++step) {
        const auto parent = parentOf(process);
        if (!parent || !isHelperOf(executableOf(process), executableOf(*parent)))
            break;
        process = *parent;
    }
    return process;
}

std::optional<std::string> ApplicationInspector::bundleIdentifier(const std::string& bundlePath) const {
    const fs::path bundle = bundlePath;
    if (bundle.parent_path() != bundleFolder || bundle.extension() != ".app")
        return std::nullopt;
    // Only the last extension goes: "/applications/org.example.Player.app" gives
    // "org.example.Player".
    return bundle.stem();
}

fs::path ApplicationInspector::executableOf(ProcessID process) const {
    std::error_code unreadable;
    // The kernel says so of a program that was updated while it ran.
    return withoutSuffix(fs::read_symlink(processFolder_ / std::to_string(process) / "exe", unreadable), " (deleted)");
}

std::optional<ProcessID> ApplicationInspector::parentOf(ProcessID process) const {
    std::ifstream status(processFolder_ / std::to_string(process) / "status");
    for (std::string word; status >> word;) {
        // Parents 0 and 1 count as none, so a climb ends below the init process.
        if (ProcessID parent = 0; word == "PPid:" && status >> parent && parent > 1)
            return parent;
    }
    return std::nullopt;
}

}  // namespace lq::pipewire
