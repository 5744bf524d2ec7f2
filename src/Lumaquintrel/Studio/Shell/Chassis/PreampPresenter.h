#pragma once

#include "Lumaquintrel/Studio/Shell/Presenting/Presenter.h"
#include "Lumaquintrel/Studio/Shell/Shared/GainFieldEdit.h"

#include <QColor>

namespace lq {

/// The preamp of the chassis: its ruler, its click-to-type field and the automatic gain row beside them.
class PreampPresenter : public lq::Presenter {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double value READ value NOTIFY changed)
    Q_PROPERTY(double from READ from NOTIFY changed)
    Q_PROPERTY(double to READ to NOTIFY changed)
    Q_PROPERTY(double step READ step NOTIFY changed)
    /// "+2.0 dB", "−3.5 dB", "0.0 dB".
    Q_PROPERTY(QString valueText READ valueText NOTIFY changed)
    /// What a screen reader reads after the field's name: the value, then how to type over it.
    Q_PROPERTY(QString fieldDescription READ fieldDescription NOTIFY changed)
    Q_PROPERTY(QColor accent READ accent NOTIFY changed)
    Q_PROPERTY(QColor cut READ cut NOTIFY changed)
    Q_PROPERTY(QColor knobTint READ knobTint NOTIFY changed)
    Q_PROPERTY(bool isLimiting READ isLimiting NOTIFY changed)
    Q_PROPERTY(bool isAutoGainOn READ isAutoGainOn NOTIFY changed)
    /// Automatic gain applies to graphic curves only.
    Q_PROPERTY(bool canAutoGain READ canAutoGain NOTIFY changed)
    Q_PROPERTY(QString offsetText READ offsetText NOTIFY changed)
    Q_PROPERTY(QColor checkColor READ checkColor NOTIFY changed)
    /// The value field's colour.
    Q_PROPERTY(QColor fieldColor READ fieldColor NOTIFY changed)
    /// The field is open for typing, holding `editText` as it was opened.
    Q_PROPERTY(bool isEditing READ isEditing NOTIFY editingChanged)
    Q_PROPERTY(QString editText READ editText NOTIFY editingChanged)
    /// What "Preamp" takes, so that label and ruler together keep one width.
    Q_PROPERTY(double labelWidth READ labelWidth CONSTANT)
    Q_PROPERTY(QString label READ label CONSTANT)
    Q_PROPERTY(QString fieldName READ fieldName CONSTANT)
    Q_PROPERTY(QString autoGainName READ autoGainName CONSTANT)
    Q_PROPERTY(QString autoGainTitle READ autoGainTitle CONSTANT)

public:
    [[nodiscard]] static QString label() { return toQt("Preamp"); }
    [[nodiscard]] static QString fieldName() { return toQt("Preamp in decibels"); }
    [[nodiscard]] static QString autoGainName() { return toQt("Auto gain"); }
    [[nodiscard]] static QString autoGainTitle() { return toQt("Auto Gain"); }

    [[nodiscard]] double value() const;
    [[nodiscard]] double from() const;
    [[nodiscard]] double to() const;
    [[nodiscard]] double step() const;
    [[nodiscard]] QString valueText() const;
    [[nodiscard]] QString fieldDescription() const;
    [[nodiscard]] QColor accent() const;
    [[nodiscard]] QColor cut() const;
    [[nodiscard]] QColor knobTint() const;
    [[nodiscard]] bool isLimiting() const;
    [[nodiscard]] bool isAutoGainOn() const;
    [[nodiscard]] bool canAutoGain() const;
    [[nodiscard]] QString offsetText() const;
    [[nodiscard]] QColor checkColor() const;
    [[nodiscard]] static double labelWidth();
    [[nodiscard]] QColor fieldColor() const;
    [[nodiscard]] bool isEditing() const { return edit_.has_value(); }
    [[nodiscard]] QString editText() const { return edit_ ? toQt(edit_->text) : QString{}; }

    Q_INVOKABLE void setPreamp(double gainDB);
    /// Back to 0 dB, as an undo step of its own.
    Q_INVOKABLE void reset();
    Q_INVOKABLE void toggleAutoGain();

    Q_INVOKABLE void beginEditing();
    /// Typing has ended with `text` in the field, by Return or because the field lost the keyboard.
    Q_INVOKABLE void commit(const QString& text);
    /// Escape: the typed text is dropped.
    Q_INVOKABLE void cancel();
    /// An arrow key while typing: sets the value at once and gives the text that now stands in the field.
    Q_INVOKABLE QString stepField(int direction, const QString& text);

Q_SIGNALS:
    void editingChanged();

private:
    void appear() override;
    [[nodiscard]] bool isBypassed() const;
    [[nodiscard]] std::optional<std::string> draftSourceID() const;
    /// An edit begun on a preset goes on in its draft copy, and ends when another is chosen.
    void followSelection();
    void endEditing();

    std::optional<GainFieldEdit> edit_;
};

}  // namespace lq
