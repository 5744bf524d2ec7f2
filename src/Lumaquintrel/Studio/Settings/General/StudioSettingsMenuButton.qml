import QtQuick
import Lumaquintrel.DivuduvoControls

// A settings row's pull-down: the popup label alone, and its `menu` below it. `text` names it for a screen reader,
// which hears `title` as its value.
StudioMenuButton {
    id: button

    property alias title: plate.title
    property alias titleTracking: plate.titleTracking
    property alias contentOpacity: plate.contentOpacity
    property alias accessory: plate.accessory

    spokenValue: title
    style: DivuduvoButtonStyle { radius: plate.radius; disabledOpacity: 1; visible: false }
    contentItem: DivuduvoPopupLabel { id: plate; metrics: DivuduvoPopupLabel.Settings }
}
