import QtQuick
import QtQuick.Layouts
import Lumaquintrel.Controls

Rectangle {
    Layout.fillWidth: true
    implicitHeight: 1
    color: StudioPalette.hairline
}
