import QtQuick
import QtQuick.Layouts
import Lumaquintrel.DivuduvoControls

// A sheet's panel: its title over a column of whatever is declared in it. Show it with a StudioModal.
StudioShape {
    id: sheet

    property string title
    default property alias content: column.data
    readonly property real padding: 18

    implicitHeight: column.implicitHeight + 2 * padding
    radius: 14
    color: StudioPalette.popoverFill

    Accessible.role: Accessible.Dialog
    Accessible.name: title

    children: ColumnLayout {
        id: column
        anchors { fill: parent; margins: sheet.padding }
        spacing: 14

        StudioLabel {
            Layout.fillWidth: true
            text: sheet.title
            size: 15
            weight: Font.DemiBold
            wrapMode: Text.Wrap
            elide: Text.ElideNone
            Accessible.role: Accessible.Heading
        }
    }
}
