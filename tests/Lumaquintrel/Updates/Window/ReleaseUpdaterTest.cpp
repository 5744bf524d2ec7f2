/*
 * Runs the release updater against a loopback HTTP server, a temporary install folder and virtual
 * time, and checks what it requests, shows, reports and leaves on disk. A test calls publish() to
 * sign and serve a release, launch() to build an updater around a recording delegate and windows
 * that answer at once, and finishCycle() to let a check run to its end. It then compares the
 * recorded calls, the windows shown, the server's request lines and the files of the bundle.
 * Server, delegate and state file outlast an updater, so a second launch() continues where the
 * first left off. The last test drives the transport by itself.
 */
#include "Platform/Storage/Base64.h"
#include "Platform/Update/Qt/QtUpdateTransport.h"
#include "Platform/Update/ReleaseUpdater.h"
#include "Platform/Update/UpdaterErrors.h"
#include "support/LoopbackHttpServer.h"
#include "support/TarArchive.h"
#include "support/TemporaryFolder.h"
#include "support/VirtualScheduler.h"
#include "support/Window/TestApplication.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sodium.h>

#include <cstdlib>
#include <future>

namespace lq {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;
using Query = std::vector<std::pair<std::string, std::string>>;

// Writes most calls down as text in one list, so that a test can compare their order as well as
// their arguments.
class RecordingDelegate final : public UpdaterDelegate {
public:
    bool allowsGentleReminders() override { return true; }
    bool showsScheduledUpdateNow(bool immediateFocus) override {
        calls.push_back(fmt::format("showsScheduledUpdateNow({})", immediateFocus));
        // With false, an update found by a scheduled check is left until the user asks for it.
        return showsNow;
    }
    void willShowUpdate(bool handledByUpdater) override {
        calls.push_back(fmt::format("willShowUpdate({})", handledByUpdater));
    }
    void userAttendedUpdate() override { calls.emplace_back("userAttendedUpdate"); }
    void updatePresentationWillEnd() override { calls.emplace_back("updatePresentationWillEnd"); }
    FeedParameters extraFeedParameters(bool sendsSystemProfile) override {
        profileFlags.push_back(sendsSystemProfile);
        // The space in the second value shows whether the query is encoded and decoded properly.
        return {{"lqA", "1"}, {"lqB", "x y"}};
    }
    void appcastLoaded() override { calls.emplace_back("appcastLoaded"); }
    void updateCycleFinished(const std::optional<UpdateError>& error) override {
        // Counted apart from the list, because tests clear the list between checks while
        // finishCycle() relies on a number that only grows.
        ++cycles;
        calls.push_back(error ? fmt::format("finished {} {}", error->domain, error->code) : "finished");
    }

    bool showsNow = true;
    std::vector<std::string> calls;
    std::vector<bool> profileFlags;
    int cycles = 0;
};

/// Answers at once, as a user who knows what to press.
class ScriptedWindows final : public UpdateUserDriver {
public:
    void showUpdateFound(const ReleaseOffer& offer, std::function<void(UpdateChoice)> reply) override {
        shown.push_back("found " + offer.version);
        // The reply runs inside this call, so the updater must cope with an answer that arrives
        // before the window call has returned.
        reply(choice);
    }
    void showDownloadProgress(std::uint64_t received, std::uint64_t total, std::function<void()>) override {
        // Progress comes in an unpredictable number of steps, so a run of them is written down
        // once. back() needs an entry to look at, which the found window has left by then.
        if (shown.back() != "downloading")
            shown.emplace_back("downloading");
        EXPECT_LE(received, total);
    }
    void showInstalling() override { shown.emplace_back("installing"); }
    void showReadyToRelaunch(const ReleaseOffer& offer, std::function<void(bool)> reply) override {
        shown.push_back("ready " + offer.version);
        // Always declines the relaunch, so the updater goes on running on top of the bundle it has
        // just replaced.
        reply(false);
    }
    void showUpToDate(std::function<void()> dismissed) override {
        shown.emplace_back("up to date");
        dismissed();
    }
    void showError(UpdateStage, const UpdateError& error, std::function<void()> dismissed) override {
        // The code alone is kept; the refused cases compare it as text, such as "error 4000".
        shown.push_back(fmt::format("error {}", error.code));
        dismissed();
    }
    void dismiss() override {}

    UpdateChoice choice = UpdateChoice::install;
    std::vector<std::string> shown;
};

// A fresh signing pair for each object, so two of them never match: a release signed with a second
// one fails against the fixture's public key.
struct Keys {
    Keys() { crypto_sign_keypair(publicKey, secretKey); }
    unsigned char publicKey[crypto_sign_PUBLICKEYBYTES];
    unsigned char secretKey[crypto_sign_SECRETKEYBYTES];
};

// Lower-case, two digits to a byte, so a byte of 10 becomes 0a and the 32 bytes give 64
// characters.
std::string sha256Hex(std::string_view bytes) {
    unsigned char digest[crypto_hash_sha256_BYTES];
    crypto_hash_sha256(digest, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    std::string hex;
    for (const unsigned char byte : digest)
        hex += fmt::format("{:02x}", byte);
    return hex;
}

/// What docs/releasing.md says a release's signature covers.
std::string signatureOf(const Keys& keys, const std::string& version, const std::string& build,
                        std::string_view archive) {
    // The line breaks keep the fields apart. Without them, version 1.1.0 with build 101 would sign
    // the same text as version 1.1.01 with build 01.
    const std::string message = "lumaquintrel-update\n" + version + "\n" + build + "\n" + sha256Hex(archive) + "\n";
    unsigned char signature[crypto_sign_BYTES];
    // The length may go unreported, since a detached signature has a fixed size. It is raw bytes
    // that can contain zeros, so it is passed on with its size and not as a C string.
    crypto_sign_detached(signature, nullptr, reinterpret_cast<const unsigned char*>(message.data()), message.size(),
                         keys.secretKey);
    return encodeBase64({reinterpret_cast<const char*>(signature), sizeof signature});
}

// Lists one level only, and sorts because a directory iterator promises no order. Beside the
// bundle it reveals any working folder or backup left behind.
std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::ranges::sort(names);
    return names;
}

/// A bundle as tar packs it, gzip-compressed, whose marker says its version.
std::string releaseArchive(const std::string& version) {
    const TemporaryFolder folder;
    folder.write("Lumaquintrel.app/bin/lumaquintrel", "program " + version);
    folder.write("Lumaquintrel.app/Resources/marker", version);
    // As `cmake --install --prefix` leaves it where the release is staged.
    folder.write("Lumaquintrel.app/install-manifest", "prefix /tmp/stage\n");
    // -C makes the packed paths begin at Lumaquintrel.app. The archive is written next to that
    // folder, not in it, so tar does not pack its own output.
    const auto command =
        "tar -czf " + (folder / "release.tar.gz").string() + " -C " + folder.path().string() + " Lumaquintrel.app";
    if (std::system(command.c_str()) != 0)
        throw std::runtime_error("tar failed");
    // The bytes are read before the temporary folder is destroyed on return.
    return contentsOf(folder / "release.tar.gz");
}

// The defaults describe a good release, one build above the installed 100, so a test names just
// the field it spoils. The marker in the default archive says 1.1.0 whatever version and build
// say. Each default archive is packed anew by tar.
struct Release {
    std::string version = "1.1.0";
    std::string build = "101";
    std::string archive = releaseArchive("1.1.0");
    const Keys* signer = nullptr;            ///< The fixture's own, unless another is named.
    std::optional<std::string> signedBuild;  ///< When the signature was made for another build than the feed says.
    // Where the server stops sending. The feed still gives the length and signature of the whole
    // archive.
    std::optional<std::size_t> cutAfter;
};

class ReleaseUpdaterTest : public testing::Test {
protected:
    // One application serves all tests of this fixture. The transport test at the end stands
    // outside it and starts the application itself.
    static void SetUpTestSuite() { startTestApplication(); }

    ReleaseUpdaterTest() {
        home.write("lib/Lumaquintrel.app/bin/lumaquintrel", "program 1.0.0");
        home.write("lib/Lumaquintrel.app/Resources/marker", "1.0.0");
        home.write("lib/Lumaquintrel.app/install-manifest", installedManifest());
    }

    // Differs from the prefix packed in the release archive, so a test can tell which of the two
    // manifests an update left behind.
    [[nodiscard]] std::string installedManifest() const { return "prefix " + home.path().string() + "\n"; }

    [[nodiscard]] UpdaterSettings settings() const {
        UpdaterSettings settings;
        settings.feedAddress = server.address("/feed");
        // Raw key bytes can contain zeros, so the length is given with them.
        settings.publicKey.assign(reinterpret_cast<const char*>(keys.publicKey), sizeof keys.publicKey);
        settings.bundle = home / "lib" / "Lumaquintrel.app";
        settings.stateFile = home / "state" / "updater.json";
        settings.version = "1.0.0";
        // An offer has to be above this: the default release with 101 is new, 100 is nothing new,
        // and 99 is older.
        settings.build = 100;
        return settings;
    }

    // Replaces the updater of an earlier call, whose reference is dead from then on; this is why
    // some tests keep the first one in a block. The windows start afresh with each launch, while
    // the delegate's and the server's records carry on.
    ReleaseUpdater& launch(UpdaterSettings settings) {
        auto windows = std::make_unique<ScriptedWindows>();
        // The plain pointer is taken before ownership moves into the updater below. It is good
        // until the next launch.
        this->windows = windows.get();
        updater = std::make_unique<ReleaseUpdater>(
            ReleaseUpdater::Collaborators{scheduler, delegate, std::make_shared<QtUpdateTransport>(),
                                          std::move(windows), [this] { ++relaunches; },
                                          [] {
                                              // Fixed values, so that a test can recognize the
                                              // system profile in a query.
                                              return FeedParameters{{"osName", "Linux"}, {"cpuCount", "8"}};
                                          },
                                          []() -> const ReleaseFiles& { return releaseFiles; }},
            std::move(settings));
        return *updater;
    }

    ReleaseUpdater& launch() { return launch(settings()); }

    // Serves the feed and the archive under the same two addresses each time, so a later call
    // replaces the earlier release. The signature covers the real archive and, unless signedBuild
    // says otherwise, the build in the feed, so an unusual archive still arrives properly signed.
    void publish(const Release& release) {
        const nlohmann::json feed = {
            {"release",
             {{"version", release.version},
              {"build", release.build},
              {"url", server.address("/archive.tar.gz")},
              {"length", release.archive.size()},
              {"signature", signatureOf(release.signer ? *release.signer : keys, release.version,
                                        release.signedBuild.value_or(release.build), release.archive)},
              {"notes", "Better."}}}};
        server.serve("/feed", {200, feed.dump(), std::nullopt, {}});
        server.serve("/archive.tar.gz", {200, release.archive, release.cutAfter, {}});
    }

    /// Until the cycle under way has ended, and its working folder is gone.
    void finishCycle() {
        // Taken on entry, so call this after starting a check and before anything lets it end. A
        // cycle that had already finished would be part of this number, and the wait would be for
        // another one.
        const int before = delegate.cycles;
        ASSERT_TRUE(scheduler.advanceUntil([&] { return delegate.cycles > before; }));
        // The delegate hears of the end before everything queued has run. Without this, a test
        // that lists folders next could still find the working folder.
        scheduler.runPending();
    }

    [[nodiscard]] std::string marker() const { return contentsOf(home / "lib" / "Lumaquintrel.app/Resources/marker"); }

    Keys keys;
    TemporaryFolder home;
    LoopbackHttpServer server;
    VirtualScheduler scheduler;
    RecordingDelegate delegate;
    ScriptedWindows* windows = nullptr;
    int relaunches = 0;
    // Declared last and so destroyed first, while the scheduler, delegate and server that it works
    // with still exist.
    std::unique_ptr<ReleaseUpdater> updater;
};

TEST_F(ReleaseUpdaterTest, NothingLeavesBeforeStartOrWithoutAFeedAndKey) {
    // A good release is on offer, so a request made by mistake would show up in the records and
    // not simply fail.
    publish({});
    {
        auto& unstarted = launch();
        EXPECT_FALSE(unstarted.canCheckForUpdates());
        unstarted.checkForUpdates();
        unstarted.checkForUpdateInformation();
        // Long enough for two daily checks to fall due.
        scheduler.advance(48h);
    }
    struct Case {
        const char* why;
        void (*change)(UpdaterSettings&);
    };
    const Case cases[] = {
        {"no feed", [](UpdaterSettings& settings) { settings.feedAddress.clear(); }},
        {"plain HTTP beyond the loopback",
         [](UpdaterSettings& settings) { settings.feedAddress = "http://example.invalid/feed"; }},
        {"no key", [](UpdaterSettings& settings) { settings.publicKey.clear(); }},
    };
    // Each case spoils one setting and then starts the updater properly, so the setting alone must
    // hold it back.
    for (const auto& [why, change] : cases) {
        SCOPED_TRACE(why);
        auto unconfigured = settings();
        change(unconfigured);
        EXPECT_FALSE(unconfigured.isConfigured());
        auto& updater = launch(unconfigured);
        updater.start();
        updater.checkForUpdates();
        scheduler.advance(48h);
        EXPECT_FALSE(updater.canCheckForUpdates());
    }
    // Covers all four updaters at once. They stay silent towards the delegate too: a check that
    // may not run does not report a finished cycle.
    EXPECT_THAT(server.requestLines(), ElementsAre());
    EXPECT_THAT(delegate.calls, ElementsAre());
}

TEST_F(ReleaseUpdaterTest, TheQueryCarriesTheUpdatersParametersThenTheDelegates) {
    // The same build as the installed one, so the check ends without an offer and shows no window.
    publish({.build = "100"});
    auto& updater = launch();
    updater.start();
    updater.checkForUpdateInformation();
    finishCycle();

    ASSERT_THAT(server.requestLines(), ElementsAre(HasSubstr("GET /feed?")));
    // Order counts here. No profile was switched on, so the delegate's parameters follow directly
    // after the updater's own two.
    EXPECT_THAT(queryItemsOf(server.requestLines()[0]),
                ElementsAreArray(Query{{"appVersion", "1.0.0"}, {"appBuild", "100"}, {"lqA", "1"}, {"lqB", "x y"}}));
    EXPECT_THAT(delegate.calls, ElementsAre("appcastLoaded", "finished"));
    EXPECT_THAT(windows->shown, ElementsAre());
    EXPECT_EQ(updater.lastCheckDate(), scheduler.wallTime());
}

TEST_F(ReleaseUpdaterTest, ChecksDailyAndSendsTheSystemProfileWeekly) {
    publish({.build = "100"});
    {
        auto& updater = launch();
        updater.setSendsSystemProfile(true);
        updater.start();
        // The first check falls within these five minutes; each day after it brings one more,
        // which makes nine.
        scheduler.advance(5min);
        for (int day = 1; day <= 8; ++day)
            scheduler.advance(24h);
    }
    // The profile goes with the first check and next with the eighth, seven days later, which is
    // why lines[7] has it again and lines[1] does not.
    EXPECT_THAT(delegate.profileFlags, ElementsAre(true, false, false, false, false, false, false, true, false));
    const auto lines = server.requestLines();
    ASSERT_EQ(lines.size(), 9U);
    EXPECT_THAT(queryItemsOf(lines[0]), ElementsAreArray(Query{{"appVersion", "1.0.0"},
                                                               {"appBuild", "100"},
                                                               {"osName", "Linux"},
                                                               {"cpuCount", "8"},
                                                               {"lqA", "1"},
                                                               {"lqB", "x y"}}));
    EXPECT_THAT(lines[1], Not(HasSubstr("osName")));
    EXPECT_THAT(lines[7], HasSubstr("osName"));

    // The next launch keeps the day's rhythm rather than checking a few minutes after it starts.
    const WallTime lastCheck = scheduler.wallTime();
    scheduler.advance(2h);
    auto& relaunched = launch();
    // The new updater reads the time from the state file, where it is kept in whole seconds, hence
    // the rounding down.
    EXPECT_EQ(relaunched.lastCheckDate(), std::chrono::floor<std::chrono::seconds>(lastCheck));
    relaunched.start();
    // With the two hours before the launch, this makes 23 hours since the last check, so nothing
    // is due. One more hour completes the day and brings the tenth request.
    scheduler.advance(21h);
    EXPECT_EQ(server.requestLines().size(), 9U);
    scheduler.advance(1h);
    EXPECT_EQ(server.requestLines().size(), 10U);
}

TEST_F(ReleaseUpdaterTest, AGoodUpdateReplacesTheBundle) {
    publish({});
    auto& updater = launch();
    updater.start();
    updater.checkForUpdates();
    // A check is under way from here, and a second one may not begin until it has ended.
    EXPECT_FALSE(updater.canCheckForUpdates());
    finishCycle();

    EXPECT_EQ(marker(), "1.1.0");
    EXPECT_EQ(contentsOf(home / "lib/Lumaquintrel.app/bin/lumaquintrel"), "program 1.1.0");
    // Neither a working folder nor the replaced bundle stays beside the new one.
    EXPECT_THAT(namesIn(home / "lib"), ElementsAre("Lumaquintrel.app"));
    // The found window answers install by default, which is what carries the cycle through to the
    // last step.
    EXPECT_THAT(windows->shown, ElementsAre("found 1.1.0", "downloading", "installing", "ready 1.1.0"));
    EXPECT_THAT(delegate.calls, ElementsAre("appcastLoaded", "willShowUpdate(true)", "userAttendedUpdate",
                                            "updatePresentationWillEnd", "finished"));
    EXPECT_TRUE(updater.canCheckForUpdates());
    EXPECT_EQ(relaunches, 0);
    // Uninstall removes what this computer's install put where, not what the release machine's staging did.
    EXPECT_EQ(contentsOf(home / "lib/Lumaquintrel.app/install-manifest"), installedManifest());

    // Not relaunched yet, the installed build is the new one: the same offer is not installed again.
    windows->shown.clear();
    // The same updater object is used, though its settings still say build 100. It has to go by
    // what it has installed since, or it would offer 101 again.
    updater.checkForUpdates();
    finishCycle();
    EXPECT_THAT(windows->shown, ElementsAre("up to date"));
    // The delegate's parameters are in this query as well, so only the two that changed are asked
    // for.
    EXPECT_THAT(queryItemsOf(server.requestLines().back()),
                IsSupersetOf(Query{{"appVersion", "1.1.0"}, {"appBuild", "101"}}));
}

TEST_F(ReleaseUpdaterTest, ARefusedUpdateLeavesTheInstalledBundle) {
    const Keys stranger;
    // Used for its size alone. Each Release packs its own archive, and half of this size is well
    // short of any of them.
    const std::string archive = releaseArchive("1.1.0");
    // Put together entry by entry, because packing a real folder would not yield such a name. Of
    // the two steps up, the first cancels Lumaquintrel.app and the second leaves the folder being
    // unpacked into. publish() signs this archive correctly, so the refusal has to come from the
    // path.
    const std::string leaving = TarArchive()
                                    .folder("Lumaquintrel.app/")
                                    .file("Lumaquintrel.app/bin/lumaquintrel", "program", 0755)
                                    .folder("Lumaquintrel.app/Resources/")
                                    .file("Lumaquintrel.app/../../evil", "x")
                                    .bytes();
    struct Case {
        const char* why;
        Release release;
        UpdaterErrorCode code;
        // Kept apart from the code because they can disagree: for an older release the delegate
        // hears olderRelease, while the user just reads that all is up to date.
        const char* shown;
    };
    // For the wrong build, the feed says 102 while the signature was made over 101, so the signed
    // text no longer matches. Build 99 is correctly signed and refused for being below 100.
    const Case cases[] = {
        {"signed by another key", {.signer = &stranger}, UpdaterErrorCode::signatureInvalid, "error 4000"},
        {"signed for another build",
         {.build = "102", .signedBuild = "101"},
         UpdaterErrorCode::signatureInvalid,
         "error 4000"},
        {"older than the installed one", {.build = "99"}, UpdaterErrorCode::olderRelease, "up to date"},
        {"a build number of seven digits", {.build = "1000000"}, UpdaterErrorCode::feedRefused, "error 1002"},
        {"a path that leaves the bundle", {.archive = leaving}, UpdaterErrorCode::archivePathLeaves, "error 4002"},
        {"cut short", {.cutAfter = archive.size() / 2}, UpdaterErrorCode::archiveLength, "error 3000"},
    };
    // One updater goes through all the cases, so each refusal must also leave it able to check
    // again.
    auto& updater = launch();
    updater.start();
    for (const auto& [why, release, code, shown] : cases) {
        SCOPED_TRACE(why);
        publish(release);
        // Both lists are emptied, so that back() below speaks for this case alone.
        windows->shown.clear();
        delegate.calls.clear();
        updater.checkForUpdates();
        finishCycle();

        EXPECT_EQ(delegate.calls.back(), fmt::format("finished Lumaquintrel.Updater {}", static_cast<int>(code)));
        EXPECT_EQ(windows->shown.back(), shown);
        EXPECT_EQ(marker(), "1.0.0");
        EXPECT_EQ(contentsOf(home / "lib/Lumaquintrel.app/bin/lumaquintrel"), "program 1.0.0");
        EXPECT_THAT(namesIn(home / "lib"), ElementsAre("Lumaquintrel.app"));
        // No file named evil and no working folder has appeared next to the install.
        EXPECT_THAT(home.names(), ElementsAre("lib", "state"));
    }
}

TEST_F(ReleaseUpdaterTest, AScheduledFindWaitsForTheUserWhenTheApplicationSaysSo) {
    publish({});
    delegate.showsNow = false;
    auto& updater = launch();
    updater.start();
    // Covers the first scheduled check. The offer is found, but the delegate holds it back, so no
    // window opens and the cycle still ends without an error.
    scheduler.advance(5min);
    EXPECT_THAT(windows->shown, ElementsAre());
    EXPECT_THAT(delegate.calls,
                ElementsAre("appcastLoaded", "showsScheduledUpdateNow(true)", "willShowUpdate(false)", "finished"));

    // The user asks, sees it, and skips it; the next scheduled check passes it by.
    windows->choice = UpdateChoice::skip;
    delegate.calls.clear();
    // showsNow is still false, yet the window opens: the delegate is not consulted when the user
    // asks.
    updater.checkForUpdates();
    finishCycle();
    EXPECT_THAT(windows->shown, ElementsAre("found 1.1.0"));
    EXPECT_THAT(delegate.calls, ElementsAre("appcastLoaded", "willShowUpdate(true)", "userAttendedUpdate",
                                            "updatePresentationWillEnd", "finished"));

    // The delegate would now allow a window, so the silence of the next scheduled check can come
    // only from the skipped version.
    delegate.showsNow = true;
    delegate.calls.clear();
    scheduler.advance(24h);
    EXPECT_THAT(delegate.calls, ElementsAre("appcastLoaded", "finished"));
    EXPECT_EQ(marker(), "1.0.0");
}

TEST_F(ReleaseUpdaterTest, OnlyABundleThatAnInstallPutInPlaceIsReplaced) {
    struct Case {
        // Says which case a failure belongs to.
        const char* why;
        void (*change)(const TemporaryFolder& home);
    };
    const Case cases[] = {
        {"a build tree", [](const TemporaryFolder& home) { home.write("lib/CMakeCache.txt", ""); }},
        {"a copy without the install's manifest",
         [](const TemporaryFolder& home) { fs::remove(home / "lib/Lumaquintrel.app/install-manifest"); }},
    };
    publish({});
    for (const auto& [why, change] : cases) {
        SCOPED_TRACE(why);
        // Every case begins with a complete install in a folder of its own, and then one thing is
        // changed, so the cases do not affect each other.
        const TemporaryFolder other;
        other.write("lib/Lumaquintrel.app/bin/lumaquintrel", "program 1.0.0");
        other.write("lib/Lumaquintrel.app/Resources/marker", "1.0.0");
        other.write("lib/Lumaquintrel.app/install-manifest", "prefix elsewhere\n");
        change(other);
        auto changed = settings();
        changed.bundle = other / "lib" / "Lumaquintrel.app";
        auto& updater = launch(changed);
        updater.start();
        updater.checkForUpdates();
        finishCycle();
        EXPECT_EQ(delegate.calls.back(), "finished Lumaquintrel.Updater 4004");
        EXPECT_EQ(contentsOf(other / "lib/Lumaquintrel.app/Resources/marker"), "1.0.0");
    }
    // One feed request for each of the two cases and none for the archive: such a bundle is
    // refused before anything is downloaded.
    EXPECT_THAT(server.requestLines(), ElementsAre(HasSubstr("/feed"), HasSubstr("/feed")));
}

TEST(QtUpdateTransport, FetchesOnAThreadOfItsOwnAndHearsOfCancelling) {
    startTestApplication();
    LoopbackHttpServer server;
    server.serve("/archive", {200, std::string(300'000, 'a'), std::nullopt, {}});
    const TemporaryFolder folder;
    QtUpdateTransport transport;

    // The limit equals the size of the body, which is still allowed.
    FetchRequest request{server.address("/archive"), 300'000, folder / "archive"};
    std::uint64_t lastProgress = 0;
    request.progress = [&](std::uint64_t received, std::uint64_t) { lastProgress = received; };
    // This thread waits in get() all the while, so the fetch has to finish without help from the
    // main thread's event loop. The wait also makes lastProgress readable here after the other
    // thread wrote it.
    auto fetched = std::async(std::launch::async, [&] { return transport.fetch(request); }).get();
    EXPECT_EQ(fetched.outcome, FetchResult::Outcome::received);
    EXPECT_EQ(fetched.status, 200);
    EXPECT_EQ(lastProgress, 300'000U);
    EXPECT_EQ(contentsOf(folder / "archive"), std::string(300'000, 'a'));

    // Without a file to write to, the body is collected in memory. 300,000 bytes against a limit
    // of 1,000 give tooLarge.
    FetchRequest tooMuch{server.address("/archive"), 1000};
    EXPECT_EQ(transport.fetch(tooMuch).outcome, FetchResult::Outcome::tooLarge);

    FetchRequest missing{server.address("/elsewhere"), 1000};
    // An error status is an answer from the server, so it is read from status.
    EXPECT_EQ(transport.fetch(missing).status, 404);

    // A redirect is followed only to an address that the updater would have asked itself.
    server.serve("/moved", {302, {}, std::nullopt, server.address("/archive")});
    // The same server by a name that resolves to it, which plain HTTP may not use.
    std::string byName = server.address("/archive");
    byName.replace(byName.find("127.0.0.1"), 9, "localhost");
    server.serve("/away", {302, {}, std::nullopt, byName});
    FetchRequest moved{server.address("/moved"), 300'000};
    EXPECT_EQ(transport.fetch(moved).body.size(), 300'000U);
    FetchRequest away{server.address("/away"), 300'000};
    const auto before = server.requestLines().size();
    EXPECT_EQ(transport.fetch(away).outcome, FetchResult::Outcome::networkFailed);
    // One more request, the one for /away itself: the redirect was refused before its target was
    // asked.
    EXPECT_EQ(server.requestLines().size(), before + 1);

    // The flag is raised before the fetch begins, so even a request that never got going has to
    // report cancelled.
    FetchRequest cancelled{server.address("/archive"), 300'000};
    *cancelled.isCancelled = true;
    EXPECT_EQ(transport.fetch(cancelled).outcome, FetchResult::Outcome::cancelled);
}

}  // namespace
}  // namespace lq
