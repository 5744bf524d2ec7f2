import QtQuick
import QtQuick.Layouts
import Lumaquintrel.DivuduvoControls

// Stands in the place of the modules while no app has a volume of its own.
StudioShape {
    id: ghost

    required property string title
    required property string subtitle

    objectName: "mixerGhost"
    radius: 12
    strokeColor: StudioPalette.ghostStroke
    dashes: [4, 3]
    Accessible.role: Accessible.StaticText
    Accessible.name: StudioSpeech.sentences([title, subtitle])

    RowLayout {
        anchors { fill: parent; leftMargin: 23; rightMargin: 23 }
        spacing: 16

        StudioShape {
            Layout.preferredWidth: 34
            Layout.preferredHeight: 34
            radius: 9
            strokeColor: StudioPalette.ghostStroke
            dashes: [4, 3]
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 3

            StudioLabel {
                objectName: "ghostTitle"
                text: ghost.title
                size: 13
                weight: Font.DemiBold
                color: StudioPalette.textSecondary
                Accessible.ignored: true
            }
            StudioLabel {
                Layout.fillWidth: true
                text: ghost.subtitle
                size: 11
                color: StudioPalette.textTertiary
                wrapMode: Text.Wrap
                Accessible.ignored: true
            }
        }
    }
}
