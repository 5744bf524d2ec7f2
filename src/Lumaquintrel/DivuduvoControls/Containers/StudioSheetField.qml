import QtQuick
import QtQuick.Layouts
import Lumaquintrel.DivuduvoControls

// A caption over a well. What is declared in it, a StudioTextField as a rule, should fill its parent.
ColumnLayout {
    id: field

    property string label
    default property alias content: well.data

    Layout.fillHeight: false
    spacing: 6

    children: [
        StudioSheetLabel { text: field.label },
        StudioShape {
            Layout.fillWidth: true
            implicitHeight: 32
            radius: 8
            color: StudioPalette.recessedFill
            strokeColor: StudioPalette.faded(StudioPalette.accent, 0.4)

            Item {
                id: well
                anchors { fill: parent; leftMargin: 10; rightMargin: 10 }
                clip: true
            }
        }
    ]
}
