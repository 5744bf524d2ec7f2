#pragma once

#include "Lumaquintrel/DivuduvoControls/Painting/PaintedItem.h"
#include "Lumaquintrel/Studio/Equalizer/Graph/GraphLight.h"
#include "Platform/Runtime/Signal.h"

#include <vector>

namespace lq {

class StudioContext;

/// The response graph's moving layer, between the grid and the dB labels, in two canvases, one over the other: the
/// input and output spectra as soft traces with the room's light on the output; then the wash between the curve and 0
/// dB and a glowing ball on every band point.
///
/// It takes the spectrum and the atmosphere from the Studio it lives in; with reduced motion it follows the
/// atmosphere's targets and stands still. The spectrum redraws with the Studio's frames and with each new spectrum, the
/// curve only when it or its handles' glow changes. The spectrum's image reaches only over the part of the plot that
/// the traces light, the curve's around the curve and its handles, so that a frame composes no more of the window than
/// changed. Main thread.
class StudioGraphLight : public lq::PaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Canvas canvas MEMBER canvas_ NOTIFY canvasChanged)
    /// A `PresetCurve`, as a presenter gives it with `QVariant::fromValue`.
    Q_PROPERTY(QVariant curve MEMBER curve_ NOTIFY curveChanged)
    Q_PROPERTY(bool isSpectrumOn MEMBER isSpectrumOn_ NOTIFY isSpectrumOnChanged)
    Q_PROPERTY(bool isBypassed MEMBER isBypassed_ NOTIFY isBypassedChanged)
    Q_PROPERTY(bool isInteractive MEMBER isInteractive_ NOTIFY isInteractiveChanged)
    /// −1 for none.
    Q_PROPERTY(int selectedBand MEMBER selectedBand_ NOTIFY selectedBandChanged)
    Q_PROPERTY(int hoveredBand MEMBER hoveredBand_ NOTIFY hoveredBandChanged)

public:
    enum class Canvas { Spectrum, Curve };
    Q_ENUM(Canvas)

    explicit StudioGraphLight(QQuickItem* parent = nullptr);

Q_SIGNALS:
    void canvasChanged();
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
    [[nodiscard]] GraphLight::Strength strength() const;
    /// Redraws for a new frame of the room, if what this canvas shows moved with it.
    void followRoom();
    void drawSpectrum(QPainter& painter, double intensity, double floorLevel);
    void drawCurveWash(QPainter& painter);
    void drawBandHandles(QPainter& painter, double scale);

    StudioContext* context_ = nullptr;
    Canvas canvas_ = Canvas::Spectrum;
    /// The handles' glow as last drawn.
    double drawnScale_ = -1;
    std::vector<Subscription> subscriptions_;
    QVariant curve_;
    bool isSpectrumOn_ = false;
    bool isBypassed_ = false;
    bool isInteractive_ = false;
    int selectedBand_ = -1;
    int hoveredBand_ = -1;
};

}  // namespace lq
