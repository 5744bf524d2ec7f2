#pragma once

#include "Lumaquintrel/Studio/Shell/Presenting/Presenter.h"

#include <QColor>

namespace lq {

/// The ten band faders with their gain pills: every change goes to the controller as one of its band edits, and
/// selects the band. It keeps nothing of its own.
class FaderBankPresenter : public lq::Presenter {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<double> gains READ gains NOTIFY changed)
    Q_PROPERTY(QList<double> frequencies READ frequencies CONSTANT)
    /// −1 for none.
    Q_PROPERTY(int selectedBand READ selectedBand NOTIFY changed)
    /// The equalizer is not shaping the sound, or the user is listening past it.
    Q_PROPERTY(bool isBypassed READ isBypassed NOTIFY changed)
    Q_PROPERTY(QString bandHint READ bandHint CONSTANT)

public:
    [[nodiscard]] static QString bandHint() { return toQt("Double-click to reset this band"); }

    [[nodiscard]] QList<double> gains() const;
    [[nodiscard]] QList<double> frequencies() const;
    [[nodiscard]] int selectedBand() const;
    [[nodiscard]] bool isBypassed() const;

    Q_INVOKABLE void setGain(int band, double gainDB);
    /// Back to 0 dB, as an undo step of its own.
    Q_INVOKABLE void reset(int band);
    /// The next drag of the same band is a new undo step, however soon it comes.
    Q_INVOKABLE void endGesture();

    /// The colour of a band's pill text, and the base of its fill.
    Q_INVOKABLE [[nodiscard]] QColor bandColor(double gainDB, bool isSelected, bool isBypassed) const;
    Q_INVOKABLE [[nodiscard]] QColor pillFill(double gainDB, bool isSelected, bool isBypassed) const;
    Q_INVOKABLE [[nodiscard]] QColor barColor(double gainDB, bool isBypassed) const;
    Q_INVOKABLE [[nodiscard]] QString decibelText(double gainDB) const;
    Q_INVOKABLE [[nodiscard]] QString spokenFrequency(double hertz) const;
    /// The accessible name of a band's gain pill.
    Q_INVOKABLE [[nodiscard]] QString gainFieldName(double hertz) const;
    Q_INVOKABLE [[nodiscard]] QString frequencyLabel(double hertz) const;

private:
    void appear() override;
};

}  // namespace lq
