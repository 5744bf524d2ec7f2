import QtQuick
import QtQuick.Layouts
import Lumaquintrel.DivuduvoControls
import Lumaquintrel.Studio

// Takes the place of the pages while the equalizer has no access to the sound. It borrows the look of the system's
// settings, which it sends the user to, and so uses no colour of the palette.
Item {
    id: page

    readonly property color permissionBlue: "#3579F6"

    component Headline: StudioLabel {
        Layout.alignment: Qt.AlignHCenter
        horizontalAlignment: Text.AlignHCenter
        size: 22
        weight: Font.DemiBold
        color: Qt.rgba(1, 1, 1, 0.94)
        lineHeightMode: Text.FixedHeight
        lineHeight: 30
        Accessible.role: Accessible.Heading
    }
    component Hint: StudioLabel {
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 440
        horizontalAlignment: Text.AlignHCenter
        color: Qt.rgba(1, 1, 1, 0.55)
        wrapMode: Text.Wrap
        elide: Text.ElideNone
        lineHeightMode: Text.FixedHeight
        lineHeight: 18
    }

    objectName: "permissionPage"

    PermissionPresenter { id: permission }

    ColumnLayout {
        anchors.centerIn: parent
        visible: permission.isReleaseStuck
        spacing: 0

        Headline { text: permission.stuckTitle }
        Hint { Layout.topMargin: 14; visible: text !== ""; text: permission.reason }
        StudioButton {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 30
            symbol: "rectangle.portrait.and.arrow.right"
            text: permission.quitTitle
            style: PermissionButtonStyle { primary: true; blue: page.permissionBlue }
            onClicked: permission.quit()
        }
    }
    ColumnLayout {
        anchors.centerIn: parent
        visible: !permission.isReleaseStuck
        spacing: 0

        Headline { text: permission.offTitle }
        PermissionDrawing { Layout.alignment: Qt.AlignHCenter; Layout.topMargin: 30; blue: page.permissionBlue }
        Hint {
            Layout.topMargin: 26
            textFormat: Text.StyledText
            text: permission.accessHint
            Accessible.name: permission.spokenAccessHint
        }
        Row {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 30
            spacing: 12

            StudioButton {
                symbol: "gearshape"
                text: permission.openSettingsTitle
                style: PermissionButtonStyle { primary: true; blue: page.permissionBlue }
                onClicked: permission.openSystemAudioSettings()
            }
            StudioButton {
                symbol: "arrow.clockwise"
                text: permission.checkAgainTitle
                style: PermissionButtonStyle {}
                onClicked: permission.checkAgain()
            }
        }
    }
}
