/*
 * Loads the equalizer's state once at the start and later writes it back, either at once through
 * commit or from a timer that ends in flush. Both ways meet in write, the one place that clears
 * the unsaved mark and cancels the pending timer. The install methods change memory and the mark
 * only, so their caller must schedule a save or flush as well.
 */
#include "Lumaquintrel/Audio/Curve/SettingsKeeper.h"

#include "AppState/Equalizer/BuiltInPresets.h"
#include "AppState/Rules/Status/StudioNoticeCopy.h"
#include "Lumaquintrel/Audio/AudioControllerError.h"
#include "Platform/Runtime/Overloaded.h"

#include <fmt/core.h>

namespace lq {

SettingsKeeper::SettingsKeeper(Scheduler& scheduler, std::optional<EqualizerStateStore> store,
                               std::function<void()> onMessageChanged)
    : scheduler_(scheduler), store_(std::move(store)), onMessageChanged_(std::move(onMessageChanged)),
      state_(BuiltInPresets::defaultState()) {
    if (store_)
        load(*store_);
}

void SettingsKeeper::load(EqualizerStateStore& store) {
    using Store = EqualizerStateStore;
    // Only Loaded replaces the defaults that the constructor put in state_; the other outcomes run
    // on with them.
    std::visit(Overloaded{
                   [&](const Store::Loaded& loaded) { state_ = loaded.state; },
                   [](const Store::Missing&) {},
                   [&](const Store::Unreadable& file) {
                       noteFailedLoad(StudioNoticeCopy::leftInPlaceDetail(file.reason), file.reason);
                   },
                   [&](const Store::Rejected& file) {
                       setAsideAt_ = file.setAsideAt;
                       noteFailedLoad(StudioNoticeCopy::unreadableDetail(file.reason), file.reason);
                   },
                   [&](const Store::NewerVersion& file) {
                       isSuspended_ = true;
                       noteFailedLoad(std::string(StudioNoticeCopy::newerSettingsDetail),
                                      fmt::format("written by a newer version (schema {})", file.schemaVersion));
                   },
               },
               store.load(scheduler_.wallTime()));
}

void SettingsKeeper::noteFailedLoad(std::string message, std::string reason) {
    recoveryMessage_ = std::move(message);
    failedStage_ = CaptureStageReport{CaptureStage::settingsStore, false, std::move(reason)};
}

void SettingsKeeper::install(EqualizerState state) {
    // Compared before state_ is replaced. A mark once set stays set, so a gain moved from 0 to 3
    // and back before the save still leads to a write.
    isUnsaved_ = isUnsaved_ || state != state_;
    state_ = std::move(state);
}

void SettingsKeeper::installEnabled(bool isOn) {
    isUnsaved_ = isUnsaved_ || state_.enabled != isOn;
    state_.enabled = isOn;
}

void SettingsKeeper::commit(const EqualizerState& state) {
    // Both steps that can throw, validating and writing, come before state_ is touched.
    EqualizerState valid = state.validated();
    write(valid);
    state_ = std::move(valid);
    // The caller publishes the new state, and the end of the message with it.
    errorMessage_.reset();
}

void SettingsKeeper::scheduleSave() {
    pendingSave_ = scheduler_.after(saveDelay, [this] { flush(); });
}

void SettingsKeeper::flush() {
    if (!isUnsaved_)
        return;
    try {
        write(state_);
        setErrorMessage(std::nullopt);
    } catch (const std::exception& error) {
        setErrorMessage(StudioNoticeCopy::notSavedDetail(error.what()));
        // Space comes back and files move without a word, and a kill before the next edit would lose this one.
        if (store_)
            pendingSave_ = scheduler_.after(retryDelay, [this] { flush(); });
    }
}

void SettingsKeeper::write(const EqualizerState& state) {
    // A commit passes this on to its caller, while flush turns it into the error message and,
    // having no store, sets no retry.
    if (!store_)
        throw AudioControllerError::persistenceUnavailable();
    // While suspended the file is left alone, yet the write counts as done: the mark is cleared
    // and no error or retry follows.
    if (!isSuspended_) {
        try {
            if (auto setAsideAt = store_->save(state, scheduler_.wallTime()))
                noteChangedOutside(std::move(*setAsideAt), true);
        } catch (const EqualizerStateStore::SetAsideError& error) {
            // The other file has been moved although the save failed, so its place is reported
            // first. Throwing again skips the lines below, and the state stays unsaved.
            noteChangedOutside(error.setAsideAt(), false);
            throw;
        }
    }
    isUnsaved_ = false;
    pendingSave_.cancel();
}

void SettingsKeeper::noteChangedOutside(std::filesystem::path setAsideAt, bool isReplaced) {
    recoveryMessage_.reset();
    changedOutsideMessage_ = StudioNoticeCopy::changedOutsideDetail(setAsideAt.filename().string(), isReplaced);
    setAsideAt_ = std::move(setAsideAt);
    onMessageChanged_();
}

void SettingsKeeper::setErrorMessage(std::optional<std::string> message) {
    // A save that fails every 5 seconds with the same text notifies only the first time.
    if (message == errorMessage_)
        return;
    errorMessage_ = std::move(message);
    onMessageChanged_();
}

}  // namespace lq
