#pragma once

#include "Lumaquintrel/Studio/Presets/List/PresetRowMemo.h"
#include "Lumaquintrel/Studio/Shell/Shared/StudioPresetKind.h"

#include <QString>

#include <memory>

namespace lq {

/// One row of the Equalizer page's preset list. Sections have no headings, so the list is one column of rows, and a
/// row knows its place in its section for dragging.
struct PresetRow {
    QString key;
    /// As shown: fit for one line.
    QString name;
    /// Its curve and summary, from the window's memo of preset rows, which the Presets page's list shares: a search
    /// and a row drawn again make none of them.
    std::shared_ptr<const PresetRowMemo::Shown> shown;
    StudioPresetKind kind = StudioPresetKind::saved;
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
        return key == other.key && name == other.name && kind == other.kind && isSelected == other.isSelected &&
               isDraft == other.isDraft && isMovable == other.isMovable && notice == other.notice &&
               (shown == other.shown || (shown && other.shown && shown->summary() == other.shown->summary() &&
                                         shown->curve() == other.shown->curve()));
    }
};

}  // namespace lq
