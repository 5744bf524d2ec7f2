import QtQuick
import QtQuick.Templates as T
import Lumaquintrel.DivuduvoControls

// One line of editable text, with no border or background of its own.
T.TextField {
    id: field

    property real size: 13
    property int weight: Font.Normal
    property bool monospacedDigits: false

    implicitWidth: Math.ceil(contentWidth) + leftPadding + rightPadding + 1
    implicitHeight: Math.ceil(contentHeight) + topPadding + bottomPadding
    font: StudioFont.font(size, weight, monospacedDigits)
    renderType: StudioFont.isContentScaled ? TextInput.QtRendering : TextInput.NativeRendering
    color: StudioPalette.textPrimary
    selectionColor: StudioPalette.faded(StudioPalette.accent, 0.28)
    selectedTextColor: StudioPalette.textPrimary
    verticalAlignment: TextInput.AlignVCenter
    selectByMouse: true

    StudioLabel {
        anchors.fill: parent
        leftPadding: field.leftPadding
        rightPadding: field.rightPadding
        visible: field.length === 0 && field.preeditText === ""
        text: field.placeholderText
        font: field.font
        color: StudioPalette.textFaint
        Accessible.ignored: true
    }
}
