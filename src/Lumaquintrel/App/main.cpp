// The one place that chooses how the system's services are answered.

#include "AppState/Uninstall/UninstallCommandLine.h"
#include "Lumaquintrel/App/AppLifecycle.h"
#include "Lumaquintrel/App/LumaquintrelApp.h"
#include "Lumaquintrel/App/PerformanceTest.h"
#include "Lumaquintrel/App/SingleInstance.h"
#include "Lumaquintrel/Uninstall/UninstallHelper.h"
#include "Platform/Audio/PipeWire/PipeWireAudioSystem.h"
#include "Platform/Desktop/AutostartLoginItem.h"
#include "Platform/Desktop/Qt/BusDesktopSettings.h"
#include "Platform/Desktop/Qt/DesktopApplication.h"
#include "Platform/Desktop/Qt/DesktopWorkspace.h"
#include "Platform/Desktop/Qt/LogindSleepMonitor.h"
#include "Platform/Desktop/Qt/MakeHotkeyService.h"
#include "Platform/Desktop/Qt/SystemTray.h"
#include "Platform/Runtime/ApplicationIdentity.h"
#include "Platform/Runtime/EventLoop.h"
#include "Platform/Runtime/Log.h"
#include "Platform/Storage/Bundle.h"
#include "Platform/Storage/FilePreferences.h"

namespace lq {
namespace {

int runApplication(int argumentCount, char** arguments) {
    EventLoop loop;
    std::optional<SingleInstance> instance = SingleInstance::claim(loop);
    if (!instance)
        return EXIT_SUCCESS;

    const auto toolkit = makeDesktopApplication(argumentCount, arguments);
    AppLifecycle lifecycle(loop);
    const Subscription laterLaunches = instance->onLaterLaunch([&] { lifecycle.reopenRequested(); });

    FilePreferences preferences(FilePreferences::defaultPath(applicationIdentifier));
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
    if (const auto parent = lq::uninstallHelperParentID(commandLine))
        lq::runUninstallHelper(*parent);
    return lq::LumaquintrelApp::main(argumentCount, arguments);
}
