#pragma once

#include "Lumaquintrel/DivuduvoControls/Painting/PaintedItem.h"

namespace lq {

/// The window's dark ground with its film grain, in the window's outline.
class RoomBackdrop : public lq::PaintedItem {
    Q_OBJECT
    QML_ELEMENT

public:
    using PaintedItem::PaintedItem;

protected:
    void paint(QPainter& painter) override;
};

}  // namespace lq
