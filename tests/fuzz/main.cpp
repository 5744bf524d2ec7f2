// Feeds the readers of every file and message that the application takes from outside with seeded mutations of valid
// samples. A reader may refuse an input only with its own errors; anything else stops the run with the input saved.
// Meant to run under the address and undefined-behaviour sanitizers, which see what this program cannot: see
// scripts/fuzz.
//
//     fuzz <target> [--mutations N] [--seed S] [--out FOLDER] [--timeout SECONDS]
//     fuzz <target> --replay FILE
//     fuzz --list

#include "AppState/Catalog/AutoEqCatalog.h"
#include "AppState/Catalog/AutoEqCatalogError.h"
#include "AppState/Equalizer/BuiltInPresets.h"
#include "AppState/Equalizer/EqualizerStateError.h"
#include "AppState/Equalizer/Files/EqualizerPresetCodec.h"
#include "AppState/Equalizer/Files/EqualizerStateCodec.h"
#include "AppState/Equalizer/Files/EqualizerStateStore.h"
#include "AppState/Equalizer/Files/ParametricTextImportError.h"
#include "AppState/Usage/Crashes/CrashLocation.h"
#include "AppState/Usage/Crashes/CrashLocationScan.h"
#include "AppState/Usage/Crashes/MetricKitLocation.h"
#include "Platform/Storage/FilePreferences.h"
#include "Platform/Text/Json.h"
#include "Platform/Update/ReleaseArchive.h"
#include "Platform/Update/ReleaseFeed.h"
#include "Platform/Update/UpdaterErrors.h"
#include "fuzz/Mutator.h"
#include "support/EqualizerFixtures.h"
#include "support/TarArchive.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>

#if __has_include(<sanitizer/common_interface_defs.h>)
#include <sanitizer/common_interface_defs.h>
#define LUMAQUINTREL_FUZZ_SANITIZED 1
#endif

namespace lq::fuzz {
namespace {

using namespace std::chrono_literals;

/// A decoder's answer that breaks its contract, found by the target itself rather than by a sanitizer.
struct Fault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// How many inputs a decoder refused, which says how deep the mutations reach, and why it refused the last.
std::uint64_t refusedCount = 0;
// Cleared by check before each input. Targets that handle a refusal themselves store its text
// here; for the others check takes it from the exception.
std::string lastRefusal;

// Throws instead of returning, so a broken promise leaves the target at once, and check reports
// the Fault as a failure.
void require(bool holds, std::string_view what) {
    if (!holds)
        throw Fault{std::string{what}};
}

// A false from run and an exception that isRefusal accepts count alike as a refusal; any other
// exception is a failure. Each text from samples must be read without refusal, or the program
// stops before the first mutation.
struct Target {
    std::string_view name;
    std::function<std::vector<std::string>()> samples;
    /// Whether the input was read. Throws only the decoder's documented errors, or a `Fault`.
    std::function<bool(std::string_view)> run;
    /// Whether an exception is one that the decoder documents.
    std::function<bool(const std::exception&)> isRefusal;
};

template <class... Errors>
bool isOneOf(const std::exception& error) {
    return ((dynamic_cast<const Errors*>(&error) != nullptr) || ...);
}

// For targets whose readers tell of a refusal by what they return, or have none to tell: there
// every exception that gets out is a failure.
bool isNone(const std::exception&) {
    return false;
}

/// A folder of this run's own for the readers that take a file.
std::filesystem::path scratchFolder() {
    // Made on the first call and kept, so later calls give the same path even after the folder was
    // removed. mkdtemp writes the final name over the X's, so pattern has to be writable.
    static const std::filesystem::path folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "lumaquintrel-fuzz-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error{"Cannot make a temporary folder."};
        return std::filesystem::path{pattern};
    }();
    return folder;
}

/// The folder emptied for the next input.
void clearScratchFolder() {
    // Leftovers would mislead the next input: unpackArchive, for one, counts the entries in this
    // folder. Targets call this once their checks are through.
    std::filesystem::remove_all(scratchFolder());
    std::filesystem::create_directory(scratchFolder());
}

// The stream is a temporary, so it is closed and its bytes are flushed when the statement ends,
// before a reader opens the file.
void writeFile(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream{file, std::ios::binary | std::ios::trunc}.write(bytes.data(), std::ssize(bytes));
}

std::string contentsOf(const std::filesystem::path& file) {
    std::ifstream stream{file, std::ios::binary};
    std::ostringstream contents;
    contents << stream.rdbuf();
    return contents.str();
}

// The settings file, read by its codec and by its store: what is read comes back the same when it is written again,
// and a file that is refused is set aside whole or left in its place.

std::vector<std::string> settingsSamples() {
    EqualizerState state = stateWith({graphicPreset(1, "Mine"), parametricPreset(2, "AC/DC “live”")});
    state.saveDeviceProfile(testID(2), {"usb:1", "DAC", WallTime{2000s}});
    state.enabled = false;
    const std::string current = EqualizerStateCodec::encode(state);
    std::vector<std::string> samples{current, EqualizerStateCodec::encode(BuiltInPresets::defaultState())};
    // As earlier versions wrote it, so that their migrations are read too.
    // Before version 2 every preset was graphic.
    const std::string graphic = EqualizerStateCodec::encode(stateWith({graphicPreset(1, "Mine")}));
    for (const int version : {1, 4, 5}) {
        Json earlier = Json::parse(version < 2 ? graphic : current);
        earlier["schemaVersion"] = version;
        samples.push_back(jsonText(earlier, JsonLayout::pretty));
    }
    return samples;
}

// Runs the bytes through the codec first and takes its answer as the measure for the store: each
// outcome of load must agree with whether decoded holds a value. A refusal is returned as false,
// not thrown.
bool readSettings(std::string_view bytes) {
    std::optional<EqualizerState> decoded;
    try {
        // Caught here and not left to check, because the store still has to be tried on bytes that
        // the codec refuses.
        decoded = EqualizerStateCodec::decode(bytes);
    } catch (const EqualizerStateError& error) {
        lastRefusal = error.what();
    } catch (const JsonError& error) {
        lastRefusal = error.what();
    }
    // The states are compared and not the texts, which may differ for a file in an earlier version
    // or another layout.
    if (decoded)
        require(EqualizerStateCodec::decode(EqualizerStateCodec::encode(*decoded)) == *decoded,
                "a settings file that was read does not come back the same");

    const std::filesystem::path file = scratchFolder() / "state.json";
    writeFile(file, bytes);
    EqualizerStateStore store{file};
    // A fixed time in place of the clock, so a replay does the same as the run that found the
    // input.
    const auto outcome = store.load(WallTime{1738315815s});
    if (const auto* loaded = std::get_if<EqualizerStateStore::Loaded>(&outcome)) {
        // An empty optional equals no state, so this also fails when the store reads what the
        // codec refused.
        require(decoded == loaded->state, "the store reads a file otherwise than the codec");
        // An EqualizerStateError from save would count as a refusal in check, so here it is turned
        // into a Fault.
        try {
            store.save(loaded->state);
        } catch (const std::exception& error) {
            throw Fault{fmt::format("a settings file that was read cannot be saved again: {}", error.what())};
        }
        const auto again = store.load(WallTime{1738315816s});
        const auto* reloaded = std::get_if<EqualizerStateStore::Loaded>(&again);
        require(reloaded && reloaded->state == loaded->state, "a saved settings file does not load the same");
    } else if (const auto* rejected = std::get_if<EqualizerStateStore::Rejected>(&outcome)) {
        require(!decoded, "the store refuses a file that the codec reads");
        require(!std::filesystem::exists(file) && contentsOf(rejected->setAsideAt) == bytes,
                "a refused settings file was not set aside whole");
    } else if (std::holds_alternative<EqualizerStateStore::NewerVersion>(outcome)) {
        require(!decoded, "the store calls newer a file that the codec reads");
        bool refused = false;
        try {
            store.save(BuiltInPresets::defaultState());
        } catch (const EqualizerStateError&) {
            refused = true;
        }
        require(refused && contentsOf(file) == bytes, "a newer version's settings file was written over");
    } else {
        throw Fault{"a settings file in its place is neither read nor refused"};
    }
    clearScratchFolder();
    return decoded.has_value();
}

// An exported preset, imported beside the user's presets.

std::vector<std::string> presetSamples() {
    return {EqualizerPresetCodec::exportData(graphicPreset(1, "Mine")),
            EqualizerPresetCodec::exportData(parametricPreset(2, "Studio “near”"))};
}

// The state already holds the preset of the first sample, so an import can meet its own double;
// hence the lookup by the id that importPresetFile returns and not by the one in the file.
// Refusals leave as exceptions.
bool importPreset(std::string_view bytes) {
    EqualizerState state = stateWith({graphicPreset(1, "Mine")});
    const EqualizerPreset preset = EqualizerPresetCodec::decodePreset(bytes);
    require(EqualizerPresetCodec::decodePreset(EqualizerPresetCodec::exportData(preset)) == preset,
            "a preset file that was read does not come back the same");
    const std::string id = state.importPresetFile(bytes);
    require(findPreset(state.presets, id) != nullptr, "the imported preset is not among the presets");
    return true;
}

// A list of parametric filters as text.

std::vector<std::string> parametricSamples() {
    // Together they hold both line endings, filters with and without a gain, and one that is off.
    // In the third, the byte-order mark is a literal of its own: a hexadecimal escape takes every
    // hexadecimal digit after it, so \xBF directly before the C of Channel would be read as \xBFC.
    return {"Preamp: -6.1 dB\n"
            "Filter 1: ON PK Fc 105 Hz Gain -1.5 dB Q 0.70\n"
            "Filter 2: ON LSC Fc 105 Hz Gain 5.1 dB Q 0.71\n"
            "Filter 3: OFF PK Fc 2000 Hz Gain 3 dB Q 1.41\n"
            "Filter 4: ON HSC Fc 10000 Hz Gain -2.0 dB Q 0.7\n",
            "Preamp: 0 dB\r\nFilter 1: ON PK Fc 31.5 Hz Gain 12 dB Q 4\r\nFilter 2: ON LP Fc 18000 Hz\r\n"
            "Filter 3: ON HP Fc 20 Hz\r\nFilter 4: ON HS Fc 8000 Hz Gain -1 dB Q 0.7\r\n",
            // With a byte-order mark, a channel line and a byte of Windows-1252.
            "\xEF\xBB\xBF"
            "Channel: all\nPreamp: -3.5 dB\nFilter 1: ON PK Fc 1000 Hz Gain 2 dB Q 1\n"
            "Filter 2: ON PK Fc 2000 Hz Gain -2 dB Q 1 \x96 caf\xe9\n"};
}

bool importParametric(std::string_view bytes) {
    EqualizerState state = stateWith({graphicPreset(1, "Mine")});
    const std::string id = state.importParametricText(bytes, "Open Back 1 ParametricEQ.txt", testID(7));
    require(id == testID(7) && findPreset(state.presets, id) != nullptr,
            "the imported filters are not among the presets");
    return true;
}

// The catalog of headphone corrections.

std::vector<std::string> catalogSamples() {
    return {catalogOf({{"Acme One"}, {"Acme One", "Lab", "in-ear"}, {"Acme Two", "Other"}}).encode(),
            catalogOf({}).encode()};
}

bool readCatalog(std::string_view bytes) {
    const AutoEqCatalog catalog = AutoEqCatalog::decode(bytes);
    require(AutoEqCatalog::decode(catalog.encode()) == catalog, "a catalog that was read does not come back the same");
    // The results are thrown away: these calls are made for what they might throw or trip over,
    // given odd values that decode let through.
    for (const AutoEqCatalogProfile& profile : catalog.profiles) {
        (void)profile.parametricPreset();
        (void)profile.fixedBandPreset();
    }
    (void)catalog.search("acme one", 10);
    return true;
}

// The preferences, read from a file of their own and changed once.

const std::vector<std::string> preferenceKeys{"b", "i", "n", "s", "a", "d", "nested", "fuzz"};

std::vector<std::string> preferenceSamples() {
    return {R"({"b":false,"i":-3,"n":1.5,"s":"Écoute","a":["x","y"],"d":{"data":"Zm9v"},"nested":{"k":[1,{}]}})",
            R"({"i":18446744073709551615,"n":-1e300,"d":{"data":""},"a":[]})"};
}

bool readPreferences(std::string_view bytes) {
    const std::filesystem::path file = scratchFolder() / "preferences.json";
    writeFile(file, bytes);
    {
        // The inner block ends the life of both preferences objects before the folder is cleared.
        // Each key is read as each type, whatever it really holds.
        FilePreferences preferences{file};
        std::vector<Json> before;
        for (const std::string& key : preferenceKeys) {
            (void)preferences.boolean(key), (void)preferences.integer(key), (void)preferences.number(key);
            (void)preferences.string(key), (void)preferences.stringArray(key), (void)preferences.data(key);
            before.push_back(preferences.value(key));
        }
        // If the change is not stored, there is nothing to compare. Otherwise again opens the file
        // afresh, so the checks see what is on disk and not what preferences remembers.
        if (preferences.setInteger("fuzz", 7)) {
            const FilePreferences again{file};
            require(again.integer("fuzz") == 7, "a change that was stored is not read back");
            // The bound leaves out the last of the eight keys, fuzz, which has just been changed.
            // It must therefore stay last in preferenceKeys.
            for (std::size_t index = 0; index + 1 < preferenceKeys.size(); ++index)
                require(again.value(preferenceKeys[index]) == before[index],
                        "a change lost or altered another key: " + preferenceKeys[index]);
        }
    }
    clearScratchFolder();
    return true;
}

// The update feed.

std::vector<std::string> feedSamples() {
    // 86 characters and two padding signs make 88 characters of Base64: 22 groups of 3 bytes, less
    // 2, which is the 64 bytes that readFeed asks for.
    const std::string signature(86, 'A');
    return {Json{{"release",
                  {{"version", "1.2.0"},
                   {"build", "42"},
                   {"url", "https://example.invalid/Lumaquintrel-1.2.0.tar.gz"},
                   {"length", 1234},
                   {"signature", signature + "=="},
                   {"notes", "Quieter fans."}}}}
                .dump()};
}

bool readFeed(std::string_view bytes) {
    const auto read = readReleaseFeed(bytes);
    const auto* offer = std::get_if<ReleaseOffer>(&read);
    if (offer) {
        require(offer->signature.size() == 64, "an offer's signature is not 64 bytes");
        require(offer->build >= 0, "an offer's build is negative");
    }
    return offer != nullptr;
}

// A crash report as the crash handler writes it, and a diagnostic's call-stack tree.

constexpr const char* callStackTree = R"({"callStackPerThread": true, "callStacks": [{"threadAttributed": true,
    "callStackRootFrames": [{"binaryName": "Lumaquintrel", "offsetIntoBinaryTextSegment": 42, "sampleCount": 3,
        "subFrames": [{"binaryName": "Lumaquintrel", "offsetIntoBinaryTextSegment": 31, "sampleCount": 3,
            "subFrames": [{"binaryName": "libsystem_pthread.dylib", "offsetIntoBinaryTextSegment": 7}]}]}]}]})";

// The first report is a header line and a body, each JSON of its own, and its last frame names
// image 1 while the list holds only image 0. A sample has to satisfy only one of the two readers
// in readCrash.
std::vector<std::string> crashSamples() {
    return {
        R"({"bug_type":"309","bundleID":"com.quelvarin.Lumaquintrel","build_version":"1234"})"
        "\n"
        R"({"signal":11,"usedImages":[{"CFBundleIdentifier":"com.quelvarin.Lumaquintrel","name":"Lumaquintrel",)"
        R"("arch":"x86_64","uuid":"0123456789abcdef0123456789abcdef"}],"threads":[{"triggered":true,"frames":[)"
        R"({"imageIndex":0,"imageOffset":127712},{"imageIndex":0,"imageOffset":4096},{"imageIndex":1,"imageOffset":7}]}]})",
        callStackTree};
}

bool readCrash(std::string_view bytes) {
    bool found = false;
    for (const std::optional<std::string>& location :
         {CrashLocationScan::location(bytes),
          MetricKitLocation::location(
              {.kind = CrashLocation::Kind::hang, .callStackTreeJSON = std::string{bytes}, .build = "1234"},
              MainImage{.build = "1234", .architecture = "x86_64"})}) {
        if (location)
            require(CrashLocation::isValid(*location), "a location was made that is not valid: " + *location);
        found = found || location.has_value();
    }

    // The same report as the scan finds it in the reports' folder, beside another program's.
    writeFile(scratchFolder() / "Lumaquintrel-2026-12-29-071500.ips", bytes);
    // The same bytes under another program's name must not be counted, so the count below is 1 and
    // not 2.
    writeFile(scratchFolder() / "Other-2026-12-29-071500.ips", bytes);
    const std::optional<CrashLocationScan::Result> scanned = CrashLocationScan::scanReports(scratchFolder(), {});
    require(scanned.has_value(), "the reports' folder cannot be read");
    // An empty report is expected to be left out, while one without a location still counts as 1
    // and adds nothing to locations.
    require(scanned->count == (bytes.empty() ? 0 : 1), "the scan counts another number of reports than there are");
    const std::optional<std::string> location = CrashLocationScan::location(bytes);
    require(scanned->locations == (location && !bytes.empty() ? std::vector{*location} : std::vector<std::string>{}),
            "the scan finds another location in the file than in its bytes");
    clearScratchFolder();
    return found;
}

// An update's archive, unpacked as the installer does: refused with one of its own codes, or unpacked with nothing
// outside the bundle, nothing that leads out of it, and nothing but folders, files and links.

/// The bytes as gzip writes them.
std::string gzipped(std::string_view bytes) {
    z_stream stream{};
    // 15 is zlib's largest window, and adding 16 asks for a gzip header and trailer instead of
    // zlib's own.
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error{"Cannot compress a sample."};
    std::string packed(deflateBound(&stream, bytes.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));  // NOLINT: zlib's own types
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());  // NOLINT: zlib's own types
    stream.avail_out = static_cast<uInt>(packed.size());
    const int status = deflate(&stream, Z_FINISH);
    // total_out is read before deflateEnd, and the status is looked at only after it, so the throw
    // leaks nothing.
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    if (status != Z_STREAM_END)
        throw std::runtime_error{"Cannot compress a sample."};
    return packed;
}

std::vector<std::string> archiveSamples() {
    const std::string bundle = TarArchive()
                                   .folder("Lumaquintrel.app/")
                                   .folder("Lumaquintrel.app/bin/")
                                   .file("Lumaquintrel.app/bin/lumaquintrel", "program", 0755)
                                   .file("Lumaquintrel.app/Resources/notes.txt", "words")
                                   .link("Lumaquintrel.app/bin/notes", "../Resources/notes.txt")
                                   .bytes();
    // Both long paths end in a name of more than the 100 bytes that a tar header's name field
    // holds, 120 and 110, so they have to come from the extra records: once a pax path, once a GNU
    // long name. The headers themselves carry only the short names long and gnu.
    const std::string extended = TarArchive()
                                     .folder("./")
                                     .pax("path", "Lumaquintrel.app/Resources/" + std::string(120, 'n'))
                                     .file("long", "long")
                                     .gnuLong('L', "Lumaquintrel.app/Resources/" + std::string(110, 'g'))
                                     .file("gnu", "gnu")
                                     .file("Lumaquintrel.app/install-manifest", "manifest")
                                     .bytes();
    return {bundle, extended, gzipped(bundle)};
}

/// Where a link leads, read as the system reads it, through the links that lead to it.
bool staysInside(const std::filesystem::path& path, const std::filesystem::path& bundle) {
    std::error_code error;
    // weakly_canonical follows links as far as the path exists and only tidies the rest, so a link
    // to a file that is not there can be judged too.
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(path, error);
    if (error)
        return true;  // A link that leads nowhere that exists leads nowhere outside either.
    // Compared part by part and not as text: /t/into/A.app2 begins with the letters of
    // /t/into/A.app but differs in its last part. Every part of bundle has to be matched.
    const auto [end, inBundle] = std::mismatch(bundle.begin(), bundle.end(), resolved.begin(), resolved.end());
    return end == bundle.end();
}

// Unpacks into a fresh folder and then looks at everything on disk, also when the archive was
// refused, as a refusal may come after some entries were written. A refusal has to be a returned
// error; an exception is a failure.
bool unpackArchive(std::string_view bytes) {
    const std::filesystem::path archive = scratchFolder() / "release.tar";
    const std::filesystem::path into = scratchFolder() / "into";
    writeFile(archive, bytes);
    std::filesystem::create_directory(into);
    const std::optional<UpdateError> failure = unpackReleaseArchive(archive, into);
    if (failure) {
        using Code = UpdaterErrorCode;
        const std::vector<int> documented{
            static_cast<int>(Code::archiveUnreadable), static_cast<int>(Code::archivePathLeaves),
            static_cast<int>(Code::archiveEntryKind), static_cast<int>(Code::bundleNotWritten)};
        require(std::ranges::find(documented, failure->code) != documented.end(),
                fmt::format("the archive is refused with a code of another step: {}", failure->code));
        lastRefusal = failure->reason;
    }

    const std::filesystem::path bundle = std::filesystem::canonical(into) / bundleFolderName;
    // The iterator does not enter folders through links by default, so a link is looked at as an
    // entry and what it leads to is not walked.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(into)) {
        const std::filesystem::path& path = entry.path();
        const auto [end, inBundle] = std::mismatch(bundle.begin(), bundle.end(), path.begin(), path.end());
        require(end == bundle.end(), "an entry was written beside the bundle: " + path.string());
        struct stat status {};
        // lstat looks at the link itself; stat would report what it points to, and the link checks
        // below would never apply.
        require(::lstat(path.c_str(), &status) == 0, "an unpacked entry cannot be looked at: " + path.string());
        require(S_ISDIR(status.st_mode) || S_ISREG(status.st_mode) || S_ISLNK(status.st_mode),
                "an entry of another kind than a folder, a file or a link was unpacked: " + path.string());
        require(!S_ISREG(status.st_mode) || status.st_nlink == 1, "a hard link was unpacked: " + path.string());
        require(!S_ISLNK(status.st_mode) || staysInside(path, bundle),
                "a link that leads out of the bundle was unpacked: " + path.string());
    }
    // The two are release.tar and into. An entry named ../x that got through would land here as a
    // third.
    require(std::filesystem::exists(archive) && std::distance(std::filesystem::directory_iterator(scratchFolder()),
                                                              std::filesystem::directory_iterator()) == 2,
            "something was written beside the folder that the archive was unpacked into");
    clearScratchFolder();
    return !failure;
}

const std::vector<Target>& targets() {
    static const std::vector<Target> all{
        {"settings", settingsSamples, readSettings, isOneOf<EqualizerStateError, JsonError>},
        {"preset", presetSamples, importPreset, isOneOf<EqualizerStateError>},
        {"parametric", parametricSamples, importParametric, isOneOf<ParametricTextImportError, EqualizerStateError>},
        {"catalog", catalogSamples, readCatalog, isOneOf<AutoEqCatalogError>},
        {"preferences", preferenceSamples, readPreferences, isNone},
        {"feed", feedSamples, readFeed, isNone},
        {"crash", crashSamples, readCrash, isNone},
        {"archive", archiveSamples, unpackArchive, isNone},
    };
    return all;
}

// What the signal handlers and the sanitizers' last words need, made before the input is run.
std::string currentInput;
// Doubles as a flag: while it is empty, saveCurrentInput writes no file. It is filled only for the
// checks in the mutation loop.
std::string currentFile;
std::string currentNote;

// write may take only part of the bytes, so the loop goes on from where it stopped. An error ends
// it silently, as a signal handler has nobody to tell.
void writeAll(int descriptor, const char* bytes, std::size_t count) {
    while (count > 0) {
        const ssize_t written = ::write(descriptor, bytes, count);
        if (written <= 0)
            return;
        bytes += written;
        count -= static_cast<std::size_t>(written);
    }
}

/// Safe in a signal handler: no allocation.
void saveCurrentInput(const char* reason) {
    if (currentFile.empty()) {
        writeAll(STDERR_FILENO, reason, std::strlen(reason));
        // 24 is the length of this text with its newline, and has to change with it.
        writeAll(STDERR_FILENO, "no input was being read\n", 24);
        return;
    }
    // open, write and close may be called from a signal handler, unlike streams or stdio. The
    // folder has to exist by now; run makes it.
    const int descriptor = ::open(currentFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (descriptor >= 0) {
        writeAll(descriptor, currentInput.data(), currentInput.size());
        ::close(descriptor);
    }
    writeAll(STDERR_FILENO, reason, std::strlen(reason));
    writeAll(STDERR_FILENO, currentNote.data(), currentNote.size());
    writeAll(STDERR_FILENO, currentFile.data(), currentFile.size());
    writeAll(STDERR_FILENO, "\n", 1);
}

// _exit leaves without running exit handlers or static destructors, which could block on whatever
// the interrupted code holds. Status 3 tells a hang from a fault, 1, and from wrong usage, 2.
void onHang(int) {
    saveCurrentInput("FAULT: an input took longer than the bound; ");
    ::_exit(3);
}

#ifdef LUMAQUINTREL_FUZZ_SANITIZED
void onSanitizerDeath() {
    saveCurrentInput("FAULT: the sanitizer stopped the program; ");
}
#endif

void onSignal(int signal) {
    saveCurrentInput("FAULT: a signal ended the program; ");
    // The default action has to be back before the signal is raised again, or this handler would
    // be entered once more. The program then ends by the signal itself, which its caller can see.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

/// Runs one input, and gives why it failed, or nothing.
std::optional<std::string> check(const Target& target, std::string_view input, unsigned timeoutSeconds) {
    ::alarm(timeoutSeconds);
    // The alarm set above ends the program through onHang unless alarm(0) calls it off after the
    // handlers, which is reached with or without an exception.
    std::optional<std::string> failure;
    try {
        // Otherwise a refusal without a text of its own would be shown with the reason of an
        // earlier input.
        lastRefusal.clear();
        if (!target.run(input))
            ++refusedCount;
    } catch (const Fault& fault) {
        // A Fault is a std::exception too, so it has to be caught first, or it would be reported
        // as an undocumented exception.
        failure = fault.what();
    } catch (const std::exception& error) {
        if (target.isRefusal(error)) {
            ++refusedCount;
            lastRefusal = error.what();
        } else
            failure = fmt::format("an undocumented exception: {}", error.what());
    } catch (...) {
        failure = "an exception that is not a std::exception";
    }
    ::alarm(0);
    return failure;
}

int usage() {
    std::fputs("usage: fuzz <target> [--mutations N] [--seed S] [--out FOLDER] [--timeout SECONDS]\n"
               "       fuzz <target> --replay FILE\n"
               "       fuzz --list\n",
               stderr);
    return 2;
}

int run(int argc, char** argv) {
    if (argc == 2 && std::string_view{argv[1]} == "--list") {
        for (const Target& target : targets())
            fmt::print("{}\n", target.name);
        return 0;
    }
    // Options come in pairs after the program and the target, so a right call has an even count:
    // fuzz settings --seed 5 is 4, while fuzz settings --seed is 3 and gets the usage text.
    if (argc < 2 || argc % 2 != 0)
        return usage();
    const auto target = std::ranges::find(targets(), std::string_view{argv[1]}, &Target::name);
    if (target == targets().end())
        return usage();
    std::uint64_t mutations = 100'000;
    std::uint64_t seed = 1;
    std::filesystem::path out = ".";
    std::optional<std::filesystem::path> replay;
    // Handed to alarm as it is, so 0 sets no bound at all.
    unsigned timeoutSeconds = 10;
    for (int index = 2; index + 1 < argc; index += 2) {
        const std::string_view option = argv[index];
        const char* value = argv[index + 1];
        // stoull and stoul throw when the value does not begin with a number; main catches that
        // and exits with 2.
        if (option == "--mutations")
            mutations = std::stoull(value);
        else if (option == "--seed")
            seed = std::stoull(value);
        else if (option == "--out")
            out = value;
        else if (option == "--timeout")
            timeoutSeconds = static_cast<unsigned>(std::stoul(value));
        else if (option == "--replay")
            replay = value;
        else
            return usage();
    }

    std::signal(SIGALRM, onHang);
    for (const int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT})
        std::signal(signal, onSignal);
#ifdef LUMAQUINTREL_FUZZ_SANITIZED
    __sanitizer_set_death_callback(onSanitizerDeath);
#endif

    if (replay) {
        const std::string input = contentsOf(*replay);
        const auto failure = check(*target, input, timeoutSeconds);
        std::filesystem::remove_all(scratchFolder());
        if (failure) {
            fmt::print(stderr, "FAULT: {}\n", *failure);
            return 1;
        }
        // One input was run, so a count above 0 is about this one. A proper refusal is a success,
        // with status 0.
        if (refusedCount > 0)
            fmt::print("{}: the input is refused as it should be{}\n", target->name,
                       lastRefusal.empty() ? "" : ": " + lastRefusal);
        else
            fmt::print("{}: the input is read\n", target->name);
        return 0;
    }

    // Done before any mutation, because saveCurrentInput only opens the file and does not make its
    // folder.
    std::filesystem::create_directories(out);
    const std::vector<std::string> samples = target->samples();
    for (const std::string& sample : samples) {
        const std::uint64_t refusedBefore = refusedCount;
        const auto failure = check(*target, sample, timeoutSeconds);
        // A refused sample stops the run although check reports no failure: mutations of a text
        // that the reader already turns away would seldom get further into it.
        if (failure || refusedCount != refusedBefore) {
            fmt::print(stderr, "Sample {} of {} is not read: {}\n", &sample - samples.data(), target->name,
                       failure.value_or("refused: " + lastRefusal));
            return 1;
        }
    }
    refusedCount = 0;
    const auto start = std::chrono::steady_clock::now();
    for (std::uint64_t iteration = 0; iteration < mutations; ++iteration) {
        // Each mutation has a generator of its own, so mutation 5 of seed 1 can be made again
        // without the ones before it. Neighbouring seeds start 0x100000001b3, about 1.1 trillion,
        // apart, so their runs share no starting state unless they are longer than that.
        Random random{seed * 0x100000001b3 + iteration};
        // A fault while mutating is the mutator's own, and no input is to blame.
        currentFile.clear();
        currentInput = mutate(samples, random);
        // Set only once the input is complete, as a filled currentFile tells the handlers that
        // currentInput can be saved. Mutation 5 of settings with seed 1 goes to
        // ./settings-seed1-5.input by default.
        currentFile = (out / fmt::format("{}-seed{}-{}.input", target->name, seed, iteration)).string();
        currentNote = fmt::format("{} seed {} mutation {}; input saved as ", target->name, seed, iteration);
        if (const auto failure = check(*target, currentInput, timeoutSeconds)) {
            saveCurrentInput(fmt::format("FAULT: {}; ", *failure).c_str());
            return 1;
        }
    }
    currentFile.clear();
    std::filesystem::remove_all(scratchFolder());
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    fmt::print("{}: {} mutations from seed {}, {} refused with an error, no fault, {:.1f} s\n", target->name, mutations,
               seed, refusedCount, took.count());
    return 0;
}

}  // namespace
}  // namespace lq::fuzz

// Catches what goes wrong outside check, such as a bad option value or a sample that cannot be
// built. That says nothing about the reader, so the status is 2 and not 1.
int main(int argc, char** argv) {
    try {
        return lq::fuzz::run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "fuzz: %s\n", error.what());
        return 2;
    }
}
