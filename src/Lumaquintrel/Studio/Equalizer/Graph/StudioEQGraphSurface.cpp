/*
 * Turns mouse and hover events into requests for band edits. A press starts a drag, each move
 * during it asks for a gain, and a release or a lost grab ends it with one endGesture. A
 * double-click takes the same path as a press and only marks the release that is to ask for the
 * reset. Hovering and resetting look for points of curve_, so they follow the curve set from
 * outside, not the gains just asked for.
 */
#include "Lumaquintrel/Studio/Equalizer/Graph/StudioEQGraphSurface.h"

#include "EQCore/Curve/GraphicEQConfiguration.h"
#include "Lumaquintrel/DivuduvoControls/Look/QtText.h"
#include "Lumaquintrel/Studio/Equalizer/Graph/StudioEQGraph.h"
#include "Lumaquintrel/Studio/Equalizer/Graph/StudioEQGraphPointer.h"
#include "Lumaquintrel/Studio/Shell/Shared/StudioWords.h"

namespace lq {

StudioEQGraphSurface::StudioEQGraphSurface(QQuickItem* parent) : QQuickItem(parent) {
    // A QQuickItem takes neither mouse buttons nor hover events by default; without these calls
    // the handlers below would not be reached.
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptHoverEvents(true);
}

void StudioEQGraphSurface::mousePressEvent(QMouseEvent* event) {
    isDragging_ = true;
    drag(event->position());
}

void StudioEQGraphSurface::mouseMoveEvent(QMouseEvent* event) {
    if (isDragging_)
        drag(event->position());
    setHoveredBand(bandNear(event->position()));
}

void StudioEQGraphSurface::mouseReleaseEvent(QMouseEvent* event) {
    // Ending the drag first puts endGesture ahead of resetBand, so the reset falls outside the
    // drag's gesture.
    endDrag();
    // The second press of a double-click has already set its band to the pressed height; the reset comes after it.
    if (std::exchange(isDoubleClick_, false)) {
        if (const auto band = bandNear(event->position()))
            Q_EMIT resetBand(*band);
    }
}

void StudioEQGraphSurface::mouseDoubleClickEvent(QMouseEvent* event) {
    isDoubleClick_ = true;
    mousePressEvent(event);
}

void StudioEQGraphSurface::mouseUngrabEvent() {
    // A press that loses its grab must not leave the mark behind, or the release of a later single
    // click would reset a band.
    isDoubleClick_ = false;
    endDrag();
}

void StudioEQGraphSurface::hoverEnterEvent(QHoverEvent* event) {
    setHoveredBand(bandNear(event->position()));
}

void StudioEQGraphSurface::hoverMoveEvent(QHoverEvent* event) {
    setHoveredBand(bandNear(event->position()));
}

void StudioEQGraphSurface::hoverLeaveEvent(QHoverEvent*) {
    setHoveredBand(std::nullopt);
}

void StudioEQGraphSurface::drag(QPointF location) {
    // Only x chooses the band, so a press far from any point still edits, and a sideways drag
    // passes from band to band.
    const int band = StudioEQGraph::nearestColumn(
        location.x(), static_cast<int>(GraphicEQConfiguration::bandFrequencies.size()), width());
    Q_EMIT selectBand(band);
    Q_EMIT setGain(band, StudioEQGraph::gainAtY(location.y(), height()));
}

void StudioEQGraphSurface::endDrag() {
    // The flag is cleared before the signal goes out, so a release followed by an ungrab emits
    // endGesture once.
    if (std::exchange(isDragging_, false))
        Q_EMIT endGesture();
}

std::optional<int> StudioEQGraphSurface::bandNear(QPointF location) const {
    const auto points =
        StudioEQGraph::graphPoints(curve_.value<PresetCurve>(), GraphicEQConfiguration::bandFrequencies, size());
    return StudioEQGraph::nearestBand(points, location);
}

QString StudioEQGraphSurface::readoutFrequency(int band) {
    const auto& hertz = GraphicEQConfiguration::bandFrequencies;
    // The −1 of hoveredBand gives an empty text, as does an index past the last band.
    if (band < 0 || static_cast<std::size_t>(band) >= hertz.size())
        return {};
    return toQt(StudioEQGraph::frequencyText(hertz[static_cast<std::size_t>(band)]) + " \u00B7 ");
}

QString StudioEQGraphSurface::readoutGain(float gainDB) {
    return toQt(signedDecibelText(gainDB));
}

QColor StudioEQGraphSurface::readoutGainColor(float gainDB, bool isBypassed) {
    return StudioEQGraph::bandColor(gainDB, isBypassed);
}

QPointF StudioEQGraphSurface::readoutOffset(int band, float gainDB, double width, double height) {
    return StudioEQGraph::readoutOffset(band, gainDB, {width, height});
}

bool StudioEQGraphSurface::isBandsCurve(const QVariant& curve) {
    return curve.value<PresetCurve>().kind == PresetCurve::Kind::bands;
}

void StudioEQGraphSurface::setHoveredBand(std::optional<int> band) {
    if (std::exchange(hoveredBand_, band.value_or(-1)) != hoveredBand_)
        Q_EMIT hoveredBandChanged();
}

}  // namespace lq
