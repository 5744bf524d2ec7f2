#pragma once

#include "AppState/Equalizer/EqualizerBand.h"
#include "Lumaquintrel/Studio/Equalizer/Filters/FilterWords.h"
#include "Lumaquintrel/Studio/Shell/Presenting/Presenter.h"
#include "Lumaquintrel/Studio/Shell/Presenting/RowModel.h"

#include <QVariant>

namespace lq {

/// One filter of the editor's draft, as its row shows it.
struct ParametricEditorRow {
    Q_GADGET
    Q_PROPERTY(int key MEMBER key)
    /// Into `EqualizerFilterType`'s order.
    Q_PROPERTY(int type MEMBER type)
    Q_PROPERTY(QString frequency MEMBER frequency)
    Q_PROPERTY(QString q MEMBER q)
    Q_PROPERTY(QString gain MEMBER gain)
    Q_PROPERTY(bool isPass MEMBER isPass)
    Q_PROPERTY(bool isCut MEMBER isCut)
    /// The accessible names of its four fields.
    Q_PROPERTY(QString typeName MEMBER typeName)
    Q_PROPERTY(QString frequencyName MEMBER frequencyName)
    Q_PROPERTY(QString qName MEMBER qName)
    Q_PROPERTY(QString gainName MEMBER gainName)

public:
    int key = 0;
    int type = 0;
    QString frequency;
    QString q;
    QString gain;
    bool isPass = false;
    bool isCut = false;
    QString typeName;
    QString frequencyName;
    QString qName;
    QString gainName;

    bool operator==(const ParametricEditorRow&) const = default;
};

/// The sheet in which the filters of a parametric curve are edited together: a draft, taken when the sheet opens,
/// that reaches the sound only when Apply succeeds. Apply goes only to the preset that the sheet was opened on, or
/// its draft copy, so that an output that changes meanwhile cannot have another preset overwritten.
///
/// Main thread. Typed text is read and written the same in every locale.
class ParametricEditorPresenter : public lq::Presenter {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QAbstractItemModel* rows READ rows CONSTANT)
    Q_PROPERTY(QStringList typeNames READ typeNames CONSTANT)
    Q_PROPERTY(int selected READ selected WRITE select NOTIFY changed)
    /// A `std::vector<EqualizerBand>`, for the response strip.
    Q_PROPERTY(QVariant draftBands READ draftBands NOTIFY changed)
    Q_PROPERTY(double sampleRate READ sampleRate NOTIFY changed)
    /// Why Apply cannot go ahead; empty when it can.
    Q_PROPERTY(QString validationMessage READ validationMessage NOTIFY changed)
    Q_PROPERTY(QString status READ status NOTIFY changed)
    Q_PROPERTY(QStringList columnTitles READ columnTitles CONSTANT)
    Q_PROPERTY(QString sheetTitle READ sheetTitle CONSTANT)
    Q_PROPERTY(QString responseName READ responseName CONSTANT)
    Q_PROPERTY(QString applyTitle READ applyTitle CONSTANT)

public:
    [[nodiscard]] static QString sheetTitle() { return toQt("Parametric Filters"); }
    [[nodiscard]] static QString responseName() { return toQt("Combined response of the draft filters"); }
    [[nodiscard]] static QString applyTitle() { return toQt("Apply"); }

    [[nodiscard]] QAbstractItemModel* rows() { return &rows_; }
    [[nodiscard]] QStringList typeNames() const;
    [[nodiscard]] int selected() const { return selected_; }
    void select(int index);
    [[nodiscard]] QVariant draftBands() const { return QVariant::fromValue(draft_); }
    [[nodiscard]] double sampleRate() const;
    [[nodiscard]] QString validationMessage() const;
    [[nodiscard]] QString status() const;
    [[nodiscard]] static QStringList columnTitles() { return toQt(filterColumnTitles()); }

    Q_INVOKABLE void setType(int index, int type);
    // Text that is not a plain number leaves the filter as it was.
    Q_INVOKABLE void setFrequency(int index, const QString& text);
    Q_INVOKABLE void setQ(int index, const QString& text);
    Q_INVOKABLE void setGain(int index, const QString& text);

    /// Ends the typing first, so that a value not yet committed is applied too; then, on a later turn, applies the
    /// draft and signals `applied`, or keeps the sheet open with the reason.
    Q_INVOKABLE void apply();

Q_SIGNALS:
    void applied();

private:
    void appear() override;
    void edit(int index, const std::function<void(EqualizerBand&)>& change);
    void applyNow();
    void publish();
    [[nodiscard]] bool isOpenedPresetSelected() const;
    [[nodiscard]] std::optional<std::string> validation() const;

    std::vector<EqualizerBand> draft_;
    std::string openedPresetID_;
    int selected_ = 0;
    std::optional<std::string> errorMessage_;
    RowModel<ParametricEditorRow> rows_;
};

}  // namespace lq
