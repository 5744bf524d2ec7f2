// The one place that chooses how the system's services are answered.

#include "AppState/Uninstall/UninstallCommandLine.h"
#include "Lumaquintrel/App/AppLifecycle.h"
#include "Lumaquintrel/App/LoadedWindows.h"
#include "Lumaquintrel/App/LumaquintrelApp.h"
#include "Lumaquintrel/App/MakeUpdater.h"
#include "Lumaquintrel/App/PerformanceTest.h"
#include "Lumaquintrel/App/SingleInstance.h"
#include "Lumaquintrel/Services/Uninstall/UninstallHelper.h"
#include "Platform/Audio/PipeWire/PipeWireAudioSystem.h"
#include "Platform/Crash/CrashHandler.h"
#include "Platform/Crash/CrashReportFile.h"
#include "Platform/Crash/HangWatchdog.h"
#include "Platform/Desktop/AutostartLoginItem.h"
#include "Platform/Desktop/Qt/BusDesktopSettings.h"
#include "Platform/Desktop/Qt/DesktopApplication.h"
#include "Platform/Desktop/Qt/DesktopWorkspace.h"
#include "Platform/Desktop/Qt/LogindSleepMonitor.h"
#include "Platform/Desktop/Qt/MakeHotkeyService.h"
#include "Platform/Desktop/Qt/QuickRenderer.h"
#include "Platform/Desktop/Qt/SystemTray.h"
#include "Platform/Runtime/ApplicationIdentity.h"
#include "Platform/Runtime/CodePages.h"
#include "Platform/Runtime/EventLoop.h"
#include "Platform/Runtime/FreedMemory.h"
#include "Platform/Runtime/Log.h"
#include "Platform/Storage/Bundle.h"
#include "Platform/Storage/FileError.h"
#include "Platform/Storage/FilePreferences.h"

#include <QAbstractEventDispatcher>

#include <algorithm>

#ifdef LUMAQUINTREL_LOOPBACK_FEED
#include "Platform/Storage/Base64.h"
#include "Platform/Update/ReleaseFeed.h"

#include <cstdlib>
#endif

namespace lq {
namespace {

/// By then the audio path is up and the start's own work, in the background and on the desktop's services, is done.
constexpr Duration startingTime = 10s;

/// Without a home there is nowhere to keep a report, and nothing is reported.
std::filesystem::path installCrashReports(const MainImage& image) {
    try {
        std::filesystem::path folder = CrashReportFile::reportsFolder();
        installCrashHandler(folder, image);
        return folder;
    } catch (const FileError& error) {
        Logger("app").error("crash reports: {}", error.what());
        return {};
    }
}

#ifdef LUMAQUINTREL_LOOPBACK_FEED
/// The program that the tests build beside the product and never install. A test must see the whole program ask a feed
/// of its own and install what it offers, while the product takes its feed and key from the build alone, so that
/// nothing at run time can send its updates elsewhere. This program alone reads them from LUMAQUINTREL_TEST_FEED_URL
/// (plain HTTP on the loopback address, or there are no updates) and LUMAQUINTREL_TEST_PUBLIC_KEY (base64), and checks
/// every second, where the product waits minutes and then a day.
UpdaterSettings withTheTestsFeed(UpdaterSettings settings) {
    const char* const address = std::getenv("LUMAQUINTREL_TEST_FEED_URL");
    const char* const key = std::getenv("LUMAQUINTREL_TEST_PUBLIC_KEY");
    settings.feedAddress = address ? address : "";
    settings.publicKey = decodeBase64(key ? key : "").value_or(std::string());
    if (!settings.feedAddress.starts_with("http://") || !isAllowedUpdateAddress(settings.feedAddress)) {
        Logger("app").error("updates: the feed \"{}\" is refused, it is not on the loopback address",
                            settings.feedAddress);
        settings.feedAddress.clear();
    }
    settings.firstCheckDelay = 1s;
    settings.checkInterval = 1s;
    return settings;
}
#endif

/// None for a build that has nowhere to look for updates or no key to trust them by: then nothing is ever asked. The
/// updater's HTTPS and windows are loaded as they are first needed.
UpdateController::MakeUpdater updaterOfThisBuild(EventLoop& loop, AppLifecycle& lifecycle) {
    UpdaterSettings settings = UpdaterSettings::ofThisBuild();
#ifdef LUMAQUINTREL_LOOPBACK_FEED
    settings = withTheTestsFeed(std::move(settings));
#endif
    if (!settings.isConfigured())
        return {};
    return [&loop, &lifecycle, settings = std::move(settings)](UpdaterDelegate& delegate) {
        return makeUpdater(
            loop, delegate, settings, [&lifecycle] { lifecycle.terminate(); }, std::make_shared<LoadedTransport>(),
            std::make_unique<LoadedUpdateWindows>(settings.version));
    };
}

int runApplication(int argumentCount, char** arguments) {
    keepLargeBlocksApart();
    shareTwoHeaps();
    // Before the toolkit, which may take arguments of its own out of the list.
    const bool isStartedAtLogin =
        std::find(arguments + 1, arguments + argumentCount, LoginItem::startArgument) != arguments + argumentCount;
    EventLoop loop;
    std::optional<SingleInstance> instance = SingleInstance::claim(loop);
    if (!instance)
        return EXIT_SUCCESS;

    const MainImage image = MainImage::current(std::to_string(Bundle::buildNumber()));
    const std::filesystem::path reportsFolder = installCrashReports(image);
    const auto toolkit = makeDesktopApplication(argumentCount, arguments);
    QuickRenderer::beginChoosing(Bundle::executable());
    AppLifecycle lifecycle(loop);

    // The main thread works from the moment the toolkit's loop wakes until it is about to wait again.
    HangWatchdog hangs(loop, image);
    const QObject hangWatch;
    QAbstractEventDispatcher* const dispatcher = QAbstractEventDispatcher::instance();
    QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, &hangWatch, [&] { hangs.workBegan(); });
    QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, &hangWatch, [&] { hangs.workEnded(); });
    const Subscription laterLaunches = instance->onLaterLaunch([&] { lifecycle.reopenRequested(); });

    FilePreferences preferences(FilePreferences::defaultPath(applicationIdentifier), &loop);
    const auto audio = makePipeWireAudioSystem(loop);
    LogindSleepMonitor sleep;
    BusDesktopSettings desktopSettings;
    DesktopWorkspace workspace;
    const auto hotkeys = makeHotkeyService();
    SystemTray tray;

    LumaquintrelApp app({
        .scheduler = loop,
        .lifecycle = lifecycle,
        .preferences = preferences,
        .audio = *audio,
        .sleep = sleep,
        .desktopSettings = desktopSettings,
        .workspace = workspace,
        .hotkeys = *hotkeys,
        .tray = tray,
        .loginItem = std::make_shared<AutostartLoginItem>(Bundle::executable()),
        .makeStudio = [](const StudioServices& services) { return std::make_unique<LoadedStudio>(services); },
        .makeUpdater = updaterOfThisBuild(loop, lifecycle),
        .crashSources = {.reportsFolder = reportsFolder, .image = image, .diagnostics = &hangs},
        .isStartedAtLogin = isStartedAtLogin,
    });
    // What only the start ran goes back to the system, unless a window came first: its own closing gives back what it
    // ran, and keeps what the program runs without it.
    const Timer started = loop.after(startingTime, [] {
        if (areWindowsLoaded())
            return;
        Logger("app").info("launch: gave back {:.1f} MB of the start's code",
                           static_cast<double>(returnStartingCode()) / 1e6);
    });
    return lifecycle.run();
}

int runPerformanceTest(int argumentCount, char** arguments, const PerformanceTest::Options& options) {
    EventLoop loop;
    const QCoreApplication toolkit(argumentCount, arguments);
    AppLifecycle lifecycle(loop);
    FilePreferences preferences(FilePreferences::defaultPath(applicationIdentifier));
    const auto audio = makePipeWireAudioSystem(loop);

    PerformanceTest test(loop, *audio, preferences, options, [&] { lifecycle.terminate(); });
    lifecycle.run();
    return test.exitStatus();
}

}  // namespace

int LumaquintrelApp::main(int argumentCount, char** arguments) {
    const std::vector<std::string> commandLine(arguments, arguments + argumentCount);
    setLogSink(writeToSystemLog);
    try {
        if (!PerformanceTest::isRequested(commandLine))
            return runApplication(argumentCount, arguments);
        const auto options = PerformanceTest::Options::parse(commandLine);
        return options ? runPerformanceTest(argumentCount, arguments, *options) : PerformanceTest::refused;
    } catch (const std::runtime_error& error) {
        Logger("app").error("launch failed: {}", error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace lq

int main(int argumentCount, char** arguments) {
    // The uninstall helper is decided before anything of the application exists.
    const std::vector<std::string> commandLine(arguments, arguments + argumentCount);
    if (lq::QuickRenderer::isDescriptionRequested(commandLine))
        return lq::QuickRenderer::describeOpenGL(argumentCount, arguments);
    if (const auto parent = lq::uninstallHelperParentID(commandLine))
        lq::runUninstallHelper(*parent);
    return lq::LumaquintrelApp::main(argumentCount, arguments);
}
