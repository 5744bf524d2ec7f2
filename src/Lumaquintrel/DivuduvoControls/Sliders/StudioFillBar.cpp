/*
 * Paints a level bar in layers: the track, the fill, the knob and last the symbol, so the symbol
 * stays visible where the knob lies over its place. The fill's rectangle is worked out once in
 * paint and handed to paintGlyph, which keeps the dark part of the symbol in line with the fill.
 */
#include "Lumaquintrel/DivuduvoControls/Sliders/StudioFillBar.h"

#include "Lumaquintrel/DivuduvoControls/Glyphs/Artwork.h"
#include "Lumaquintrel/DivuduvoControls/Painting/ShapeStyle.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace lq {
namespace {

ShapeStyle knobStyle(double diameter) {
    constexpr QColor shade = srgb(0x000000, 0.35);
    return {.radii = CornerRadii::all(diameter / 2),
            .fill = StudioPalette::fillBarKnob,
            .stroke = shade,
            .strokeWidth = 0.5,
            .shadows = {{.color = shade, .radius = 1.5, .offset = {-1, 0}}}};
}

}  // namespace

StudioFillBar::StudioFillBar(QQuickItem* parent) : PaintedItem(parent) {
    redrawOnChangesOf(this, staticMetaObject);
}

void StudioFillBar::paint(QPainter& painter) {
    const double knob = height();
    // A NaN fraction fails the comparison and counts as 0. With width 100, height 20 and fraction
    // 0.5 the knob starts at 40 and the fill ends at 60, under the knob's right edge.
    const double knobX = std::max(width() - knob, 0.0) * (fraction_ > 0 ? std::min(fraction_, 1.0) : 0);
    const QRectF filled{0, 0, knobX + knob, knob};
    const auto capsule = CornerRadii::all(knob / 2);

    painter.fillPath(roundedRectangle(boundingRect(), capsule), StudioPalette::fillBarTrack);
    painter.fillPath(roundedRectangle(filled, capsule), fill_);
    paintShape(painter, {knobX, 0, knob, knob}, knobStyle(knob));
    paintGlyph(painter, filled);
}

void StudioFillBar::paintGlyph(QPainter& painter, const QRectF& filled) const {
    const double scale = painter.device()->devicePixelRatio();
    const Symbol symbol{glyph_, height() - 5, QFont::DemiBold};
    const QPointF origin{std::round(0.38 * height()), (height() - symbol.extent().height()) / 2};

    QImage glyph = symbol.image(StudioPalette::textTertiary, scale);
    if (glyph.isNull())
        return;
    QPainter darkener{&glyph};
    darkener.setRenderHint(QPainter::Antialiasing);
    // Colours only pixels the symbol already covers, so its outline and soft edges stay.
    darkener.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    // Moved by the origin, because the glyph image has its own corner as zero.
    darkener.fillPath(roundedRectangle(filled.translated(-origin), CornerRadii::all(height() / 2)),
                      StudioPalette::fillBarGlyphDark);
    darkener.end();
    painter.drawImage(origin, glyph);
}

QMarginsF StudioFillBar::overhang() const {
    // Uses the style that paint uses, so a changed stroke or shadow reaches both.
    return knobStyle(height()).overhang();
}

}  // namespace lq
