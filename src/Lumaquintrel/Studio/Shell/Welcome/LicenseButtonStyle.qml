import QtQuick
import Lumaquintrel.DivuduvoControls

// The buttons of the agreement and of the question about sharing: a title in `ink` on a plate of `fill`. The main
// answer keeps the plate's own blue.
DivuduvoButtonStyle {
    readonly property color agreementBlue: "#3579F6"
    property color fill: agreementBlue
    property color ink: "white"

    implicitHeight: 30
    leadingPadding: 16
    radius: 8
    labelColor: ink
    color: StudioPalette.faded(fill, isDown ? 0.8 : 1)
}
