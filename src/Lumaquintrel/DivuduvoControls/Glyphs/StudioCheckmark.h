#pragma once

#include "Lumaquintrel/DivuduvoControls/Look/StudioPalette.h"
#include "Lumaquintrel/DivuduvoControls/Painting/PaintedItem.h"

namespace lq {

/// The mark of a chosen or enabled item, in a square of side `size`.
class StudioCheckmark : public lq::PaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double size MEMBER size_ NOTIFY sizeChanged)
    Q_PROPERTY(QColor color MEMBER color_ NOTIFY colorChanged)

public:
    explicit StudioCheckmark(QQuickItem* parent = nullptr);

Q_SIGNALS:
    void sizeChanged();
    void colorChanged();

protected:
    void paint(QPainter& painter) override;

private:
    double size_ = 0;
    QColor color_ = StudioPalette::accent;
};

}  // namespace lq
