#pragma once

#include "EQCore/Curve/ClosedRange.h"
#include "Lumaquintrel/Studio/Shell/Presenting/Presenter.h"

#include <QPointer>
#include <QQuickItem>

namespace lq {

/// The text of a gain wherever it is shown or spoken: as a 32-bit float, "+3.0 dB", "−1.5 dB", and "0.0 dB" for
/// exactly nothing.
[[nodiscard]] std::string decibelText(double gainDB);

/// What a field for a gain holds when typing begins: `gainDB` on the grid of `step`, without a sign when it is
/// positive and with "-" when not, so that it reads back as typed. A band's gain is also kept within its range.
[[nodiscard]] std::string preampEditText(double gainDB, double step);
[[nodiscard]] std::string bandEditText(double gainDB);

/// The click-to-type gain fields, the preamp's and each band's: a text that becomes a field on a click, applies the
/// typed value on Return or when the keyboard or the pointer goes elsewhere, drops it on Escape, and keeps an edit
/// alive while the preset being edited becomes its own draft copy. The field asks for a value with `edited` and
/// shows `value`, whatever became of the request.
///
/// Main thread. It follows the shown preset through the controller, so that a preset and its draft source are
/// always seen together.
class ValueFieldEditor : public lq::Presenter {
    Q_OBJECT
    QML_ELEMENT

    /// The preamp's field parses within `minimum`…`maximum` on the grid of `step`, which its arrow keys step by. A
    /// band's field parses on the graphic range and grid, and has no arrow keys.
    Q_PROPERTY(bool isPreamp MEMBER isPreamp_ NOTIFY changed)
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY changed)
    Q_PROPERTY(double minimum MEMBER minimum_ NOTIFY changed)
    Q_PROPERTY(double maximum MEMBER maximum_ NOTIFY changed)
    Q_PROPERTY(double step MEMBER step_ NOTIFY changed)
    Q_PROPERTY(QString displayText READ displayText NOTIFY changed)
    Q_PROPERTY(bool isEditing READ isEditing NOTIFY changed)
    /// What is typed; the field writes it as the user types.
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY changed)

public:
    ~ValueFieldEditor() override;

    [[nodiscard]] double value() const { return value_; }
    void setValue(double value);
    [[nodiscard]] QString displayText() const;
    [[nodiscard]] bool isEditing() const { return isEditing_; }
    [[nodiscard]] QString text() const { return text_; }
    void setText(const QString& text);

    Q_INVOKABLE void beginEditing();
    /// Applies what was typed, if anything was, and ends editing. Does nothing unless it is editing: Escape, and the
    /// loss of focus that follows it, must not apply the text.
    Q_INVOKABLE void commit();
    Q_INVOKABLE void cancel();
    /// An arrow key while editing: applies at once, and what it shows counts as untyped. Only for the preamp.
    Q_INVOKABLE void stepBy(int direction);
    /// A press of the pointer outside `field` while editing commits, as if the keyboard had left it.
    Q_INVOKABLE void watchPressesOutside(QQuickItem* field);

Q_SIGNALS:
    void edited(double value);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void appear() override;
    void followShownPreset();
    void endEditing();
    [[nodiscard]] ClosedRange<double> range() const;
    [[nodiscard]] double gridStep() const;
    [[nodiscard]] std::optional<double> parse(const QString& text) const;
    [[nodiscard]] QString editText(double gainDB) const;

    bool isPreamp_ = false;
    double value_ = 0;
    double minimum_ = -12;
    double maximum_ = 12;
    double step_ = 0.5;
    bool isEditing_ = false;
    QString text_;
    QString initialText_;
    std::string editingPresetID_;
    std::string shownPresetID_;
    QPointer<QQuickItem> field_;
    QPointer<QWindow> watchedWindow_;
};

}  // namespace lq
