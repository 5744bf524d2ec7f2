#pragma once

#include "AppState/Equalizer/Files/EqualizerStateStore.h"
#include "CaptureEvents/CaptureStage.h"
#include "Platform/Runtime/Scheduler.h"

#include <functional>
#include <optional>

namespace lq {

/// Holds the equalizer's state and keeps the settings file up to date with it.
class SettingsKeeper {
public:
    static constexpr Duration saveDelay = 500ms;
    /// How long a save that failed waits before it is tried again by itself.
    static constexpr Duration retryDelay = 5s;

    /// Loads the file. `onMessageChanged` is told when `errorMessage` or `recoveryMessage` changes after that.
    SettingsKeeper(Scheduler& scheduler, std::optional<EqualizerStateStore> store,
                   std::function<void()> onMessageChanged);

    [[nodiscard]] const EqualizerState& state() const { return state_; }

    /// Takes the state in memory only, until `scheduleSave` or `flush`.
    void install(EqualizerState state);
    /// The same for a state that differs only in whether the equalizer is on: the shortcut's switch copies and
    /// compares none of the presets.
    void installEnabled(bool isOn);
    /// Writes the state and then takes it. Throws, and then keeps the old one.
    void commit(const EqualizerState& state);
    void scheduleSave();
    /// Writes what is unsaved now. A failure becomes the error message, and the write is tried again after `retryDelay`
    /// and with every later save until one succeeds.
    void flush();

    /// A newer version's file is in the way, so changes last for this run only.
    [[nodiscard]] bool isSuspended() const { return isSuspended_; }

    /// Shows until the next save that succeeds.
    void setErrorMessage(std::optional<std::string> message);
    [[nodiscard]] const std::optional<std::string>& errorMessage() const { return errorMessage_; }
    /// Why this run began without the user's settings.
    [[nodiscard]] const std::optional<std::string>& recoveryMessage() const { return recoveryMessage_; }
    /// Where the file that another program put in the settings' place went. It takes the place of `recoveryMessage`,
    /// since "Show Saved Settings" then shows that file.
    [[nodiscard]] const std::optional<std::string>& changedOutsideMessage() const { return changedOutsideMessage_; }
    [[nodiscard]] const std::optional<std::filesystem::path>& quarantinedStateURL() const { return setAsideAt_; }
    /// The same for a diagnostics report.
    [[nodiscard]] const std::optional<CaptureStageReport>& failedStage() const { return failedStage_; }

private:
    void load(EqualizerStateStore& store);
    void noteFailedLoad(std::string message, std::string reason);
    void write(const EqualizerState& state);
    void noteChangedOutside(std::filesystem::path setAsideAt, bool isReplaced);

    Scheduler& scheduler_;
    std::optional<EqualizerStateStore> store_;
    std::function<void()> onMessageChanged_;

    EqualizerState state_;
    bool isUnsaved_ = false;
    bool isSuspended_ = false;
    Timer pendingSave_;

    std::optional<std::string> errorMessage_;
    std::optional<std::string> recoveryMessage_;
    std::optional<std::string> changedOutsideMessage_;
    std::optional<std::filesystem::path> setAsideAt_;
    std::optional<CaptureStageReport> failedStage_;
};

}  // namespace lq
