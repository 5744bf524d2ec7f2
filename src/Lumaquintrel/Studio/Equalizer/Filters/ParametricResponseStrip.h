#pragma once

#include "Lumaquintrel/DivuduvoControls/Painting/PaintedItem.h"

namespace lq {

/// The combined response of a list of filters from 20 Hz to 20 kHz on a scale of ±15 dB, with a marker where the
/// selected one is. Filters that the equalizer would refuse are left out.
class ParametricResponseStrip : public lq::PaintedItem {
    Q_OBJECT
    QML_ELEMENT
    /// A `std::vector<EqualizerBand>`, as a presenter gives it with `QVariant::fromValue`.
    Q_PROPERTY(QVariant bands MEMBER bands_ NOTIFY bandsChanged)
    Q_PROPERTY(int selected MEMBER selected_ NOTIFY selectedChanged)
    /// Hz; 48 kHz is drawn for none.
    Q_PROPERTY(double sampleRate MEMBER sampleRate_ NOTIFY sampleRateChanged)

public:
    explicit ParametricResponseStrip(QQuickItem* parent = nullptr);

    /// Where on the strip a frequency lies, from 0 to 1: 20 Hz and below at 0, 20 kHz and above at 1.
    [[nodiscard]] static double fractionAt(double hertz);
    /// Where on the strip a gain lies: +15 dB 2 below the top, −15 dB 2 above the bottom.
    [[nodiscard]] static double yOf(double gainDB, double height);

Q_SIGNALS:
    void bandsChanged();
    void selectedChanged();
    void sampleRateChanged();

protected:
    void paint(QPainter& painter) override;

private:
    QVariant bands_;
    int selected_ = 0;
    double sampleRate_ = 0;
};

}  // namespace lq
