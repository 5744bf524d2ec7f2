#include "Lumaquintrel/Studio/Shell/Room/RoomBackdrop.h"

#include "Lumaquintrel/DivuduvoControls/Look/StudioMetrics.h"
#include "Lumaquintrel/DivuduvoControls/Look/StudioPalette.h"
#include "Lumaquintrel/DivuduvoControls/Painting/RoundedRectangle.h"

#include <QPainter>
#include <QRandomGenerator>

namespace lq {
namespace {

constexpr int grainSide = 160;
constexpr float grainOpacity = 0.04F;

/// Coloured noise without its colour, already laid over the background.
QImage grainImage() {
    QRandomGenerator noise;
    QImage tile{grainSide, grainSide, QImage::Format_RGB32};
    for (int y = 0; y < grainSide; ++y) {
        for (int x = 0; x < grainSide; ++x) {
            const int grey = qGray(noise.generate());
            tile.setPixelColor(x, y,
                               StudioPalette::mixed(StudioPalette::windowBackground, {grey, grey, grey}, grainOpacity));
        }
    }
    return tile;
}

}  // namespace

void RoomBackdrop::paint(QPainter& painter) {
    static const QImage grain = grainImage();
    // One grain to a pixel: finer on a fine screen, and quicker to draw than scaled.
    QBrush ground{grain};
    const double pointsPerPixel = 1 / painter.device()->devicePixelRatio();
    ground.setTransform(QTransform::fromScale(pointsPerPixel, pointsPerPixel));
    painter.fillPath(roundedRectangle(boundingRect(), CornerRadii::all(StudioMetrics::windowCornerRadius)), ground);
}

}  // namespace lq
