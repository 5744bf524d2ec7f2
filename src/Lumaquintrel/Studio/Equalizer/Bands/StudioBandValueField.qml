import QtQuick
import Lumaquintrel.Controls
import Lumaquintrel.Studio

// The gain pill above a band's fader: click it to type a gain. It shows `gain` and asks for another with `edited`.
Item {
    id: pill

    property real gain
    property real frequency
    property color color
    property color background
    property color accent
    readonly property bool isEditing: editor.isEditing

    signal edited(real value)

    implicitWidth: Math.max(44, shown.implicitWidth + 12)
    implicitHeight: 18

    ValueFieldEditor {
        id: editor
        value: pill.gain
        onEdited: value => pill.edited(value)
    }

    StudioShape {
        anchors.fill: parent
        radius: 5
        color: pill.background
        strokeColor: editor.isEditing ? StudioPalette.faded(pill.accent, 0.55) : "transparent"
        strokeWidth: 1.5
    }
    StudioLabel {
        id: shown
        anchors.centerIn: parent
        visible: !editor.isEditing
        text: editor.displayText
        size: 11
        weight: Font.DemiBold
        monospacedDigits: true
        color: pill.color
        Accessible.ignored: true
    }
    MouseArea {
        anchors.fill: parent
        visible: !editor.isEditing
        onClicked: editor.beginEditing()
    }
    Loader {
        anchors { fill: parent; leftMargin: 6; rightMargin: 6 }
        active: editor.isEditing
        sourceComponent: StudioTextField {
            objectName: "bandValueEditor"
            text: editor.text
            size: 11
            weight: Font.DemiBold
            monospacedDigits: true
            color: pill.color
            horizontalAlignment: TextInput.AlignHCenter
            padding: 0
            Accessible.name: pill.Accessible.name

            onTextEdited: editor.text = text
            onAccepted: editor.commit()
            onActiveFocusChanged: if (!activeFocus) editor.commit()
            Keys.onEscapePressed: editor.cancel()
            Keys.onShortcutOverride: event => event.accepted = event.key === Qt.Key_Escape
            Component.onCompleted: {
                editor.watchPressesOutside(pill);
                forceActiveFocus(Qt.MouseFocusReason);
                selectAll();
            }
        }
    }

    Accessible.role: Accessible.EditableText
    Accessible.description: editor.displayText + ". Type a value in decibels"
    Accessible.focusable: true
}
