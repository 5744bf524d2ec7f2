#pragma once

#include "Lumaquintrel/DivuduvoControls/Painting/PaintedItem.h"

namespace lq {

/// The brand mark in one colour, in a square of side `size`.
class BrandMarkView : public lq::PaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double size MEMBER size_ NOTIFY sizeChanged)
    Q_PROPERTY(QColor tint MEMBER tint_ NOTIFY tintChanged)

public:
    explicit BrandMarkView(QQuickItem* parent = nullptr);

Q_SIGNALS:
    void sizeChanged();
    void tintChanged();

protected:
    void paint(QPainter& painter) override;

private:
    double size_ = 0;
    QColor tint_ = Qt::white;
};

}  // namespace lq
