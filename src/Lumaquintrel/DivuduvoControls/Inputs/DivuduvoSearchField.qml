import QtQuick
import Lumaquintrel.DivuduvoControls

// A search box. It shows `text` and asks for another with `edited`.
FocusScope {
    id: search

    property string text
    property string placeholder
    property string accessibilityLabel
    property real radius: 8
    readonly property bool isFocused: field.activeFocus

    signal edited(string text)

    implicitWidth: 200
    implicitHeight: 30

    StudioShape {
        anchors.fill: parent
        radius: search.radius
        color: StudioPalette.recessedFill
        strokeColor: search.isFocused ? StudioPalette.fieldStrokeFocused : StudioPalette.fieldStroke
        shadows: StudioShadow { isInner: true; color: StudioPalette.insetShadow; radius: 2; y: 1 }

        Behavior on strokeColor { StudioEaseOut { duration: 150 } }
    }
    StudioSymbol {
        id: glass
        x: 9
        height: parent.height
        name: "magnifyingglass"
        size: 11
        weight: Font.DemiBold
        color: search.isFocused ? StudioPalette.accent : StudioPalette.textFaint

        Behavior on color { StudioEaseOut { duration: 150 } }
    }
    StudioTextField {
        id: field
        objectName: "searchText"
        anchors.fill: parent
        leftPadding: glass.x + glass.width + 6
        // Room for the clear button whether it shows or not, so that the first letter typed, which shows it, does
        // not lay the field and its placeholder out anew; the placeholder is never long enough to reach it.
        rightPadding: 9 + clear.width + 6
        focus: true
        size: 11
        text: search.text
        placeholderText: search.placeholder
        onTextEdited: search.edited(text)

        Accessible.name: search.accessibilityLabel || search.placeholder
        Accessible.searchEdit: true
    }
    StudioButton {
        id: clear
        objectName: "clearSearch"
        anchors { right: parent.right; rightMargin: 9; verticalCenter: parent.verticalCenter }
        width: 14
        height: 14
        visible: search.text !== ""
        text: DivuduvoWords.clearSearch
        contentItem: StudioSymbol { name: "xmark"; size: 8; weight: Font.Bold; color: StudioPalette.textTertiary }
        containmentMask: CapsuleArea { size: Qt.size(clear.width, clear.height) }
        onClicked: search.edited("")
    }
}
