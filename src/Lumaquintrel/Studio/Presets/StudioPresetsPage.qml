import QtQuick
import QtQuick.Layouts
import Lumaquintrel.Studio

// Everything that can be played as a curve: the presets and the headphone corrections on the left, the one chosen on
// the right. Choosing only previews; a double-click, Return or Play plays. The page owns the sheets, the dialogs and
// the notice that its controls open.
Item {
    id: page

    objectName: "presetsPage"

    StudioPresetActionModel { id: presetActions }
    PresetsPagePresenter {
        id: pagePresenter
        actions: presetActions
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        StudioStripView {
            objectName: "presetsNotice"
            Layout.fillWidth: true
            visible: pagePresenter.hasNotice
            title: pagePresenter.noticeTitle
            detail: pagePresenter.noticeDetail
            isAlarm: true
            actionLabel: pagePresenter.noticeActionLabel
            onAction: pagePresenter.chooseFileToImport()
        }
        StudioPage_Layout {
            Layout.fillWidth: true
            Layout.fillHeight: true

            RowLayout {
                anchors.fill: parent
                spacing: 16

                StudioPresetsColumn {
                    Layout.preferredWidth: 320
                    Layout.fillHeight: true
                    page: pagePresenter
                    actions: presetActions
                    onNewFromCurrent: saveSheet.open()
                }
                StudioPresetPreview {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    page: pagePresenter
                }
            }
        }
    }

    StudioSavePresetSheet { id: saveSheet }
    StudioPresetActions { actions: presetActions }
}
