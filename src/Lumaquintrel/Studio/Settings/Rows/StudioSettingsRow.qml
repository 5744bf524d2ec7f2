import QtQuick
import QtQuick.Layouts
import Lumaquintrel.DivuduvoControls

// A row of a settings card: a title over a line or two of detail, and the control declared in it at the trailing edge.
Item {
    id: row

    property string title
    property string detail
    property int titleWeight: Font.Medium
    property color titleColor: StudioPalette.textPrimary
    property color detailColor: StudioPalette.settingsDetail
    default property alias control: trailing.data

    width: parent ? parent.width : implicitWidth
    implicitHeight: Math.max(56, texts.implicitHeight, trailing.implicitHeight)

    RowLayout {
        anchors { fill: parent; leftMargin: 16; rightMargin: 16 }
        spacing: 12

        ColumnLayout {
            id: texts
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            spacing: 0

            StudioLabel {
                objectName: "title"
                Layout.fillWidth: true
                Layout.topMargin: 9
                Layout.preferredHeight: 20
                text: row.title
                size: 14
                weight: row.titleWeight
                color: row.titleColor
                Accessible.role: Accessible.StaticText
            }
            StudioLabel {
                objectName: "detail"
                Layout.fillWidth: true
                Layout.minimumHeight: 17
                Layout.bottomMargin: 10
                text: row.detail
                size: 12
                color: row.detailColor
                wrapMode: Text.Wrap
                maximumLineCount: 2
                verticalAlignment: Text.AlignTop
            }
        }
        Row {
            id: trailing
            Layout.alignment: Qt.AlignVCenter
            spacing: 14
        }
    }
}
