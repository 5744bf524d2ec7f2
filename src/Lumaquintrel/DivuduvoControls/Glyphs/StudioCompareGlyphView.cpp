/*
 * Strokes the same wave twice, first a ghost at full height that fades as `amplitude` grows, then
 * the wave at its present height on top. The box is fixed, so the implicit size is set once, and
 * the stroke's overhang is reported apart from it.
 */
#include "Lumaquintrel/DivuduvoControls/Glyphs/StudioCompareGlyphView.h"

#include <QPainter>
#include <QPainterPath>

namespace lq {
namespace {

constexpr double lineWidth = 1.3;
constexpr double ghostOpacity = 0.35;

/// One period of a wave in a box of 14 by 10 points.
struct StudioCompareGlyph {
    static constexpr QSizeF box{14, 10};
    double amplitude;

    [[nodiscard]] QPainterPath path() const {
        constexpr double middle = box.height() / 2;
        // At amplitude 1 the crest is at 1 and the trough at 9, within the box's 10; at 0 both are
        // at 5 and the curve is flat.
        const double crest = middle - 4 * amplitude;
        const double trough = middle + 4 * amplitude;
        QPainterPath wave{{0, middle}};
        wave.cubicTo(1.2, middle, 2.2, crest, 3.5, crest);
        wave.cubicTo(5.4, crest, 8.6, trough, 10.5, trough);
        wave.cubicTo(11.8, trough, 12.8, middle, box.width(), middle);
        return wave;
    }
};

}  // namespace

StudioCompareGlyphView::StudioCompareGlyphView(QQuickItem* parent) : PaintedItem(parent) {
    redrawOnChangesOf(this, staticMetaObject);
    setImplicitSize(StudioCompareGlyph::box.width(), StudioCompareGlyph::box.height());
}

void StudioCompareGlyphView::paint(QPainter& painter) {
    const QPen pen{color_, lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin};
    // From 0.35 at amplitude 0 down to nothing at 1, where the two waves coincide.
    painter.setOpacity((1 - amplitude_) * ghostOpacity);
    painter.strokePath(StudioCompareGlyph{1}.path(), pen);
    painter.setOpacity(1);
    painter.strokePath(StudioCompareGlyph{amplitude_}.path(), pen);
}

QMarginsF StudioCompareGlyphView::overhang() const {
    // The wave starts and ends on the box's very edges, so its round caps reach half a line, 0.65,
    // beyond them.
    return QMarginsF{} + lineWidth / 2;
}

}  // namespace lq
