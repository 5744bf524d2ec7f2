import QtQuick
import Lumaquintrel.DivuduvoControls

// A device's symbol on a dark tile; amber while the output is limiting.
StudioShape {
    id: tile

    property string symbol
    property real size: 34
    property color glyphColor: StudioPalette.textPrimary
    property bool isLimiting: false
    property real cornerRadius: 9

    implicitWidth: size
    implicitHeight: size
    radius: cornerRadius
    gradient: [StudioPalette.deviceTileTop, StudioPalette.deviceTileBottom]
    strokeColor: isLimiting ? StudioPalette.faded(StudioPalette.caution, 0.8) : StudioPalette.buttonStroke
    strokeWidth: isLimiting ? 2 : 1

    StudioSymbol {
        anchors.fill: parent
        name: tile.symbol
        size: 0.47 * tile.size
        color: tile.isLimiting ? StudioPalette.caution : tile.glyphColor
    }
}
