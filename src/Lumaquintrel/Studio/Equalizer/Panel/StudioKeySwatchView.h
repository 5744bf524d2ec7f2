#pragma once

#include "Lumaquintrel/DivuduvoControls/Painting/PaintedItem.h"

namespace lq {

/// The small sample beside an entry of the graph's key, 26 × 14 pt: a stretch of curve with its thin highlight, or a
/// patch of spectrum with its bright edge, on a recessed plate.
class StudioKeySwatchView : public lq::PaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color MEMBER color_ NOTIFY styleChanged)
    /// A patch of spectrum; else a stretch of curve.
    Q_PROPERTY(bool isVeil MEMBER isVeil_ NOTIFY styleChanged)
    /// The curve's thin line; clear for none.
    Q_PROPERTY(QColor highlight MEMBER highlight_ NOTIFY styleChanged)
    Q_PROPERTY(QColor edgeColor MEMBER edgeColor_ NOTIFY styleChanged)
    /// Points; the edge lies this far below the patch's top.
    Q_PROPERTY(double edgeWidth MEMBER edgeWidth_ NOTIFY styleChanged)

public:
    explicit StudioKeySwatchView(QQuickItem* parent = nullptr);

Q_SIGNALS:
    void styleChanged();

protected:
    void paint(QPainter& painter) override;

private:
    QColor color_ = Qt::transparent;
    bool isVeil_ = false;
    QColor highlight_ = Qt::transparent;
    QColor edgeColor_ = Qt::transparent;
    double edgeWidth_ = 0;
};

}  // namespace lq
