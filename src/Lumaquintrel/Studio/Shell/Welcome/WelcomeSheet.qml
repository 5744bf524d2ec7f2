import QtQuick
import QtQuick.Layouts
import Lumaquintrel.DivuduvoControls
import Lumaquintrel.Studio

// What the equalizer is about to do, read before it starts. Continue waits a few seconds, so that it is read.
StudioSheet {
    id: page

    required property FirstRunPresenter firstRun

    objectName: "welcomeSheet"
    implicitWidth: 480
    title: firstRun.welcomeTitle

    BrandWordmarkView {
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 6
        Layout.bottomMargin: 6
        size: 24
        color: StudioPalette.textPrimary
    }
    Repeater {
        model: license.introSentences

        RowLayout {
            required property string modelData

            Layout.fillWidth: true
            spacing: 10

            StudioSymbol {
                Layout.alignment: Qt.AlignTop
                Layout.topMargin: 2
                name: "checkmark"
                size: 12
                color: StudioPalette.accent
            }
            StudioLabel {
                Layout.fillWidth: true
                text: parent.modelData
                size: 12.5
                color: StudioPalette.textSecondary
                wrapMode: Text.Wrap
                elide: Text.ElideNone
            }
        }
    }
    StudioLabel {
        Layout.fillWidth: true
        Layout.topMargin: 4
        text: page.firstRun.startNote
        size: 11
        color: StudioPalette.textTertiary
        wrapMode: Text.Wrap
        elide: Text.ElideNone
    }
    Item {
        Layout.fillWidth: true
        implicitHeight: continueButton.implicitHeight

        StudioShape {
            objectName: "welcomeLock"
            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
            visible: !page.firstRun.isUnlocked
            width: 120
            height: 4
            radius: 2
            color: StudioPalette.fillBarTrack

            StudioShape {
                width: parent.width * page.firstRun.lockProgress
                height: parent.height
                radius: 2
                color: StudioPalette.accent
            }
        }
        StudioButton {
            id: continueButton
            objectName: "continueWelcome"
            anchors.right: parent.right
            text: page.firstRun.continueTitle
            enabled: page.firstRun.isUnlocked
            style: DivuduvoPrimaryButtonStyle {}
            onClicked: page.firstRun.continueWelcome()
        }
    }

    LicensePresenter { id: license }
}
