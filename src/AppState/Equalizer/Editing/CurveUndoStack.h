#pragma once

#include "AppState/Equalizer/DeviceProfile.h"
#include "AppState/Equalizer/EqualizerPreset.h"

#include <optional>

namespace lq {

/// What an edit changed, as far as that decides which edits make one undo step.
class CurveEditKind {
public:
    [[nodiscard]] static constexpr CurveEditKind band(int index) { return {Control::band, index}; }
    [[nodiscard]] static constexpr CurveEditKind preamp() { return {Control::preamp, 0}; }
    /// Always a step of its own.
    [[nodiscard]] static constexpr CurveEditKind discrete() { return {Control::none, 0}; }

    bool operator==(const CurveEditKind&) const = default;

private:
    enum class Control { band, preamp, none };

    constexpr CurveEditKind(Control control, int index) : control_(control), index_(index) {}

    Control control_;
    int index_;
};

/// Everything that an edit of the curve can change.
struct CurveSnapshot {
    std::vector<EqualizerPreset> presets;
    std::vector<DeviceProfile> deviceProfiles;
    std::string activePresetId;
    std::string selectedPresetId;
    std::optional<std::string> draftSourcePresetId;
    std::optional<EqualizerPreset> savedPresetSnapshot;  ///< The selected preset as it was when it was selected.

    bool operator==(const CurveSnapshot&) const = default;
};

/// Undo and redo for the curve. Edits of one control that follow each other closely, as in a drag, are one step.
class CurveUndoStack {
public:
    static constexpr std::size_t maximumStepCount = 64;
    static constexpr Duration groupingWindow = 700ms;

    /// Call it once the edit has succeeded, with the snapshot from before it.
    void record(CurveSnapshot before, CurveEditKind kind, Instant now);

    /// Both give the snapshot to restore, or nothing when there is no step that way.
    [[nodiscard]] std::optional<CurveSnapshot> undo(CurveSnapshot current);
    [[nodiscard]] std::optional<CurveSnapshot> redo(CurveSnapshot current);

    /// Makes the next edit a step of its own, however soon it comes.
    void closeGroup() { openGroup_.reset(); }
    void clear();

    [[nodiscard]] bool canUndo() const { return !past_.empty(); }
    [[nodiscard]] bool canRedo() const { return !future_.empty(); }

    /// Rises whenever the history moves; an edit that joins a step does not move it.
    [[nodiscard]] int generation() const { return generation_; }

private:
    struct Group {
        CurveEditKind kind;
        Instant latestEdit;
    };

    std::optional<CurveSnapshot> step(std::vector<CurveSnapshot>& from, std::vector<CurveSnapshot>& to,
                                      CurveSnapshot current);

    std::vector<CurveSnapshot> past_;
    std::vector<CurveSnapshot> future_;
    std::optional<Group> openGroup_;
    int generation_ = 0;
};

}  // namespace lq
