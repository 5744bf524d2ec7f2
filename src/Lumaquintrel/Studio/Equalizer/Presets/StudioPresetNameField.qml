import QtQuick
import Lumaquintrel.DivuduvoControls
import Lumaquintrel.Studio

// Edits a preset's name in its row. It takes the keyboard when it appears and finishes once: Return, a click elsewhere
// or going away keep a changed name; Escape, or the name changing elsewhere, drop it.
Item {
    id: editor

    required property string name

    // What was typed, when it is to be kept; the list decides whether that is a new name.
    signal commit(string typed)
    signal finish

    property string openedName
    property bool isDone: false

    function end(save) {
        if (isDone)
            return;
        isDone = true;
        if (save && name === openedName)
            commit(field.text);
        finish();
    }

    implicitWidth: field.implicitWidth
    implicitHeight: field.implicitHeight

    Component.onCompleted: {
        openedName = name;
        field.text = name;
        field.selectAll();
        field.forceActiveFocus();
    }
    Component.onDestruction: end(true)
    onNameChanged: {
        if (openedName !== "")
            end(false);
    }

    StudioShape {
        anchors { fill: parent; leftMargin: -4; rightMargin: -4 }
        radius: 6
        color: StudioPalette.recessedFill
        strokeColor: StudioPalette.accent
    }
    StudioTextField {
        id: field
        objectName: "presetNameField"
        anchors { fill: parent; leftMargin: -4; rightMargin: -4 }
        leftPadding: 4
        rightPadding: 4
        topPadding: 1
        bottomPadding: 1
        size: 12
        weight: Font.DemiBold
        placeholderText: StudioSharedWords.presetName
        Accessible.name: StudioSharedWords.presetName

        onAccepted: editor.end(true)
        onActiveFocusChanged: {
            if (!activeFocus)
                editor.end(true);
        }
        Keys.onEscapePressed: event => {
            event.accepted = true;
            editor.end(false);
        }
    }
}
