pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Lumaquintrel.DivuduvoControls
import Lumaquintrel.Studio

// Presents what a StudioPresetActionModel asks for: the rename sheet, the delete confirmation and the error alert. The
// file dialog is the desktop's own. Declare it once in the page that owns the model. Each is made only while it is
// asked for, so that a page that declares them opens no slower for it.
Item {
    id: presentations

    required property StudioPresetActionModel actions

    StudioLoader {
        active: presentations.actions.renamingID !== ""
        sourceComponent: StudioRenamePresetSheet {
            id: renameSheet

            // The model tells of every change at once, so only a new request opens the sheet.
            readonly property string requested: presentations.actions.renamingID

            Component.onCompleted: openFor(requested)
            onRequestedChanged: {
                if (requested !== "")
                    openFor(requested);
            }
            onClosed: presentations.actions.endRenaming()
        }
    }

    StudioLoader {
        active: presentations.actions.deletingID !== ""
        sourceComponent: StudioModal {
            id: confirmation

            readonly property bool isShown: presentations.actions.deletingID !== ""

            Component.onCompleted: open()
            onIsShownChanged: isShown ? open() : close()
            onCancelAction: presentations.actions.cancelDelete()
            onDefaultAction: presentations.actions.cancelDelete()

            contentItem: StudioSheet {
                objectName: "deleteConfirmation"
                implicitWidth: 360
                title: presentations.actions.deleteTitle

                StudioLabel {
                    objectName: "deleteMessage"
                    Layout.fillWidth: true
                    text: presentations.actions.deleteMessage
                    size: 12
                    color: StudioPalette.textSecondary
                    wrapMode: Text.Wrap
                    elide: Text.ElideNone
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 8

                    Item { Layout.fillWidth: true }
                    StudioButton {
                        objectName: "cancelDelete"
                        text: DivuduvoWords.cancel
                        style: DivuduvoSecondaryButtonStyle {}
                        focus: true
                        onClicked: presentations.actions.cancelDelete()
                    }
                    // A long name is cut inside the button rather than pushing it past the sheet's edge.
                    StudioButton {
                        objectName: "confirmDelete"
                        Layout.fillWidth: true
                        Layout.maximumWidth: implicitWidth
                        text: presentations.actions.deleteButtonTitle
                        style: DivuduvoQuietDestructiveButtonStyle { implicitHeight: 30 }
                        onClicked: presentations.actions.confirmDelete()
                    }
                }
            }
        }
    }

    StudioLoader {
        active: presentations.actions.hasError
        sourceComponent: StudioAlert {
            isShown: presentations.actions.hasError
            title: presentations.actions.errorTitle
            message: presentations.actions.errorMessage
            onDismissed: presentations.actions.clearError()
        }
    }
}
