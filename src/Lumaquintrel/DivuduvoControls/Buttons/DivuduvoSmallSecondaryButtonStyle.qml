import QtQuick
import Lumaquintrel.DivuduvoControls

DivuduvoSecondaryButtonStyle {
    implicitHeight: 26
    leadingPadding: 10
    radius: 6
    labelSize: 11
}
