#pragma once

#include "AppState/Equalizer/EqualizerPreset.h"

#include <QString>

#include <memory>

namespace lq {

/// One row of the Equalizer page's preset list. Sections have no headings, so the list is one column of rows, and a
/// row knows its place in its section for dragging. The preset itself is kept for what is made only when the row is
/// drawn: its curve, its summary and its spoken name.
struct PresetRow {
    QString key;
    /// As shown: fit for one line.
    QString name;
    /// Shared with the list's other makings of this row, so that a search copies no preset.
    std::shared_ptr<const EqualizerPreset> preset;
    bool isSelected = false;
    bool isDraft = false;
    /// It can be dragged or stepped to another place: only in the full list, and only among others of its section.
    bool isMovable = false;
    /// Empty unless an edit has just replaced an earlier draft, and this is the draft.
    QString notice;

    /// Which section, counted from the top; and where in it, of how many. The view is not told of them.
    int section = 0;
    int position = 0;
    int sectionCount = 0;

    /// Whether the view shows the two rows alike.
    [[nodiscard]] bool drawsAs(const PresetRow& other) const {
        return key == other.key && name == other.name && isSelected == other.isSelected && isDraft == other.isDraft &&
               isMovable == other.isMovable && notice == other.notice &&
               (preset == other.preset || (preset && other.preset && *preset == *other.preset));
    }
};

}  // namespace lq
