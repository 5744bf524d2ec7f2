/*
 * Renders SVG resources, as masks that are tinted on request or, for the app icon, in their own
 * colours. A symbol's extent comes from its view box and its pixels from a mask cached by name,
 * size, weight and scale. Colour is not part of that key, so one mask serves every colour. View
 * boxes are remembered apart from the masks and stay when the masks are forgotten.
 */
#include "Lumaquintrel/DivuduvoControls/Glyphs/Artwork.h"

#include "Lumaquintrel/DivuduvoControls/Painting/Masks.h"

#include <QCache>
#include <QFile>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

namespace lq {
namespace {

/// Symbols are drawn on a grid on which the text beside them is this large.
constexpr double unitsPerTextSize = 20;
// Replaced as plain text, so a drawing must spell it exactly so; a stroke written any other way
// keeps its width at every weight.
constexpr auto regularStroke = R"(stroke-width="1.6")";
// Each mask is entered at its size in bytes, which makes this a limit of 2 MiB.
constexpr qsizetype maskCacheBytes = 2 << 20;

QByteArray drawing(const QString& path) {
    QFile file{":/resources/" + path + ".svg"};
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray{};
}

/// As thick as the stems of text in that weight.
QByteArray strokeOf(int weight) {
    constexpr double regularWidth = 1.6;
    constexpr double widthPerWeight = 0.0035;
    // A weight of 600 gives 1.6 + 200 * 0.0035 = 2.3.
    return "stroke-width=\"" + QByteArray::number(regularWidth + (weight - QFont::Normal) * widthPerWeight) + '"';
}

/// The drawings are ink on paper: black covers, grey covers in part, and white takes away what lies under it.
QImage inkOf(const QByteArray& svg, QSize pixels, QSizeF drawnSize) {
    QImage paper{pixels, QImage::Format_RGB32};
    // An empty size, as of a symbol without a drawing, gives a null image.
    if (paper.isNull())
        return {};
    paper.fill(Qt::white);
    // The drawn size may be fractional while the paper is whole pixels; centring shares the
    // remainder between both sides.
    QRectF area{{}, drawnSize};
    area.moveCenter(QRectF{paper.rect()}.center());
    QPainter painter{&paper};
    QSvgRenderer{svg}.render(&painter, area);
    painter.end();

    QImage ink{pixels, QImage::Format_Alpha8};
    // White (255) becomes alpha 0 and black (0) becomes 255. One channel is enough, as the three
    // are equal in a grey.
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x)
            ink.scanLine(y)[x] = static_cast<uchar>(255 - qGreen(paper.pixel(x, y)));
    }
    return ink;
}

QCache<QString, QImage>& symbolMasks() {
    static QCache<QString, QImage> masks{maskCacheBytes};
    return masks;
}

QSizeF drawnSize(const Symbol& symbol) {
    static QHash<QString, QSizeF> boxes;
    if (!boxes.contains(symbol.name)) {
        const QByteArray svg = drawing("symbols/" + symbol.name);
        if (svg.isEmpty() && !symbol.name.isEmpty())
            qWarning("There is no symbol named \"%s\"", qUtf8Printable(symbol.name));
        // An unknown name is stored too, with an empty box, so its warning comes once and not at
        // each layout.
        boxes.insert(symbol.name, svg.isEmpty() ? QSizeF{0, 0} : QSvgRenderer{svg}.viewBoxF().size());
    }
    // A box 24 units wide at text size 13 is 24 * 13 / 20 = 15.6 points, which `extent` rounds up
    // to 16.
    return boxes.value(symbol.name) * symbol.size / unitsPerTextSize;
}

}  // namespace

QSize Symbol::extent() const {
    const QSizeF drawn = drawnSize(*this);
    return {qCeil(drawn.width()), qCeil(drawn.height())};
}

QImage Symbol::image(const QColor& color, double scale) const {
    QCache<QString, QImage>& masks = symbolMasks();
    const QString key = QStringLiteral("%1 %2 %3 %4").arg(name).arg(size).arg(weight).arg(scale);
    // A copy, not a pointer into the cache: `insert` may evict entries, and deletes at once a mask
    // that costs more than the whole limit.
    QImage mask;
    if (const QImage* known = masks.object(key)) {
        mask = *known;
    } else {
        const QByteArray svg = drawing("symbols/" + name).replace(regularStroke, strokeOf(weight));
        mask = inkOf(svg, extent() * scale, drawnSize(*this) * scale);
        masks.insert(key, new QImage{mask}, mask.sizeInBytes());
    }
    QImage image = tinted(mask, color);
    // Makes the image count as its extent in points when drawn, whatever the scale.
    image.setDevicePixelRatio(scale);
    return image;
}

void forgetCachedSymbols() {
    symbolMasks().clear();
}

QImage brandMarkImage(int side, const QColor& tint) {
    const QSize pixels{side, side};
    // Rendered anew at each call; the mask cache is for symbols.
    return tinted(inkOf(drawing("brand/BrandMark"), pixels, pixels), tint);
}

QImage appIconImage(const QString& name, int side) {
    const QByteArray svg = drawing("brand/" + name);
    if (svg.isEmpty())
        return {};
    QImage icon{side, side, QImage::Format_ARGB32_Premultiplied};
    icon.fill(Qt::transparent);
    QPainter painter{&icon};
    QSvgRenderer{svg}.render(&painter);
    return icon;
}

}  // namespace lq
