#pragma once

#include "Lumaquintrel/DivuduvoControls/Painting/PaintedItem.h"

#include <QPainterPath>

namespace lq {

/// The equalizer curve as the response graph strokes it: a mint line with its glow and a pale highlight, grey and
/// without either while bypassed. `trim` draws only its first part, so that the greeting can draw it from the left.
/// Its image reaches only as far as the curve and its glow.
class StudioGraphCurve : public lq::PaintedItem {
    Q_OBJECT
    QML_ELEMENT
    /// A `PresetCurve`, as a presenter gives it with `QVariant::fromValue`.
    Q_PROPERTY(QVariant curve MEMBER curve_ NOTIFY curveChanged)
    Q_PROPERTY(bool isBypassed MEMBER isBypassed_ NOTIFY isBypassedChanged)
    /// 0…1 of the curve's length.
    Q_PROPERTY(double trim MEMBER trim_ NOTIFY trimChanged)

public:
    explicit StudioGraphCurve(QQuickItem* parent = nullptr);

Q_SIGNALS:
    void curveChanged();
    void isBypassedChanged();
    void trimChanged();

protected:
    void paint(QPainter& painter) override;
    [[nodiscard]] QMarginsF overhang() const override;
    [[nodiscard]] QRectF inkRect() const override;

private:
    [[nodiscard]] QPainterPath path() const;

    QVariant curve_;
    bool isBypassed_ = false;
    double trim_ = 1;
};

}  // namespace lq
