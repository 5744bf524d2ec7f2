#pragma once

#include "AppState/Preferences/HotkeyPreferenceStore.h"
#include "Platform/Desktop/HotkeyService.h"

#include <optional>

namespace lq {

/// The shortcut that works in every app: what is stored, what the desktop holds, and why the two differ. Main thread.
/// Failures are published, never thrown.
class GlobalHotkeyController {
public:
    /// Registers the stored shortcut, or with `registersNow` false leaves that to `registerStored`, for when another
    /// copy of the application may hold it. Both references must outlive it.
    GlobalHotkeyController(HotkeyService& service, Preferences& preferences, bool registersNow = true);
    ~GlobalHotkeyController() { service_.unregisterHotkey(); }

    Signal<> changed;
    Signal<> onPressed;

    [[nodiscard]] const GlobalHotkeyConfiguration& configuration() const { return configuration_; }
    [[nodiscard]] bool isRegistered() const { return isRegistered_; }
    [[nodiscard]] const std::optional<HotkeyFailure>& failure() const { return failure_; }
    [[nodiscard]] bool isSuspended() const { return isSuspended_; }

    /// Registers and stores it. When either fails, the previous shortcut stays.
    void apply(const GlobalHotkeyConfiguration& wanted);

    /// Lets go of the keys while a new shortcut is recorded, until `apply` or `resume`.
    void suspend();
    void resume();

    void registerStored();

private:
    void store(const GlobalHotkeyConfiguration& wanted);
    void fallBack(HotkeyFailure failure);
    void registerHotkey(const GlobalHotkeyConfiguration& wanted,
                        std::function<void(std::optional<HotkeyFailure>)> then);
    void unregisterHotkey();

    HotkeyService& service_;
    HotkeyPreferenceStore store_;
    GlobalHotkeyConfiguration configuration_;
    bool isRegistered_ = false;
    bool isSuspended_ = false;
    std::optional<HotkeyFailure> failure_;
    Subscription presses_;
};

}  // namespace lq
