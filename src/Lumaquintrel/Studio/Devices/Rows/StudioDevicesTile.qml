import QtQuick
import Lumaquintrel.DivuduvoControls

// A device's symbol on its tile, bright for the output that plays.
StudioShape {
    id: tile

    property string symbol
    property bool isEmphasized: false

    implicitWidth: 40
    implicitHeight: 40
    radius: 10
    gradient: [StudioPalette.deviceTileTop, StudioPalette.deviceTileBottom]
    strokeColor: StudioPalette.fieldStroke
    Accessible.ignored: true

    StudioSymbol {
        anchors.fill: parent
        name: tile.symbol
        size: 22
        color: tile.isEmphasized ? StudioPalette.textPrimary : StudioPalette.textSecondary
    }
}
