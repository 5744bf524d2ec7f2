import QtQuick
import Lumaquintrel.DivuduvoControls
import Lumaquintrel.Studio

// The equalizer's power switch: a word and a dial. It is a button only while a click would do something.
Item {
    id: control

    // The pointer has come to rest on it in its present state.
    property bool isHovering: false
    readonly property bool isLive: power.isLive

    objectName: "power"
    implicitWidth: caption.implicitWidth + 10 + dial.width
    implicitHeight: dial.height
    onIsLiveChanged: isHovering = false

    PowerPresenter { id: power }
    StudioHelp { text: power.help }

    StudioPowerCaption {
        id: caption
        anchors.verticalCenter: parent.verticalCenter
        word: power.caption
        isLit: power.isLit
        keyCaps: power.keyCaps
        showsKeyCaps: control.isHovering && keyCaps.length > 0
    }
    StudioPowerDial {
        id: dial
        anchors.right: parent.right
        isLive: power.isLive
        isLit: power.isLit
        faceColor: power.faceColor
        isPressed: pressReport.isPressed
    }
    StudioButton {
        objectName: "powerButton"
        anchors.fill: parent
        visible: power.isButton
        text: power.name
        spokenValue: power.spokenValue
        spokenHint: power.spokenHint
        style: DivuduvoPressReportingButtonStyle { id: pressReport; radius: 17 }
        contentItem: null
        onClicked: power.press()
        onHoveredChanged: control.isHovering = hovered
    }
    Item {
        anchors.fill: parent
        visible: !power.isButton

        Accessible.role: Accessible.Indicator
        Accessible.name: power.name
        Accessible.description: power.spokenValue
    }
}
