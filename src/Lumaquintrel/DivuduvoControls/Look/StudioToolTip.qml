import QtQuick
import QtQuick.Templates as T
import Lumaquintrel.DivuduvoControls

// The bubble of StudioHelp. It opens below the pointer, once that has rested.
T.ToolTip {
    id: tip

    property point pointer
    readonly property real widestText: 280
    readonly property real pointerHeight: 20

    implicitWidth: Math.ceil(Math.min(label.implicitWidth, widestText)) + leftPadding + rightPadding
    implicitHeight: Math.ceil(label.implicitHeight) + topPadding + bottomPadding
    horizontalPadding: 8
    verticalPadding: 5
    margins: 12
    delay: 700
    enabled: false
    closePolicy: T.Popup.CloseOnPressOutside

    onAboutToShow: {
        const roomBelow = parent.Window.height - parent.mapToItem(null, pointer.x, pointer.y).y - margins;
        x = Math.round(pointer.x);
        y = Math.round(roomBelow >= pointerHeight + height ? pointer.y + pointerHeight : pointer.y - height - 8);
    }

    contentItem: StudioLabel {
        id: label
        objectName: "toolTip"
        text: tip.text
        size: 11
        wrapMode: Text.Wrap
        elide: Text.ElideNone
    }
    background: StudioShape {
        radius: 6
        color: StudioPalette.deviceTileTop
        strokeColor: StudioPalette.keyStroke
        shadows: StudioShadow { color: StudioPalette.faded("black", 0.4); radius: 5; y: 2 }
    }
}
