/*
 * Gathers a snapshot of the bundle, its manifest, the user's folders and what now stands at the
 * installed places. The manifest leads the way to those places: its prefix and identifier say
 * which program link and desktop entry to look at. A manifest that cannot be read or parsed only
 * leaves its own facts empty, while a FileError from the remaining lookups means no snapshot at
 * all.
 */
#include "AppState/Uninstall/UninstallEnvironment.h"

#include "AppState/Uninstall/InstallManifest.h"
#include "Platform/Desktop/DesktopEntry.h"
#include "Platform/Runtime/ApplicationIdentity.h"
#include "Platform/Storage/Bundle.h"
#include "Platform/Storage/Files.h"
#include "Platform/Storage/Folders.h"

#include <sys/stat.h>
#include <unistd.h>

namespace lq {
namespace {

constexpr std::size_t maximumManifestBytes = std::size_t{64} * 1024;

UninstallEnvironment::BundleFacts factsOf(const std::filesystem::path& bundle) {
    // lstat describes a link itself, so a link to a folder has `isLink` set and `isFolder` unset.
    // When the call fails, all three facts stay false.
    struct stat status {};
    if (::lstat(bundle.c_str(), &status) != 0)
        return {};
    return {.isFolder = S_ISDIR(status.st_mode),
            .isLink = S_ISLNK(status.st_mode),
            .isUsersOwn = status.st_uid == ::getuid()};
}

std::optional<std::string> manifestOf(const std::filesystem::path& bundle) {
    // Caught here, because the same error reaching current() would discard the whole environment
    // just for want of a manifest.
    try {
        return readFile(bundle / InstallManifest::fileName, maximumManifestBytes);
    } catch (const FileError&) {
        return std::nullopt;
    }
}

/// A desktop entry's command line unescaped as a value.
std::string unescapedValue(std::string_view commandLine) {
    std::string value;
    for (std::size_t index = 0; index < commandLine.size(); ++index) {
        const char character = commandLine[index];
        // A backslash at the very end has nothing to escape and is kept.
        if (character != '\\' || index + 1 == commandLine.size()) {
            value += character;
            continue;
        }
        const char escaped = commandLine[++index];
        // Any other character stands for itself, so four backslashes become two here, and
        // nextArgument makes one of those two within quotes.
        value += escaped == 's' ? ' ' : escaped == 'n' ? '\n' : escaped == 't' ? '\t' : escaped == 'r' ? '\r' : escaped;
    }
    return value;
}

/// The argument that starts at or after `index`, unquoted and unescaped; `index` is left just after it.
std::string nextArgument(const std::string& value, std::size_t& index) {
    while (index < value.size() && value[index] == ' ')
        ++index;
    std::string word;
    bool isQuoted = false;
    // Quotes only switch the mode and do not end the word: "/opt/My App"/run, quoted up to App, is
    // the single argument /opt/My App/run. An escape takes two characters, one stepped over in the
    // body and one by the loop, so %% adds one percent sign. Outside quotes a backslash is an
    // ordinary character.
    for (; index < value.size() && (isQuoted || value[index] != ' '); ++index) {
        const char character = value[index];
        if (character == '"')
            isQuoted = !isQuoted;
        else if (character == '%' && index + 1 < value.size() && value[index + 1] == '%')
            word += value[index++];
        else if (character == '\\' && isQuoted && index + 1 < value.size())
            word += value[++index];
        else
            word += character;
    }
    return word;
}

/// The first word of a desktop entry's command line that is not "env" nor a variable, unescaped first as a value and
/// then as an argument.
std::string programOf(std::string_view commandLine) {
    const std::string value = unescapedValue(commandLine);
    std::size_t index = 0;
    // For env LANG=C /opt/app/run %U the first two words are skipped and /opt/app/run is returned.
    // The loop ends because nextArgument moves `index` on each time; trailing spaces yield an
    // empty word, which is skipped.
    while (index < value.size()) {
        std::string word = nextArgument(value, index);
        if (!word.empty() && word != "env" && word.find('=') == std::string::npos)
            return word;
    }
    return {};
}

std::optional<std::filesystem::path> resolved(const std::filesystem::path& path) {
    std::error_code missing;
    // canonical needs the path to exist, so a dangling link or a program that is gone gives none.
    // The error code overload reports that without throwing a filesystem error.
    std::filesystem::path real = std::filesystem::canonical(path, missing);
    return missing ? std::nullopt : std::optional(std::move(real));
}

UninstallEnvironment::InstalledFacts installedFactsOf(const std::optional<std::string>& manifestText) {
    const std::optional<InstallManifest> manifest = manifestText ? InstallManifest::parse(*manifestText) : std::nullopt;
    // A relative prefix would be looked up from the current working directory, so it counts as no
    // manifest.
    if (!manifest || !manifest->prefix.is_absolute())
        return {};
    return UninstallEnvironment::InstalledFacts::read(manifest->prefix, manifest->identifier);
}

}  // namespace

UninstallEnvironment::InstalledFacts UninstallEnvironment::InstalledFacts::read(const std::filesystem::path& prefix,
                                                                                const std::string& identifier) {
    InstalledFacts facts;
    const std::filesystem::path link = prefix / "bin/lumaquintrel";
    // Tested first because canonical also resolves an ordinary file, which would then pass for a
    // link's target.
    if (std::error_code unreadable; std::filesystem::is_symlink(link, unreadable))
        facts.programLinkTarget = resolved(link);
    const std::filesystem::path entry = prefix / "share/applications" / (identifier + ".desktop");
    const std::string program = programOf(readDesktopEntry(entry, identifier).commandLine);
    // Leaves out a bare command name, which canonical would look up in the working directory, and
    // the empty text that programOf returns when it finds no program.
    if (std::filesystem::path(program).is_absolute())
        facts.desktopEntryProgram = resolved(program);
    return facts;
}

std::optional<UninstallEnvironment> UninstallEnvironment::current() {
    if (Bundle::executable().empty())
        return std::nullopt;
    try {
        const std::filesystem::path bundle = Bundle::path();
        // Read once, so that the stored text and the installed facts derive from the same
        // contents.
        std::optional<std::string> manifest = manifestOf(bundle);
        return UninstallEnvironment{
            .identifier = std::string(applicationIdentifier),
            .bundle = bundle,
            .bundleFacts = factsOf(bundle),
            .manifest = manifest,
            .installedFacts = installedFactsOf(manifest),
            .home = Folders::home(),
            .configuration = Folders::configuration(),
            .data = Folders::applicationSupport(),
            .cache = Folders::caches(),
            .state = Folders::state(),
        };
    } catch (const FileError&) {
        return std::nullopt;
    }
}

}  // namespace lq
