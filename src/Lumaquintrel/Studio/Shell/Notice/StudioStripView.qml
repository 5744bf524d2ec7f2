import QtQuick
import QtQuick.Layouts
import Lumaquintrel.DivuduvoControls

// A band across the window with a headline and a sentence, and a button if it has an `actionLabel`.
Rectangle {
    id: strip

    property string title
    property string detail
    property bool isAlarm: false
    property string actionLabel
    readonly property string spokenText: StudioSpeech.sentences([title, detail])

    signal action

    implicitHeight: Math.ceil(row.implicitHeight) + 20
    color: isAlarm ? StudioPalette.faded(StudioPalette.danger, 0.1) : StudioPalette.faintWash

    Accessible.role: isAlarm ? Accessible.AlertMessage : Accessible.Notification
    Accessible.name: spokenText

    RowLayout {
        id: row
        anchors { left: parent.left; right: parent.right; margins: 18; verticalCenter: parent.verticalCenter }
        spacing: 10

        StudioSymbol {
            name: strip.isAlarm ? "exclamationmark.triangle.fill" : "info.circle"
            size: 13
            color: strip.isAlarm ? StudioPalette.danger : StudioPalette.textTertiary
        }
        Column {
            Layout.fillWidth: true
            spacing: 2

            StudioLabel { width: parent.width; text: strip.title; size: 12; weight: Font.DemiBold }
            StudioLabel {
                width: parent.width
                text: strip.detail
                size: 11
                color: StudioPalette.textSecondary
                wrapMode: Text.Wrap
                elide: Text.ElideNone
            }
        }
        StudioButton {
            objectName: "stripAction"
            Layout.leftMargin: 22
            visible: strip.actionLabel !== ""
            text: strip.actionLabel
            style: DivuduvoSecondaryButtonStyle {}
            onClicked: strip.action()
        }
    }
    StudioHairline { anchors { left: parent.left; right: parent.right; bottom: parent.bottom } }
}
