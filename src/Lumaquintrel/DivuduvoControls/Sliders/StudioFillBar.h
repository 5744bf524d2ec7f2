#pragma once

#include "Lumaquintrel/DivuduvoControls/Look/StudioPalette.h"
#include "Lumaquintrel/DivuduvoControls/Painting/PaintedItem.h"

namespace lq {

/// A level as a capsule filled up to a knob, with a symbol at the left that turns dark where the fill lies under it.
/// The knob is as large as the bar is high. It takes no input.
class StudioFillBar : public lq::PaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double fraction MEMBER fraction_ NOTIFY fractionChanged)
    Q_PROPERTY(QColor fill MEMBER fill_ NOTIFY fillChanged)
    Q_PROPERTY(QString glyph MEMBER glyph_ NOTIFY glyphChanged)

public:
    explicit StudioFillBar(QQuickItem* parent = nullptr);

Q_SIGNALS:
    void fractionChanged();
    void fillChanged();
    void glyphChanged();

protected:
    void paint(QPainter& painter) override;
    [[nodiscard]] QMarginsF overhang() const override;

private:
    void paintGlyph(QPainter& painter, const QRectF& filled) const;

    double fraction_ = 0;
    QColor fill_ = StudioPalette::volumeFill;
    QString glyph_;
};

}  // namespace lq
