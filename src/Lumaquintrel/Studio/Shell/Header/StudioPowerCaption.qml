import QtQuick
import Lumaquintrel.DivuduvoControls

// The word beside the power dial, which makes way for the key caps of the shortcut.
Item {
    id: caption

    required property string word
    required property bool isLit
    required property var keyCaps
    required property bool showsKeyCaps

    // From 0 with the word to 1 with the key caps.
    property real reveal: showsKeyCaps ? 1 : 0
    readonly property real travel: StudioReducesMotion.value ? 0 : 1

    implicitWidth: Math.ceil(Math.max(label.implicitWidth, keys.implicitWidth))
    implicitHeight: 16

    Behavior on reveal {
        StudioEaseInOut { duration: StudioReducesMotion.value ? 120 : 300 }
    }

    StudioLabel {
        id: label
        objectName: "powerWord"
        x: caption.width - width + 34 * caption.reveal * caption.travel
        height: caption.height
        opacity: 1 - caption.reveal
        text: caption.word
        size: 11
        weight: Font.DemiBold
        color: caption.isLit ? StudioPalette.textPrimary : StudioPalette.textTertiary
        Accessible.ignored: true
    }
    Item {
        objectName: "keyCaps"
        anchors.right: parent.right
        width: keys.implicitWidth
        height: caption.height
        visible: caption.reveal > 0
        opacity: caption.reveal
        clip: true

        Row {
            id: keys
            x: width * (1 - caption.reveal) * caption.travel
            spacing: 3

            Repeater {
                model: caption.keyCaps

                StudioKeyCap {
                    required property string modelData

                    label: modelData
                }
            }
        }
    }
}
