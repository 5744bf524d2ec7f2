import QtQuick
import QtQuick.Layouts
import Lumaquintrel.DivuduvoControls
import Lumaquintrel.Studio

// The terms, which the user accepts before any sound is touched, or declines by quitting.
StudioSheet {
    id: page

    required property FirstRunPresenter firstRun
    property real availableHeight: 600

    objectName: "licenseAgreementPage"
    implicitWidth: 560
    title: firstRun.agreementTitle

    StudioLabel {
        Layout.fillWidth: true
        Layout.topMargin: -8
        text: license.lastUpdated
        size: 11
        color: StudioPalette.textTertiary
    }
    LicenseAgreementText {
        Layout.fillWidth: true
        implicitHeight: Math.max(160, Math.min(420, page.availableHeight - 190))
    }
    StudioLabel {
        Layout.fillWidth: true
        text: page.firstRun.agreementNote
        size: 11
        color: StudioPalette.textTertiary
        wrapMode: Text.Wrap
        elide: Text.ElideNone
    }
    Row {
        Layout.alignment: Qt.AlignRight
        spacing: 8

        StudioButton {
            objectName: "quitFromAgreement"
            anchors.verticalCenter: parent.verticalCenter
            text: page.firstRun.quitTitle
            style: LicenseButtonStyle { fill: StudioPalette.faded("white", 0.12); ink: StudioPalette.faded("white", 0.92) }
            onClicked: page.firstRun.quit()
        }
        StudioButton {
            objectName: "agree"
            anchors.verticalCenter: parent.verticalCenter
            text: page.firstRun.agreeTitle
            style: LicenseButtonStyle {}
            onClicked: page.firstRun.agree()
        }
    }

    LicensePresenter { id: license }
}
