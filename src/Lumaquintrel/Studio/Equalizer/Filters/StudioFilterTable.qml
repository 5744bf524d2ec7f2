pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Lumaquintrel.DivuduvoControls
import Lumaquintrel.Studio

// The filters of a parametric curve, in place of the faders. It only shows them; the editor changes them.
Item {
    id: table

    // The four columns, shared by the header and every row: each at least this wide, and the rest shared out.
    readonly property list<real> minimumWidths: [90, 70, 56, 70]

    objectName: "filterTable"
    width: parent?.width ?? implicitWidth
    implicitHeight: 250

    component Columns: RowLayout {
        id: columns

        property list<string> texts
        property list<int> weights: [Font.DemiBold, Font.Normal, Font.Normal, Font.DemiBold]
        property list<color> colors
        property real size: 12
        property bool monospacedDigits: true

        spacing: 10

        Repeater {
            model: 4

            StudioLabel {
                required property int index

                objectName: "cell" + index
                Layout.fillWidth: true
                Layout.minimumWidth: table.minimumWidths[index]
                Layout.preferredWidth: 1000  // The same for all, so that the width left over is shared out evenly.
                text: columns.texts[index] ?? ""
                size: columns.size
                weight: columns.weights[index]
                monospacedDigits: columns.monospacedDigits && index > 0
                color: columns.colors[index] ?? StudioPalette.textPrimary
            }
        }
    }

    ColumnLayout {
        anchors { fill: parent; leftMargin: 14; rightMargin: 14; topMargin: 10; bottomMargin: 12 }
        spacing: 0

        Columns {
            Layout.fillWidth: true
            Layout.leftMargin: 8
            Layout.rightMargin: 8
            Layout.bottomMargin: 6
            texts: filters.columnTitles
            weights: [Font.DemiBold, Font.DemiBold, Font.DemiBold, Font.DemiBold]
            colors: [StudioPalette.textFaint, StudioPalette.textFaint, StudioPalette.textFaint, StudioPalette.textFaint]
            size: 10
            monospacedDigits: false
        }
        DivuduvoScrollView {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Column {
                spacing: 3

                Repeater {
                    model: filters.rows

                    StudioShape {
                        id: row

                        required property int key
                        required property string type
                        required property string frequency
                        required property string q
                        required property string gain
                        required property color gainColor

                        objectName: "filterRow" + key
                        width: parent?.width ?? 0
                        implicitHeight: 32
                        radius: 8
                        color: StudioPalette.faded(StudioPalette.recessedFill, 0.6)

                        Columns {
                            anchors { fill: parent; leftMargin: 8; rightMargin: 8 }
                            texts: [row.type, row.frequency, row.q, row.gain]
                            colors: [StudioPalette.textPrimary, StudioPalette.textSecondary, StudioPalette.textSecondary, row.gainColor]
                        }
                    }
                }
            }
        }
    }

    // Last, so that it goes last: what is bound to it must never see it gone.
    FilterTablePresenter { id: filters }
}
