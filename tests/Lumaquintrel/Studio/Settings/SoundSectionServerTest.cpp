/*
 * Runs the Sound section's presenter against a real PipeWire server started for the test, with no
 * window and nothing faked between the two. The server and the tone player supply the sound,
 * AudioController processes it, and SoundSectionPresenter turns its status into rows and titles.
 * Copying goes through DesktopWorkspace to Qt's clipboard, where the test reads it back. Progress
 * comes from the event loop, so the test waits on conditions and not for fixed times.
 */
#include "Lumaquintrel/Audio/AudioController.h"
#include "Lumaquintrel/Services/Usage/UsageController.h"
#include "Lumaquintrel/Studio/Settings/Sound/SoundSectionPresenter.h"
#include "Lumaquintrel/Updates/UpdateController.h"
#include "Platform/Audio/PipeWire/PipeWireAudioSystem.h"
#include "Platform/Desktop/Qt/DesktopWorkspace.h"
#include "Platform/Storage/MemoryPreferences.h"
#include "support/Server/PrivateSoundServer.h"
#include "support/Server/TonePlayer.h"

#include <QClipboard>
#include <QGuiApplication>
#include <gmock/gmock.h>

namespace lq {
namespace {

using testing::HasSubstr;

/// The desktop's own clipboard, in a process without a display.
QGuiApplication& application() {
    // QGuiApplication keeps referring to argc and argv for as long as it lives, so they are static
    // and not locals of one call.
    static int argc = 1;
    static char name[] = "SoundSectionServerTest";
    static char* argv[] = {name, nullptr};
    // Made on the first call and shared afterwards, as a process may have only one application
    // object. It is never deleted, so no destructor runs at exit.
    static QGuiApplication* const made = [] {
        // The platform is picked while QGuiApplication is constructed, so the variable has to be
        // set before that.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QGuiApplication(argc, argv);
    }();
    return *made;
}

/// The Sound section over the real controller on the real sound server, with a tone playing through it, and the
/// report copied the way the application copies it.
class SoundSectionOnServer : public testing::Test {
protected:
    SoundSectionOnServer() {
        // The members with initialisers, workspace among them, are already built at this point, so
        // building them must not depend on the application. The controller and the presenter are
        // optionals so that they can be made after it.
        application();
        audio.emplace(loop, *system, preferences, AudioControllerOptions{},
                      DesktopServices{.openLink = nullptr,
                                      .copyText = [this](const std::string& text) { workspace.copyText(text); },
                                      .rendererLine = nullptr,
                                      .crashReportLine = nullptr,
                                      .describeApp = nullptr});
        // EXPECT and not ASSERT, because ASSERT returns from the function, which a constructor
        // does not allow.
        EXPECT_EQ(audio->status().start(), AudioStartResult::started);
        sound.emplace(SettingsSectionServices{*audio, loop, usage, updates});
    }

    [[nodiscard]] QString valueOf(const QString& key) {
        // The cast is to a reference, so a model of another type throws std::bad_cast. A key
        // without a row gives an empty string.
        const auto& rows = dynamic_cast<RowModel<SoundValueItem>&>(*sound->stops()).rows();
        const auto row = std::ranges::find(rows, key, &SoundValueItem::key);
        return row == rows.end() ? QString{} : row->value;
    }

    // The order matters, since members are destroyed in reverse: sound goes before audio, which it
    // refers to, and both go before the system, the preferences and the loop they were given.
    EventLoop loop;
    PrivateSoundServer server{loop};
    TonePlayer player{server, {.frequency = 1000, .amplitude = 0.1}};
    const std::unique_ptr<AudioSystem> system = makePipeWireAudioSystem(loop);
    MemoryPreferences preferences;
    UsageController usage{loop, preferences, {}};
    UpdateController updates{false, nullptr};
    DesktopWorkspace workspace;
    std::optional<AudioController> audio;
    std::optional<SoundSectionPresenter> sound;
};

TEST_F(SoundSectionOnServer, RunDiagnosticsReportsTheLivePathAndCopyReportPutsItOnTheClipboard) {
    server.waitFor("the path", [&] { return valueOf("output") != "Format unavailable"; });
    // The rate is whatever the server runs at, so only the end of the line is fixed.
    EXPECT_THAT(valueOf("output").toStdString(), testing::EndsWith(" kHz · stereo"));
    EXPECT_FALSE(sound->canCopy());

    // A busy machine drops a cycle now and then, which the report is right to fail.
    const Instant giveUp = loop.now() + PrivateSoundServer::patience;
    // Runs at least once and repeats until all stages pass or the time is up; the ASSERT after the
    // loop tells which of the two ended it.
    do {
        ASSERT_TRUE(sound->canRun());
        sound->runDiagnostics();
        // The start has to be seen first. Without this wait, the wait for the end could be met
        // before the run had begun.
        server.waitFor("the run", [&] { return audio->status().isRunningDiagnostics(); });
        EXPECT_EQ(sound->runTitle(), "Running…");
        EXPECT_EQ(valueOf("output"), "Checking…");
        server.waitFor("the report", [&] { return !audio->status().isRunningDiagnostics(); });
        ASSERT_TRUE(audio->status().diagnosticsReport());
    } while (!audio->status().diagnosticsReport()->allStagesPassed() && loop.now() < giveUp);

    const CaptureDiagnosticsReport& report = *audio->status().diagnosticsReport();
    ASSERT_TRUE(report.allStagesPassed()) << report.text("");
    EXPECT_THAT(sound->detail().toStdString(),
                testing::StartsWith("All " + std::to_string(report.stages.size()) + " checks passed today at "));
    EXPECT_EQ(sound->marks().size(), std::ssize(report.stages));
    EXPECT_EQ(valueOf("engine"), "Processing");

    sound->copyReport();
    EXPECT_TRUE(sound->isCopied());
    const std::string copied = QGuiApplication::clipboard()->text().toStdString();
    for (const CaptureStageReport& stage : report.stages)
        EXPECT_THAT(copied, HasSubstr(stage.detail));
    EXPECT_THAT(copied, HasSubstr("Speakers"));
}

}  // namespace
}  // namespace lq
