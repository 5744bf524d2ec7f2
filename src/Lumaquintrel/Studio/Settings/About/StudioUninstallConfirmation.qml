import QtQuick
import QtQuick.Layouts
import Lumaquintrel.DivuduvoControls
import Lumaquintrel.Studio

// Asks before uninstalling. Cancel has the keyboard, so Return cancels, as Escape does; only a click uninstalls.
StudioModal {
    id: confirmation

    required property AboutSectionPresenter about

    readonly property bool isShown: about.isConfirming

    onIsShownChanged: isShown ? open() : close()
    onCancelAction: about.cancelUninstall()
    onDefaultAction: about.cancelUninstall()

    contentItem: StudioSheet {
        objectName: "uninstallConfirmation"
        implicitWidth: 380
        title: confirmation.about.confirmTitle

        StudioLabel {
            objectName: "uninstallMessage"
            Layout.fillWidth: true
            text: confirmation.about.confirmMessage
            size: 12
            color: StudioPalette.textSecondary
            wrapMode: Text.Wrap
            elide: Text.ElideNone
        }
        Row {
            Layout.alignment: Qt.AlignRight
            spacing: 8

            StudioButton {
                objectName: "cancelUninstall"
                anchors.verticalCenter: parent.verticalCenter
                text: confirmation.about.cancelButton
                style: DivuduvoSecondaryButtonStyle {}
                focus: true
                onClicked: confirmation.about.cancelUninstall()
            }
            StudioButton {
                objectName: "confirmUninstall"
                anchors.verticalCenter: parent.verticalCenter
                text: confirmation.about.confirmButton
                style: DivuduvoQuietDestructiveButtonStyle { implicitHeight: 30 }
                onClicked: confirmation.about.confirmUninstall()
            }
        }
    }
}
