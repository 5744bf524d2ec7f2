#pragma once

#include "Lumaquintrel/DivuduvoControls/Painting/PaintedItem.h"

namespace lq {

/// The compare key's wave: full at `amplitude` 1; at 0 a flat line over a faint ghost of the wave.
class StudioCompareGlyphView : public lq::PaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double amplitude MEMBER amplitude_ NOTIFY amplitudeChanged)
    Q_PROPERTY(QColor color MEMBER color_ NOTIFY colorChanged)

public:
    explicit StudioCompareGlyphView(QQuickItem* parent = nullptr);

Q_SIGNALS:
    void amplitudeChanged();
    void colorChanged();

protected:
    void paint(QPainter& painter) override;
    [[nodiscard]] QMarginsF overhang() const override;

private:
    double amplitude_ = 1;
    QColor color_ = Qt::white;
};

}  // namespace lq
