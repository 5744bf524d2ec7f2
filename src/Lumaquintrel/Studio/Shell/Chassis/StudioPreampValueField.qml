pragma ComponentBehavior: Bound

import QtQuick
import Lumaquintrel.DivuduvoControls
import Lumaquintrel.Studio

// The preamp's value beside its ruler. A click opens it for typing, with all of it selected; Return or leaving it
// applies what was typed, Escape drops it, and the arrow keys step the value at once.
Item {
    id: field

    required property PreampPresenter preamp

    objectName: "preampField"
    implicitWidth: 58
    implicitHeight: 18

    Accessible.role: Accessible.Button
    Accessible.name: preamp.fieldName
    Accessible.description: preamp.fieldDescription
    Accessible.focusable: true
    Accessible.onPressAction: preamp.beginEditing()

    StudioLabel {
        objectName: "preampValue"
        anchors.fill: parent
        leftPadding: 2
        visible: !field.preamp.isEditing
        text: field.preamp.valueText
        size: 11
        weight: Font.DemiBold
        monospacedDigits: true
        color: field.preamp.fieldColor
        Accessible.ignored: true

        TapHandler { onTapped: field.preamp.beginEditing() }
    }
    StudioLoader {
        anchors.fill: parent
        active: field.preamp.isEditing
        sourceComponent: StudioTextField {
            id: input

            property bool isCommitted: false

            function commit() {
                if (!isCommitted) {
                    isCommitted = true;
                    field.preamp.commit(text);
                }
            }

            objectName: "preampInput"
            leftPadding: 2
            text: field.preamp.editText
            size: 11
            weight: Font.DemiBold
            monospacedDigits: true
            color: field.preamp.fieldColor
            Component.onCompleted: {
                forceActiveFocus();
                selectAll();
            }
            onAccepted: commit()
            onActiveFocusChanged: if (!activeFocus) commit()
            Keys.onEscapePressed: {
                isCommitted = true;
                field.preamp.cancel();
            }
            Keys.onUpPressed: text = field.preamp.stepField(1, text)
            Keys.onDownPressed: text = field.preamp.stepField(-1, text)
            Accessible.name: field.preamp.fieldName

            StudioShape {
                anchors.fill: parent
                radius: 5
                strokeColor: StudioPalette.faded(StudioPalette.accent, 0.35)
            }
        }
    }
}
