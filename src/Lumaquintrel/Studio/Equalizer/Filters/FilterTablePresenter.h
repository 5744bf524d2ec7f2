#pragma once

#include "Lumaquintrel/Studio/Equalizer/Filters/FilterWords.h"
#include "Lumaquintrel/Studio/Shell/Presenting/Presenter.h"
#include "Lumaquintrel/Studio/Shell/Presenting/RowModel.h"

#include <QColor>

namespace lq {

struct EqualizerBand;

/// One filter of the parametric curve, as the table lists it.
struct FilterTableRow {
    Q_GADGET
    Q_PROPERTY(int key MEMBER key)
    Q_PROPERTY(QString type MEMBER type)
    Q_PROPERTY(QString frequency MEMBER frequency)
    Q_PROPERTY(QString q MEMBER q)
    Q_PROPERTY(QString gain MEMBER gain)
    Q_PROPERTY(QColor gainColor MEMBER gainColor)

public:
    int key = 0;
    QString type;
    QString frequency;
    QString q;
    QString gain;
    QColor gainColor;

    bool operator==(const FilterTableRow&) const = default;
};

/// Gives a filter its row: "Peak", "1.5 kHz", "0.71", "−3.0 dB", and its gain in mint, indigo, or grey while the
/// equalizer is not heard.
[[nodiscard]] FilterTableRow filterTableRow(int index, const EqualizerBand& band, bool isBypassed);

/// The filters of the parametric curve being played, to read; they are changed in the editor.
class FilterTablePresenter : public lq::Presenter {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QAbstractItemModel* rows READ rows CONSTANT)
    /// A list of strings rather than a QStringList, which qmllint will not take for the `list<string>` it is bound to.
    Q_PROPERTY(QList<QString> columnTitles READ columnTitles CONSTANT)

public:
    [[nodiscard]] QAbstractItemModel* rows() { return &rows_; }
    [[nodiscard]] static QStringList columnTitles() { return toQt(filterColumnTitles()); }

private:
    void appear() override;
    void publish();

    RowModel<FilterTableRow> rows_;
};

}  // namespace lq
