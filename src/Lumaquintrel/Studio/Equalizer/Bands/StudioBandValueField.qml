pragma ComponentBehavior: Bound

import QtQuick
import Lumaquintrel.DivuduvoControls
import Lumaquintrel.Studio

// The gain pill above a band's fader: click it to type a gain. It shows `gain` and asks for another with `edited`.
Item {
    id: pill

    property real gain
    property real frequency
    property color color
    property color background
    property color accent
    readonly property bool isEditing: field.isEditing
    readonly property StudioTextField typing: editor.item as StudioTextField

    signal edited(real value)

    // While typing it grows with the text, and a little beyond for the cursor, so that no gain that it takes scrolls
    // away; a longer text scrolls inside it rather than cover the neighbouring bands' pills.
    implicitWidth: Math.max(44, (typing ? Math.ceil(Math.min(typing.contentWidth, widest.implicitWidth)) + 2
                                        : shown.implicitWidth) + 12)
    implicitHeight: 18

    Accessible.role: Accessible.EditableText
    Accessible.description: field.spokenDescription
    Accessible.focusable: true

    StudioShape {
        anchors.fill: parent
        radius: 5
        color: pill.background
        strokeColor: field.isEditing ? StudioPalette.faded(pill.accent, 0.55) : "transparent"
        strokeWidth: 1.5
    }
    StudioLabel {
        id: shown
        anchors.centerIn: parent
        visible: !field.isEditing
        text: field.displayText
        size: 11
        weight: Font.DemiBold
        monospacedDigits: true
        color: pill.color
        Accessible.ignored: true
    }
    StudioLabel {
        id: widest
        // As wide as the widest of its lines.
        visible: false
        text: field.widestText
        size: shown.size
        weight: shown.weight
        monospacedDigits: true
        Accessible.ignored: true
    }
    TapHandler {
        enabled: !field.isEditing
        onTapped: field.beginEditing()
    }
    StudioLoader {
        id: editor
        anchors { fill: parent; leftMargin: 6; rightMargin: 6 }
        active: field.isEditing
        sourceComponent: StudioTextField {
            objectName: "bandValueEditor"
            text: field.editText
            size: 11
            weight: Font.DemiBold
            monospacedDigits: true
            color: pill.color
            horizontalAlignment: TextInput.AlignHCenter
            padding: 0
            Accessible.name: pill.Accessible.name

            Component.onCompleted: {
                forceActiveFocus(Qt.MouseFocusReason);
                selectAll();
            }
            onAccepted: field.commit(text)
            onActiveFocusChanged: if (!activeFocus) field.commit(text)
            Keys.onEscapePressed: field.cancel()
            Keys.onShortcutOverride: event => event.accepted = event.key === Qt.Key_Escape
        }
    }

    // Last, so that it goes last: what is bound to it must never see it gone.
    BandFieldPresenter {
        id: field
        value: pill.gain
        onEdited: value => pill.edited(value)
    }
}
