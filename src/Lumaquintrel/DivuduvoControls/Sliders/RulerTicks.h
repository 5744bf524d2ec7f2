#pragma once

#include "Lumaquintrel/DivuduvoControls/Painting/PaintedItem.h"

namespace lq {

/// The ruler slider's 17 ticks, hanging from the item's top, over the travel of a knob of diameter `knob`.
class RulerTicks : public lq::PaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double knob MEMBER knob_ NOTIFY knobChanged)

public:
    explicit RulerTicks(QQuickItem* parent = nullptr);

Q_SIGNALS:
    void knobChanged();

protected:
    void paint(QPainter& painter) override;

private:
    double knob_ = 0;
};

}  // namespace lq
