import QtQuick
import Lumaquintrel.DivuduvoControls

// A thin groove. An end that meets another track at a seam is left square.
StudioShape {
    property bool roundsLeading: true
    property bool roundsTrailing: true

    readonly property real leadingRadius: roundsLeading ? height / 2 : 0
    readonly property real trailingRadius: roundsTrailing ? height / 2 : 0

    implicitHeight: 4
    radii: [leadingRadius, trailingRadius, trailingRadius, leadingRadius]
    color: StudioPalette.recessedFill
    strokeColor: StudioPalette.recessedStroke
    shadows: StudioShadow { isInner: true; color: StudioPalette.insetShadow; radius: 2; y: 1 }
}
