/*
 * Keeps the shortcut held by the desktop in step with the stored one. A new shortcut passes
 * through unregistering, registering and saving in that order, and only a successful save replaces
 * `configuration_`, which therefore remains the one to return to. Results of a registration arrive
 * in the service's callback, so whatever depends on them belongs in `then`.
 */
#include "Lumaquintrel/Services/GlobalHotkeyController.h"

namespace lq {
namespace {

Hotkey onThisKeyboard(const GlobalHotkeyConfiguration& configuration) {
    // Command becomes Control and Control becomes Super, so Command+Shift+K is registered as
    // Control+Shift+K. The key's raw value must not be empty, as front() needs a character.
    return {.letter = rawValue(configuration.key).front(),
            .control = configuration.usesCommand,
            .alt = configuration.usesOption,
            .shift = configuration.usesShift,
            .super = configuration.usesControl};
}

std::optional<HotkeyFailure> failureOf(HotkeyStatus status, const GlobalHotkeyConfiguration& attempted) {
    const auto code = static_cast<std::int32_t>(status);
    switch (status) {
    case HotkeyStatus::registered: return std::nullopt;
    case HotkeyStatus::taken: return HotkeyFailure{HotkeyFailure::Taken{attempted.displayText()}};
    case HotkeyStatus::unavailable: return HotkeyFailure{HotkeyFailure::Unavailable{code}};
    default: return HotkeyFailure{HotkeyFailure::RegistrationFailed{code}};
    }
}

}  // namespace

GlobalHotkeyController::GlobalHotkeyController(HotkeyService& service, Preferences& preferences, bool registersNow)
    : service_(service), store_{preferences}, configuration_(store_.load()),
      presses_(service.pressed.connect([this] { onPressed(); })) {
    if (registersNow)
        registerStored();
}

void GlobalHotkeyController::apply(const GlobalHotkeyConfiguration& wanted) {
    if (!wanted.hasModifier()) {
        const HotkeyFailure failure{HotkeyFailure::ModifierRequired{}};
        // While suspended the old keys are released, so refusing the new shortcut must register
        // them again. Otherwise they were never let go, and only the failure is published.
        if (std::exchange(isSuspended_, false))
            return fallBack(failure);
        failure_ = failure;
        return changed();
    }

    isSuspended_ = false;
    unregisterHotkey();
    if (!wanted.isEnabled)
        return store(wanted);
    registerHotkey(wanted, [this, wanted](const std::optional<HotkeyFailure>& failure) {
        if (failure)
            fallBack(*failure);
        else
            store(wanted);
    });
}

void GlobalHotkeyController::suspend() {
    isSuspended_ = true;
    unregisterHotkey();
}

void GlobalHotkeyController::resume() {
    if (!std::exchange(isSuspended_, false))
        return;
    registerStored();
    changed();
}

void GlobalHotkeyController::registerStored() {
    if (!configuration_.isEnabled)
        return;
    registerHotkey(configuration_, [this](const std::optional<HotkeyFailure>& failure) {
        // This is the stored shortcut itself, so there is no earlier one to fall back to.
        failure_ = failure;
        changed();
    });
}

void GlobalHotkeyController::store(const GlobalHotkeyConfiguration& wanted) {
    try {
        store_.save(wanted);
    } catch (const std::runtime_error& error) {
        // An enabled shortcut is already registered by now; fallBack releases it before taking the
        // previous one again.
        return fallBack({HotkeyFailure::SaveFailed{error.what()}});
    }
    configuration_ = wanted;
    failure_.reset();
    changed();
}

void GlobalHotkeyController::fallBack(HotkeyFailure failure) {
    // Set before unregisterHotkey, whose `changed` is the only signal when the previous shortcut
    // is disabled.
    failure_ = std::move(failure);
    unregisterHotkey();
    if (configuration_.isEnabled)
        registerHotkey(configuration_, [this](const auto&) { changed(); });
}

void GlobalHotkeyController::registerHotkey(const GlobalHotkeyConfiguration& wanted,
                                            std::function<void(std::optional<HotkeyFailure>)> then) {
    service_.registerHotkey(onThisKeyboard(wanted), [this, wanted, then = std::move(then)](HotkeyStatus status) {
        isRegistered_ = status == HotkeyStatus::registered;
        then(failureOf(status, wanted));
    });
}

void GlobalHotkeyController::unregisterHotkey() {
    service_.unregisterHotkey();
    isRegistered_ = false;
    changed();
}

}  // namespace lq
