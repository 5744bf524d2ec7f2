#pragma once

#include "AppState/Rules/Welcome/WelcomeLaunch.h"
#include "AppState/Usage/Consent/UsageAnswers.h"
#include "Platform/Runtime/Signal.h"

#include <optional>

namespace lq {

class AudioSystem;
class CapturePipeline;
class Preferences;
class SoundStatus;
struct DesktopServices;
struct PreviewRun;

/// Why the agreement is shown.
enum class LicensePage { firstRun, changed };

/// Leads from the launch to sound: by way of the agreement and the welcome where they are due, else at once. It also
/// puts up the usage question, which shares their sheet. Main thread.
class WelcomeCoordinator {
public:
    /// It starts the sound through `status`, reads whether it runs from `pipeline`, and records in `preview` what
    /// the preview run does not do. All must outlive it.
    WelcomeCoordinator(SoundStatus& status, const CapturePipeline& pipeline, PreviewRun& preview,
                       const DesktopServices& desktop, AudioSystem& system, Preferences& preferences)
        : status_(status), pipeline_(pipeline), preview_(preview), desktop_(desktop), system_(system),
          preferences_(preferences) {}

    Signal<> changed;
    /// The Studio is to be shown, because it has something to ask.
    Signal<> studioNeeded;
    Signal<> quitRequested;
    /// When the user agrees; not at a launch that finds the agreement accepted.
    Signal<> onLicenseAccepted;
    Signal<UsageAnswer> onUsageAnswer;

    /// For the application to fill in. While either is empty the usage question is not asked.
    std::function<bool()> usageAskIsDue;
    std::function<bool()> isStudioFreeForSheet;  ///< It is on screen, and shows no sheet.

    /// Holds the welcome sheet's lock at this many seconds, for a preview.
    std::optional<double> frozenLockSeconds;

    /// Once, in place of `SoundStatus::start`.
    void launch();
    [[nodiscard]] bool isLicenseAccepted() const;

    /// The sheet shows the usage question if that is up, else the agreement if there is a page, else the welcome.
    [[nodiscard]] bool isWelcomePresented() const { return isWelcomePresented_; }
    [[nodiscard]] bool isUsageAskUp() const { return isUsageAskUp_; }
    [[nodiscard]] std::optional<LicensePage> licensePage() const { return licensePage_; }

    void agree();
    void quitFromAgreement();
    void continueWelcome();
    /// What the sheet showed stays until it has gone, so that nothing else flashes up in it.
    void sheetDismissed();

    void showUsageAskIfDue();
    /// From now on the usage question is considered whenever `windowBecameKey` is called.
    void observeWindowKey() { observesWindowKey_ = true; }
    void windowBecameKey();
    void usageAnswered(UsageAnswer answer);

    void openSystemAudioSettings();

private:
    void askThenStart();
    void noteRefusal();
    void setPresented(bool isPresented);

    SoundStatus& status_;
    const CapturePipeline& pipeline_;
    PreviewRun& preview_;
    const DesktopServices& desktop_;
    AudioSystem& system_;
    Preferences& preferences_;
    WelcomeLaunch launch_ = WelcomeLaunch::welcome;
    bool isWelcomePresented_ = false;
    bool isUsageAskUp_ = false;
    std::optional<LicensePage> licensePage_;
    bool observesWindowKey_ = false;
};

}  // namespace lq
