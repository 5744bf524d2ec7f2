import QtQuick
import Lumaquintrel.DivuduvoControls

// One thin bar for each check of the last report, in its colour. Read out as the summary alone.
Row {
    id: bars

    property var marks: []
    property string label

    objectName: "checkMarks"
    spacing: 3
    Accessible.role: Accessible.StaticText
    Accessible.name: label

    Repeater {
        model: bars.marks

        StudioShape {
            required property color modelData

            width: 2
            height: 12
            radius: 1
            color: modelData
        }
    }
}
