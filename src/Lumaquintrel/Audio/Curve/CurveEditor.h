#pragma once

#include "AppState/Equalizer/Editing/CurveUndoStack.h"
#include "AppState/Equalizer/Editing/DraftReplacedNotice.h"
#include "Lumaquintrel/Audio/Curve/CurveSelection.h"
#include "Lumaquintrel/Audio/Curve/SettingsKeeper.h"

namespace lq {

/// Changes the equalizer's state on behalf of the output in use, and keeps the selection and the undo history in step
/// with it. It tells nobody: its owner applies and publishes the result. What throws has changed nothing.
class CurveEditor {
public:
    using Edit = std::function<void(EqualizerState&)>;

    CurveEditor(Scheduler& scheduler, SettingsKeeper& settings, CurveSelection& selection)
        : scheduler_(scheduler), settings_(settings), selection_(selection) {}

    // The output in use.

    /// The last one that was in use. Its UID is empty before the first.
    [[nodiscard]] OutputBinding output() const { return {outputUID_, outputName_, scheduler_.wallTime()}; }
    /// The output, if it has a preset of its own. An edit then stays with it, and leaves the other outputs alone.
    [[nodiscard]] std::optional<OutputBinding> boundOutput() const;
    /// Selects the preset of an output that has come into use. Answers whether it is another output than before.
    bool followOutput(const std::string& uid, const std::string& name);
    /// Answers whether the output has a profile to stamp.
    bool markProfileSeen();

    // Identifiers come by value where a caller may pass one that lies in the state being replaced.

    // Steps that can be undone. Each is saved shortly after.

    void editAsStep(CurveEditKind kind, const Edit& change);
    void selectPreset(std::string id);
    void revertSelectedPreset();
    /// The graphic preset that was selected last, or else Flat.
    [[nodiscard]] std::string graphicPresetToReturnTo() const;

    [[nodiscard]] CurveUndoStack& undoStack() { return undoStack_; }
    [[nodiscard]] CurveSnapshot snapshot() const;
    void restore(const CurveSnapshot& snapshot);
    [[nodiscard]] std::optional<DraftReplacedNotice> draftReplacedNotice() const;

    // Changes outside the history.

    /// Neither recorded nor scheduled for saving.
    std::optional<DraftReplacement> edit(const Edit& edit);
    /// Written at once. The history ends.
    void commit(const EqualizerState& state, std::string selectedID);
    /// Changes the device profiles. If that changes anything, it is saved shortly after and the history ends.
    void changeProfiles(const Edit& change);

private:
    [[nodiscard]] const EqualizerState& state() const { return settings_.state(); }
    [[nodiscard]] const std::string& selectedID() const { return selection_.selected().id; }
    void select(std::string_view id);
    void recordStep(CurveSnapshot before, CurveEditKind kind);

    Scheduler& scheduler_;
    SettingsKeeper& settings_;
    CurveSelection& selection_;

    CurveUndoStack undoStack_;
    std::optional<DraftReplacedNotice> draftReplacedNotice_;
    std::string lastGraphicPresetID_;
    std::string outputUID_;
    std::string outputName_;
};

}  // namespace lq
