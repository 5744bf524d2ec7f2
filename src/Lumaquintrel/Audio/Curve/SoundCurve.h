#pragma once

#include "AppState/Equalizer/Display/PresetCurve.h"
#include "AppState/Equalizer/Editing/CurveUndoStack.h"
#include "AppState/Equalizer/Editing/DraftReplacedNotice.h"
#include "AppState/Equalizer/Editing/HoldToHear.h"
#include "AppState/Equalizer/EqualizerState.h"
#include "Lumaquintrel/Audio/AudioControllerSignals.h"

#include <cstdint>
#include <functional>

namespace lq {

class CurveEditor;
class CurveSelection;
class EqualizerProcessor;
class Scheduler;
class SettingsKeeper;
class SoundDevices;
struct Auditions;

/// The curve being edited, the presets, the auditions and the undo history, as the window and the status item see
/// them (curveChanged).
///
/// Main thread. A reference that a getter gives holds until the next operation. Only operations that say so throw;
/// then `what()` is the user's sentence and nothing has changed.
class SoundCurve {
public:
    /// What the curve needs of the status below it: to sum it up again after a change, and whether the notice says
    /// that the equalizer is paused.
    struct StatusHooks {
        std::function<void()> refreshNotice;
        std::function<bool()> isEqualizerPaused;
    };

    /// All references must outlive it.
    SoundCurve(Scheduler& scheduler, SettingsKeeper& settings, CurveSelection& selection, CurveEditor& editor,
               Auditions& auditions, EqualizerProcessor& processor, const SoundDevices& devices,
               AudioControllerSignals& signals, StatusHooks status);

    // The curve being edited.

    [[nodiscard]] const EqualizerState& state() const;
    [[nodiscard]] const EqualizerPreset& selectedPreset() const;
    [[nodiscard]] const std::string& selectedPresetID() const { return selectedPreset().id; }
    [[nodiscard]] EqualizerPresetMode presetMode() const { return selectedPreset().mode; }
    [[nodiscard]] const std::vector<EqualizerBand>& bands() const { return selectedPreset().bands; }
    [[nodiscard]] std::vector<float> bandGains() const { return selectedPreset().bandGains(); }
    [[nodiscard]] float preampDB() const { return selectedPreset().preampDb; }
    [[nodiscard]] bool isAutoGainEnabled() const { return selectedPreset().autoGainComp; }
    [[nodiscard]] bool hasSelectedPreset() const { return findPreset(state().presets, selectedPresetID()) != nullptr; }
    [[nodiscard]] bool isSelectedPresetCustom() const { return !selectedPreset().builtIn; }
    [[nodiscard]] bool isDraftSelected() const { return selectedPreset().isDraft(); }
    [[nodiscard]] bool isEnabled() const { return state().enabled; }
    /// With automatic gain taken off.
    [[nodiscard]] float effectivePreampDB() const;
    [[nodiscard]] PresetCurve currentCurve() const;
    /// One of the user's saved presets as it was when it was selected; what Revert goes back to.
    [[nodiscard]] const std::optional<EqualizerPreset>& savedPresetSnapshot() const;
    [[nodiscard]] std::optional<std::string> draftEditedFromName() const;
    [[nodiscard]] std::optional<DraftReplacedNotice> draftReplacedNotice() const;

    // These are heard at once, can be undone and are saved shortly after. A refusal shows as the notice.
    void setBandGain(int index, float gainDB);
    void setPreamp(float gainDB);
    void setAutoGain(bool isOn);
    void selectPreset(const std::string& id);
    void returnToGraphic();
    void convertToParametric();   ///< Throws.
    void revertSelectedPreset();  ///< Throws.
    void setEnabled(bool isOn);

    /// Runs one of the state's active preset edits on the selection, and no more: the caller sees to the undo history,
    /// `scheduleStateSave` and `applyCurve`. Throws.
    std::optional<DraftReplacement> editCurve(const std::function<void(EqualizerState&)>& edit);
    void scheduleStateSave();
    /// Makes the curve heard, and publishes it.
    void applyCurve();

    [[nodiscard]] CurveUndoStack& curveUndo();
    [[nodiscard]] CurveSnapshot curveSnapshot() const;
    void restoreCurveSnapshot(const CurveSnapshot& snapshot);
    /// One step through `curveUndo`, if there is one.
    void undoCurveEdit();
    void redoCurveEdit();

    /// Selects the preset of the output in use, or without one of the default output, whose preset it will get.
    void followOutput();
    /// Stamps the output's profile as seen, if it has one.
    void markProfileSeen();

    // Presets.

    /// In the user's order.
    [[nodiscard]] const std::vector<EqualizerPreset>& presets() const;
    /// Goes up whenever `presets` may have changed; the curve changes far more often than they do.
    [[nodiscard]] std::uint64_t presetsRevision() const;
    [[nodiscard]] std::string presetName(std::string_view id) const;
    [[nodiscard]] const std::vector<DeviceProfile>& deviceProfiles() const { return state().deviceProfiles; }
    void movePresets(const std::string& id, int destinationIndex);
    void setPresetForOutput(const std::string& presetID, const std::string& uid);
    void forgetOutput(const std::string& uid);
    [[nodiscard]] std::string exportPreset(std::string_view id) const;  ///< Gives the file's bytes. Throws.

    // These write the settings file at once and clear the undo history. All throw. A text that they give is the new
    // preset's identifier.
    void commitState(const EqualizerState& state, const std::string& selectedID, bool appliesCurve);
    std::string savePreset(std::string_view name);
    void renamePreset(std::string_view id, std::string_view name);
    std::string duplicatePreset(std::string_view id);
    void deletePreset(std::string_view id);
    std::string importParametricText(std::string_view bytes, std::string_view fileName);
    void playCatalogPreset(const AutoEqCatalogProfile& profile);

    // Auditions. They end by themselves when the equalizer pauses.

    [[nodiscard]] bool canCompare() const;
    [[nodiscard]] bool isAuditioningBypass() const;
    void beginBypassAudition();
    void endBypassAudition();
    void toggleBypassAudition();
    /// For the press and the release of a key.
    void toggleBypassAuditionFromKey(bool isAutoRepeat);

    [[nodiscard]] HoldToHear hold() const;
    [[nodiscard]] const std::optional<EqualizerPreset>& heldPreset() const;
    [[nodiscard]] const std::optional<std::string>& heldPresetTitle() const;
    void holdPreset(const EqualizerPreset& preset, const std::string& title);
    void endPresetHold();

private:
    using Edit = std::function<void(EqualizerState&)>;

    /// Publishes a change that does not alter what is heard.
    void publishCurve();
    void editAndApply(CurveEditKind kind, const Edit& edit);
    /// For the controls that have nowhere to show a refusal but the notice.
    void editOrReport(CurveEditKind kind, const Edit& edit);

    Scheduler& scheduler_;
    SettingsKeeper& settings_;
    CurveSelection& selection_;
    CurveEditor& editor_;
    Auditions& auditions_;
    EqualizerProcessor& processor_;
    const SoundDevices& devices_;
    AudioControllerSignals& signals_;
    StatusHooks status_;
};

}  // namespace lq
