import QtQuick
import Lumaquintrel.DivuduvoControls

Column {
    id: chevrons

    property real size: 6
    property int weight: Font.Bold
    property color color: StudioPalette.textTertiary

    spacing: 1

    StudioSymbol { name: "chevron.up"; size: chevrons.size; weight: chevrons.weight; color: chevrons.color }
    StudioSymbol { name: "chevron.down"; size: chevrons.size; weight: chevrons.weight; color: chevrons.color }
}
