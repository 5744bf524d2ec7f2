#pragma once

#include "Lumaquintrel/DivuduvoControls/Painting/PaintedItem.h"
#include "Platform/Runtime/Signal.h"

#include <vector>

namespace lq {

class StudioContext;

/// The response graph's moving layer, between the grid and the dB labels: the input and output spectra as soft traces,
/// the room's light on the output, the wash between the curve and 0 dB, and a glowing ball on every band point.
///
/// It takes the spectrum and the atmosphere from the Studio it lives in, and redraws with the Studio's frames and with
/// each new spectrum; with reduced motion it follows the atmosphere's targets and stands still. Its image reaches only
/// from the traces' highest point down and around the curve and its handles, so that a frame composes no more of the
/// window than the light covers. Main thread.
class StudioGraphLight : public lq::PaintedItem {
    Q_OBJECT
    QML_ELEMENT
    /// A `PresetCurve`, as a presenter gives it with `QVariant::fromValue`.
    Q_PROPERTY(QVariant curve MEMBER curve_ NOTIFY curveChanged)
    Q_PROPERTY(bool isSpectrumOn MEMBER isSpectrumOn_ NOTIFY isSpectrumOnChanged)
    Q_PROPERTY(bool isBypassed MEMBER isBypassed_ NOTIFY isBypassedChanged)
    Q_PROPERTY(bool isInteractive MEMBER isInteractive_ NOTIFY isInteractiveChanged)
    /// −1 for none.
    Q_PROPERTY(int selectedBand MEMBER selectedBand_ NOTIFY selectedBandChanged)
    Q_PROPERTY(int hoveredBand MEMBER hoveredBand_ NOTIFY hoveredBandChanged)

public:
    explicit StudioGraphLight(QQuickItem* parent = nullptr);

Q_SIGNALS:
    void curveChanged();
    void isSpectrumOnChanged();
    void isBypassedChanged();
    void isInteractiveChanged();
    void selectedBandChanged();
    void hoveredBandChanged();

protected:
    void classBegin() override;
    void paint(QPainter& painter) override;
    [[nodiscard]] QMarginsF overhang() const override;
    [[nodiscard]] QRectF inkRect() const override;

private:
    [[nodiscard]] QRectF spectrumInk() const;
    [[nodiscard]] QRectF curveInk() const;
    void drawSpectrum(QPainter& painter, double intensity, double floorLevel);
    void drawCurveWash(QPainter& painter);
    void drawBandHandles(QPainter& painter, double scale);

    StudioContext* context_ = nullptr;
    std::vector<Subscription> subscriptions_;
    QVariant curve_;
    bool isSpectrumOn_ = false;
    bool isBypassed_ = false;
    bool isInteractive_ = false;
    int selectedBand_ = -1;
    int hoveredBand_ = -1;
};

}  // namespace lq
