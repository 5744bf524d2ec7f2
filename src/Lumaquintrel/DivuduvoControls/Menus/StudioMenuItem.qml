import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Lumaquintrel.DivuduvoControls

// One choice of a StudioMenu. `isChecked` only shows a mark: choosing the item does not change it.
T.MenuItem {
    id: item

    property bool isChecked: false
    // A small picture before the title.
    property Component accessory

    readonly property color ink: highlighted && enabled ? StudioPalette.onAccent : StudioPalette.textPrimary

    implicitWidth: Math.ceil(implicitContentWidth) + leftPadding + rightPadding
    implicitHeight: visible ? 24 : 0
    leftPadding: (menu as StudioMenu)?.hasMarks ? 24 : 10
    rightPadding: subMenu ? 28 : 12
    opacity: enabled ? 1 : 0.4
    hoverEnabled: true

    background: StudioShape {
        radius: 5
        color: StudioPalette.accent
        visible: item.highlighted && item.enabled
    }
    contentItem: RowLayout {
        spacing: 6

        StudioLoader { visible: item.accessory !== null; sourceComponent: item.accessory }
        StudioLabel { Layout.fillWidth: true; text: item.text; size: 12; color: item.ink; Accessible.ignored: true }
    }

    Accessible.checkable: isChecked
    Accessible.checked: isChecked

    StudioCheckmark { x: 7; height: item.height; size: 12; color: item.ink; visible: item.isChecked }
    StudioChevron { x: item.width - width - 9; height: item.height; color: item.ink; visible: item.subMenu !== null }
}
