/*
 * Decides from the given environment which paths the uninstall may move, and throws
 * `UninstallRefusal` at the first thing that does not fit. `UninstallPlan::make` checks the
 * identifier, the bundle, the install manifest and the folders in that order, and only then builds
 * targets, because the later steps use names and paths that the earlier ones have accepted. Each
 * item is then judged once more by `target` as a joined path. An installed item that now leads
 * elsewhere is the exception: it is left out of the plan without a refusal.
 */
#include "AppState/Uninstall/UninstallPlan.h"

#include "AppState/Uninstall/InstallManifest.h"
#include "AppState/Uninstall/UninstallGuards.h"
#include "Platform/Runtime/ApplicationIdentity.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <iterator>
#include <optional>

namespace lq {
namespace {

namespace fs = std::filesystem;
using Kind = UninstallRefusal::Kind;

/// What the install step may have put below its prefix, besides the bundle, and the name each is reported under.
struct InstalledKind {
    const char* name;
    fs::path relative;
    /// Where the item must lead for it to be still the install step's; none for one that no one else would name so.
    std::optional<fs::path> UninstallEnvironment::InstalledFacts::*leadsTo = nullptr;
};

// The relative paths are compared with the manifest's entries for equality, so both must name an
// item by the same path elements. The icon has no `leadsTo`, so being in the manifest is enough
// for it.
std::vector<InstalledKind> installedKinds(const std::string& identifier) {
    using Facts = UninstallEnvironment::InstalledFacts;
    return {
        {"Program link", "bin/lumaquintrel", &Facts::programLinkTarget},
        {"Desktop entry", fs::path("share/applications") / (identifier + ".desktop"), &Facts::desktopEntryProgram},
        {"Icon", fs::path("share/icons/hicolor/scalable/apps") / (identifier + ".svg")},
    };
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}

/// `/a/b` has three: the leading "/" counts as one.
std::ptrdiff_t componentCount(const fs::path& path) {
    return std::distance(path.begin(), path.end());
}

/// A folder that everything below may be reached from: absolute and not the root, however it is written.
bool isUsableFolder(const fs::path& folder) {
    // The path is normalised before the test, so `/.` and `/..` are refused just as `/` is: all
    // three leave an empty relative path.
    return !folder.empty() && folder.is_absolute() && folder.lexically_normal().relative_path() != "";
}

void requireFolder(const fs::path& folder, const char* name) {
    if (isUsableFolder(folder))
        return;
    // An empty path is not absolute either, so emptiness has to be asked first to be reported as
    // such. What is neither empty nor relative can only have failed as the root.
    const char* const fault = folder.empty() ? "is empty" : !folder.is_absolute() ? "is relative" : "is the root";
    throw UninstallRefusal(Kind::badFolder, name, fmt::format("the {} folder \"{}\" {}", name, folder.string(), fault));
}

/// The item `component` directly inside `folder`, when it provably is the application's: its name holds the identifier
/// or is the application's own name, and the folder is at least two deep.
UninstallTarget target(const std::string& name, const fs::path& folder, const std::string& component,
                       const std::string& identifier) {
    // An absolute component would replace the folder in this join. The slash test and the
    // comparison of the parent below both refuse that.
    const fs::path item = folder / component;
    const fs::path normalFolder = folder.lexically_normal();
    // The identifier need only be contained, which lets `<identifier>.desktop` and
    // `<identifier>.svg` pass as well as the bare identifier. The application's name must match as
    // a whole, though in any letter case.
    const bool isOwn =
        component.find(identifier) != std::string::npos || equalsIgnoringCase(component, applicationName);
    // The depth test keeps items directly below a top folder out of reach: `/usr` counts 2
    // components and is refused, while `/usr/share` counts 3 and passes.
    const bool isAccepted = item.filename() == component && isOwn && component.find('/') == std::string::npos &&
                            component != "." && component != ".." &&
                            item.parent_path().lexically_normal() == normalFolder && normalFolder != "/" &&
                            componentCount(normalFolder) > 2;
    if (!isAccepted)
        throw UninstallRefusal(Kind::badTarget, name,
                               fmt::format("{} \"{}\" is not provably its own", name, item.string()));
    return {name, item};
}

InstallManifest requireManifest(const UninstallEnvironment& environment) {
    if (!environment.manifest)
        throw UninstallRefusal(Kind::badBundle, "", "no install manifest: the bundle was not installed");
    const std::optional<InstallManifest> manifest = InstallManifest::parse(*environment.manifest);
    if (!manifest)
        throw UninstallRefusal(Kind::badBundle, "", "the install manifest cannot be read");
    // The list of another application's install must not decide what is moved here.
    if (manifest->identifier != environment.identifier)
        throw UninstallRefusal(Kind::badBundle, "",
                               fmt::format("the install manifest is that of \"{}\"", manifest->identifier));
    const fs::path& prefix = manifest->prefix;
    const fs::path bundleEntry = fs::path("lib") / environment.bundle.filename();
    // The prefix must already be in normal form, and the bundle must lie where the manifest says.
    // With the prefix `/home/me/.local` and a bundle named `Example.app`, the bundle has to be
    // `/home/me/.local/lib/Example.app` and the list has to hold `lib/Example.app`.
    const bool isItsPlace = isUsableFolder(prefix) && prefix == prefix.lexically_normal() &&
                            environment.bundle.lexically_normal() == prefix / bundleEntry &&
                            std::ranges::find(manifest->installed, bundleEntry) != manifest->installed.end();
    if (!isItsPlace)
        throw UninstallRefusal(
            Kind::badBundle, "",
            fmt::format("the install manifest does not place the bundle at \"{}\"", environment.bundle.string()));
    return *manifest;
}

void requireBundle(const UninstallEnvironment& environment) {
    const fs::path& bundle = environment.bundle;
    const std::string name = bundle.filename();
    const UninstallEnvironment::BundleFacts& facts = environment.bundleFacts;
    // Asked in this order, and only the first fault is reported. A bundle path that ends in a
    // slash has an empty file name and so fails the first test.
    const char* const fault = bundle.extension() != ".app" || name.size() <= 4 ? "is not named as a bundle"
                              : facts.isLink                                   ? "is a link"
                              : !facts.isFolder                                ? "is not a folder"
                              : !facts.isUsersOwn                              ? "is another user's"
                                                                               : nullptr;
    if (fault)
        throw UninstallRefusal(Kind::badBundle, "", fmt::format("the bundle \"{}\" {}", bundle.string(), fault));
}

}  // namespace

UninstallRefusal::UninstallRefusal(Kind kind, std::string subject, const std::string& reason)
    : std::runtime_error(reason), kind_(kind), subject_(std::move(subject)) {}

UninstallPlan UninstallPlan::make(const UninstallEnvironment& environment) {
    const std::string& id = environment.identifier;
    // Comes first because the identifier becomes part of file names below, and because `target`
    // takes a name that contains it for the application's own.
    if (!UninstallGuards::acceptsIdentifier(id))
        throw UninstallRefusal(Kind::badIdentifier, "",
                               fmt::format("the identifier \"{}\" is not this application's", id));
    requireBundle(environment);
    const InstallManifest manifest = requireManifest(environment);

    // The home folder is checked like the others, although no target below is built from it
    // directly.
    requireFolder(environment.home, "home");
    requireFolder(environment.configuration, "configuration");
    requireFolder(environment.data, "data");
    requireFolder(environment.cache, "cache");
    requireFolder(environment.state, "state");

    UninstallPlan plan{
        .identifier = id,
        .bundle = environment.bundle,
        .preferences = target("Preferences", environment.configuration, id, id),
        .others = {},
    };
    // With the identifier `a.b.c` and the configuration folder `/home/me/.config`, the login item
    // is `/home/me/.config/autostart/a.b.c.desktop`. Were the data and state folders the same, one
    // path would be listed twice, and the runner would find the second absent once the first had
    // gone.
    plan.others = {
        target("Application Support", environment.data, id, id),
        target("State", environment.state, id, id),
        // Qt keeps the compiled interface in a folder named after the application.
        target("Interface cache", environment.cache, std::string(applicationName), id),
        target("Login item", environment.configuration / "autostart", id + ".desktop", id),
    };
    const std::vector<InstalledKind> kinds = installedKinds(id);
    const fs::path bundleEntry = fs::path("lib") / environment.bundle.filename();
    // Compared below by path elements, without following links. A fact that holds no path is
    // unequal to this one, so its item stays where it is.
    const fs::path program = environment.bundle.lexically_normal() / "bin/lumaquintrel";
    for (const fs::path& entry : manifest.installed) {
        // The manifest lists the bundle too, but the runner moves that by itself after the
        // targets, so it must not become one of them.
        if (entry == bundleEntry)
            continue;
        const auto kind = std::ranges::find(kinds, entry, &InstalledKind::relative);
        // An unknown entry refuses the whole plan instead of being skipped, so the manifest cannot
        // add a path of its own choosing. Anything new that the install step puts in place needs a
        // row in `installedKinds`, or the uninstall is refused wherever it is listed.
        if (kind == kinds.end())
            throw UninstallRefusal(
                Kind::badBundle, "",
                fmt::format("the install manifest names \"{}\", which the install does not put", entry.string()));
        // A program or an entry of the user's that took the name since is theirs, and stays.
        if (kind->leadsTo && environment.installedFacts.*(kind->leadsTo) != program)
            continue;
        // The folder and the file name are handed over apart so that `target` can judge both:
        // `bin/lumaquintrel` below `/home/me/.local` gives the folder `/home/me/.local/bin`.
        const fs::path folder = manifest.prefix / entry.parent_path();
        plan.others.push_back(target(kind->name, folder, entry.filename(), id));
    }
    return plan;
}

std::vector<UninstallTarget> UninstallPlan::targets() const {
    std::vector<UninstallTarget> all{preferences};
    all.insert(all.end(), others.begin(), others.end());
    return all;
}

}  // namespace lq
