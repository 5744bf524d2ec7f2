import QtQuick
import QtQuick.Layouts
import Lumaquintrel.DivuduvoControls

Rectangle {
    Layout.fillWidth: true
    implicitHeight: 1
    color: StudioPalette.hairline
}
