import QtQuick
import QtQuick.Layouts
import Lumaquintrel.DivuduvoControls
import Lumaquintrel.Studio

// The License Agreement to read again, from Settings. `open()` it; Done, Return and Escape close it and signal `done`.
StudioModal {
    id: modal

    signal done

    function finish() {
        close();
        done();
    }

    onCancelAction: finish()
    onDefaultAction: finish()

    contentItem: StudioSheet {
        objectName: "licenseSettingsSheet"
        implicitWidth: 560
        title: license.title

        StudioLabel {
            Layout.fillWidth: true
            Layout.topMargin: -8
            text: license.lastUpdated
            size: 11
            color: StudioPalette.textTertiary
        }
        LicenseAgreementText {
            Layout.fillWidth: true
            implicitHeight: Math.max(160, Math.min(460, (modal.parent ? modal.parent.height : 600) - 200))
        }
        StudioButton {
            objectName: "licenseDone"
            Layout.alignment: Qt.AlignRight
            text: license.doneTitle
            style: LicenseButtonStyle {}
            onClicked: modal.finish()
        }

        LicensePresenter { id: license }
    }
}
