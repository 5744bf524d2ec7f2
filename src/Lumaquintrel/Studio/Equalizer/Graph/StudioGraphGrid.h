#pragma once

#include "Lumaquintrel/DivuduvoControls/Painting/PaintedItem.h"

namespace lq {

/// The response graph's back layer: grid, band ticks and frequency labels of the ten graphic bands. It changes only
/// with its size.
class StudioGraphGrid : public lq::PaintedItem {
    Q_OBJECT
    QML_ELEMENT

public:
    using PaintedItem::PaintedItem;

protected:
    void paint(QPainter& painter) override;
};

/// The dB labels at the response graph's left edge, above the light and below the curve. Its image is the labels'
/// column alone, so that the light's frames compose nothing of it elsewhere.
class StudioGraphGainLabels : public lq::PaintedItem {
    Q_OBJECT
    QML_ELEMENT

public:
    using PaintedItem::PaintedItem;

protected:
    void paint(QPainter& painter) override;
    [[nodiscard]] QRectF inkRect() const override;
};

}  // namespace lq
