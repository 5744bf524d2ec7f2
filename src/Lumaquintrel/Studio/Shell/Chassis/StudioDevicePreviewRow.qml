import QtQuick
import QtQuick.Layouts
import Lumaquintrel.DivuduvoControls
import Lumaquintrel.Studio

// One output in the device preview: its glyph, its name and what plays on it; a tick on the current one.
StudioButton {
    id: row

    required property int index
    required property string key
    required property string name
    required property string presetName
    required property string symbol
    required property bool isCurrent
    required property bool isSwitching
    required property string spokenName
    required property bool isRevealed
    required property bool reducesMotion

    readonly property color nameColor: isCurrent ? StudioPalette.textPrimary : StudioPalette.textSecondary

    signal chosen(string uid)

    objectName: key
    enabled: !isCurrent
    text: spokenName
    leftPadding: 8
    rightPadding: 8
    topPadding: 6
    bottomPadding: 6
    style: DivuduvoQuietRowButtonStyle {}
    opacity: isRevealed ? 1 : 0
    onClicked: chosen(key)

    transform: Translate {
        y: row.isRevealed || row.reducesMotion ? 0 : 6

        Behavior on y {
            enabled: !row.reducesMotion
            SequentialAnimation {
                PauseAnimation { duration: 30 + 28 * row.index }
                StudioEaseOut { duration: 260 }
            }
        }
    }

    Behavior on opacity {
        enabled: !row.reducesMotion
        SequentialAnimation {
            PauseAnimation { duration: 30 + 28 * row.index }
            StudioEaseOut { duration: 260 }
        }
    }

    contentItem: RowLayout {
        spacing: 8

        StudioDeviceGlyph {
            symbol: row.symbol
            size: 26
            glyphColor: row.nameColor
            cornerRadius: 7
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 1

            StudioLabel {
                Layout.fillWidth: true
                text: row.name
                size: 11.5
                weight: Font.DemiBold
                color: row.nameColor
                Accessible.ignored: true
            }
            StudioLabel {
                Layout.fillWidth: true
                text: row.presetName
                size: 10
                color: StudioPalette.textTertiary
                Accessible.ignored: true
            }
        }
        Item {
            Layout.preferredWidth: 4
        }
        StudioCheckmark {
            visible: row.isCurrent
            size: 14
            implicitWidth: 14
            implicitHeight: 14
            color: StudioPalette.accent
        }
        StudioLabel {
            visible: !row.isCurrent && row.isSwitching
            text: StudioSharedWords.switching
            size: 10
            color: StudioPalette.textTertiary
            Accessible.ignored: true
        }
    }
}
