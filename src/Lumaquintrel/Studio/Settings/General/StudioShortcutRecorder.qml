import QtQuick
import QtQuick.Layouts
import Lumaquintrel.DivuduvoControls
import Lumaquintrel.Studio

// While a new shortcut is recorded: the keys held so far, or what to do, and the way out. The window's keys reach the
// recording, not this view; it only shows it.
RowLayout {
    id: recorder

    required property ShortcutPresenter shortcut

    spacing: 8

    StudioShape {
        objectName: "shortcutField"
        Layout.preferredWidth: Math.ceil(widest.implicitWidth) + 22
        Layout.preferredHeight: 28
        radius: 8
        color: StudioPalette.recessedFill
        strokeColor: StudioPalette.faded(recorder.shortcut.isEqualizerInactive ? StudioPalette.inactive
                                                                              : StudioPalette.accent, 0.45)

        // The field is as wide as its placeholder, whatever it shows.
        StudioLabel {
            id: widest
            anchors.centerIn: parent
            text: recorder.shortcut.placeholder
            weight: Font.Medium
            opacity: 0
            Accessible.ignored: true
        }
        StudioLabel {
            objectName: "shortcutFieldText"
            anchors.centerIn: parent
            text: recorder.shortcut.fieldText
            weight: recorder.shortcut.isHoldingKeys ? Font.Medium : Font.Normal
            color: recorder.shortcut.isHoldingKeys ? StudioPalette.textPrimary : StudioPalette.textTertiary
            Accessible.ignored: true
        }

        Accessible.role: Accessible.StaticText
        Accessible.name: recorder.shortcut.placeholder
    }
    StudioButton {
        objectName: "cancelShortcut"
        text: recorder.shortcut.cancelTitle
        style: DivuduvoSettingsButtonStyle { textColor: StudioPalette.textPrimary }
        onClicked: recorder.shortcut.cancelRecording()
    }
}
