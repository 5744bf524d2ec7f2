import QtQuick
import QtQuick.Layouts
import Lumaquintrel.Controls
import Lumaquintrel.Studio

// The terms, which the user accepts before any sound is touched, or declines by quitting.
StudioSheet {
    id: page

    required property FirstRunPresenter firstRun
    property real availableHeight: 600

    objectName: "licenseAgreementPage"
    implicitWidth: 560
    title: firstRun.isAgreementChanged ? "The License Agreement has changed" : firstRun.agreementTitle

    StudioLabel {
        Layout.fillWidth: true
        Layout.topMargin: -8
        text: firstRun.agreementLastUpdated
        size: 11
        color: StudioPalette.textTertiary
    }
    StudioShape {
        Layout.fillWidth: true
        implicitHeight: Math.max(160, Math.min(420, page.availableHeight - 190))
        radius: 10
        color: StudioPalette.recessedFill
        strokeColor: StudioPalette.recessedStroke
        isStrokeCentered: true

        DivuduvoScrollView {
            id: scroller
            objectName: "agreementText"
            anchors { fill: parent; margins: 1 }
            clip: true

            ColumnLayout {
                spacing: 8

                StudioLabel {
                    Layout.fillWidth: true
                    Layout.margins: 14
                    Layout.bottomMargin: 2
                    text: page.firstRun.agreementIntro
                    size: 12.5
                    color: StudioPalette.textPrimary
                    wrapMode: Text.Wrap
                    elide: Text.ElideNone
                }
                Repeater {
                    model: page.firstRun.agreementBlocks

                    StudioLabel {
                        required property var modelData
                        required property int index
                        readonly property string kind: modelData.kind

                        Layout.fillWidth: true
                        Layout.leftMargin: kind === "bullet" ? 28 : 14
                        Layout.rightMargin: 14
                        Layout.topMargin: kind === "heading" ? 8 : 0
                        Layout.bottomMargin: index === page.firstRun.agreementBlocks.length - 1 ? 14 : 0
                        text: kind === "bullet" ? "•  " + modelData.text : modelData.text
                        size: kind === "heading" ? 13 : 12
                        weight: kind === "heading" || kind === "bold" ? Font.DemiBold : Font.Normal
                        color: kind === "paragraph" || kind === "bullet" ? StudioPalette.textSecondary
                                                                         : StudioPalette.textPrimary
                        wrapMode: Text.Wrap
                        elide: Text.ElideNone
                        Accessible.role: kind === "heading" ? Accessible.Heading : Accessible.StaticText
                    }
                }
            }
        }
    }
    StudioLabel {
        Layout.fillWidth: true
        text: "Lumaquintrel leaves your sound alone until you agree."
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
            text: "Quit"
            style: DivuduvoSecondaryButtonStyle {}
            onClicked: page.firstRun.quit()
        }
        StudioButton {
            objectName: "agree"
            anchors.verticalCenter: parent.verticalCenter
            text: "Agree"
            style: DivuduvoPrimaryButtonStyle {}
            onClicked: page.firstRun.agree()
        }
    }
}
