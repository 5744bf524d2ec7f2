import QtQuick
import Lumaquintrel.DivuduvoControls

// A number of the parametric editor to type over. It shows `shown`, and signals `typed` only when the user has
// changed the text: a value that is merely shown rounded, such as a Q of 0.7071 as 0.71, is never written back.
StudioShape {
    id: box

    property string shown
    property bool isRowSelected
    property alias weight: field.weight
    property alias textColor: field.color
    readonly property alias isTyping: field.isTouched

    signal typed(string text)
    signal focused

    implicitHeight: 24
    radius: 6
    color: StudioPalette.faded(StudioPalette.recessedFill, 0.7)
    strokeColor: isRowSelected ? StudioPalette.faded(StudioPalette.accent, 0.35) : StudioPalette.hairline
    strokeWidth: 1
    opacity: enabled ? 1 : 0.4

    StudioTextField {
        id: field

        property bool isTouched

        function finish() {
            if (!isTouched)
                return;
            isTouched = false;
            box.typed(text);
            // What was refused goes back to what the draft holds.
            text = Qt.binding(() => box.shown);
        }

        objectName: "field"
        anchors { fill: parent; leftMargin: 8; rightMargin: 8 }
        text: box.shown
        size: 11.5
        monospacedDigits: true
        color: StudioPalette.textSecondary
        padding: 0
        Accessible.name: box.Accessible.name

        onTextEdited: isTouched = true
        onEditingFinished: finish()
        onActiveFocusChanged: {
            if (activeFocus) {
                selectAll();
                box.focused();
            }
        }
    }
}
