import QtQuick
import QtQuick.Layouts
import Lumaquintrel.DivuduvoControls
import Lumaquintrel.Studio

// Tells of a failure while `isShown`, and asks its owner with `dismissed` to stop showing it.
StudioModal {
    id: alert

    property bool isShown
    property string title
    property string message

    signal dismissed

    function follow() {
        if (isShown && !opened)
            open();
        else if (!isShown && (opened || visible))
            close();
    }

    onIsShownChanged: follow()
    Component.onCompleted: follow()
    onCancelAction: dismissed()
    onDefaultAction: dismissed()

    contentItem: StudioSheet {
        objectName: "alert"
        implicitWidth: 340
        title: alert.title

        StudioLabel {
            objectName: "alertMessage"
            Layout.fillWidth: true
            text: alert.message
            size: 12
            color: StudioPalette.textSecondary
            wrapMode: Text.Wrap
            elide: Text.ElideNone
        }
        StudioButton {
            objectName: "alertOK"
            Layout.alignment: Qt.AlignRight
            text: StudioSharedWords.ok
            style: DivuduvoPrimaryButtonStyle {}
            focus: true
            onClicked: alert.dismissed()
        }
    }
}
