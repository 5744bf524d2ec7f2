#pragma once

#include "AppState/Equalizer/Display/PresetCurve.h"
#include "Lumaquintrel/DivuduvoControls/Painting/PaintedItem.h"

namespace lq {

/// A curve in miniature, on a scale of ±8 dB.
class StudioPresetSparkline : public lq::PaintedItem {
    Q_OBJECT
    QML_ELEMENT
    /// A `PresetCurve`, as a presenter gives it with `QVariant::fromValue`.
    Q_PROPERTY(QVariant curve MEMBER curve_ NOTIFY curveChanged)
    Q_PROPERTY(QColor color MEMBER color_ NOTIFY colorChanged)

public:
    explicit StudioPresetSparkline(QQuickItem* parent = nullptr);

Q_SIGNALS:
    void curveChanged();
    void colorChanged();

protected:
    void paint(QPainter& painter) override;

private:
    QVariant curve_;
    QColor color_;
};

}  // namespace lq
