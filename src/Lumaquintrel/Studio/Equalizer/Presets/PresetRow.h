#pragma once

#include "AppState/Equalizer/Display/PresetCurve.h"

#include <QMetaType>
#include <QString>
#include <QVariant>

namespace lq {

/// One row of the Equalizer page's preset list. Sections have no headings, so the list is one column of rows, and a
/// row knows its place in its section for dragging.
struct PresetRow {
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString summary MEMBER summary)
    /// For a screen reader: the name, then "Saved", "Draft", "Factory" or "Reference".
    Q_PROPERTY(QString spokenName MEMBER spokenName)
    Q_PROPERTY(QVariant curve READ curveValue)
    Q_PROPERTY(bool isSelected MEMBER isSelected)
    Q_PROPERTY(bool isDraft MEMBER isDraft)
    /// Which section, counted from the top; and where in it, of how many.
    Q_PROPERTY(int section MEMBER section)
    Q_PROPERTY(int position MEMBER position)
    Q_PROPERTY(int sectionCount MEMBER sectionCount)
    /// It can be dragged or stepped to another place: only in the full list, and only among others of its section.
    Q_PROPERTY(bool isMovable MEMBER isMovable)
    /// Empty unless an edit has just replaced an earlier draft, and this is the draft.
    Q_PROPERTY(QString notice MEMBER notice)

public:
    QString key;
    QString name;
    QString summary;
    QString spokenName;
    PresetCurve curve;
    bool isSelected = false;
    bool isDraft = false;
    int section = 0;
    int position = 0;
    int sectionCount = 0;
    bool isMovable = false;
    QString notice;

    [[nodiscard]] QVariant curveValue() const { return QVariant::fromValue(curve); }

    bool operator==(const PresetRow&) const = default;
};

}  // namespace lq
