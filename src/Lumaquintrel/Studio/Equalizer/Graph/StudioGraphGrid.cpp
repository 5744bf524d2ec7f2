#include "Lumaquintrel/Studio/Equalizer/Graph/StudioGraphGrid.h"

#include "EQCore/Curve/GraphicEQConfiguration.h"
#include "Lumaquintrel/Studio/Equalizer/Graph/StudioEQGraph.h"

namespace lq {

void StudioGraphGrid::paint(QPainter& painter) {
    StudioEQGraph::drawGrid(painter, GraphicEQConfiguration::bandFrequencies, size());
}

void StudioGraphGainLabels::paint(QPainter& painter) {
    StudioEQGraph::drawGainLabels(painter, height());
}

QRectF StudioGraphGainLabels::inkRect() const {
    // The labels' shadow mask is rounded up by a pixel.
    return StudioEQGraph::gainLabelsArea(height()) + QMarginsF{0, 0, 1, 1};
}

}  // namespace lq
