import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Lumaquintrel.DivuduvoControls
import Lumaquintrel.Studio

// The one question about sharing: usage statistics and crash reports, with a single answer. Only answering ends it.
StudioShape {
    id: sheet

    property bool detailsOpen: false

    // Handled as onAnswer and onOpenPrivacy by whoever puts the question up.
    signal answer(bool isYes)
    signal openPrivacy()

    // Underlined by hand: the interface font has no underlined face of its own.
    component Link: StudioButton {
        id: link

        property real size: 13
        property color ink: "white"

        contentItem: Item {
            implicitWidth: label.implicitWidth
            implicitHeight: label.implicitHeight

            StudioLabel {
                id: label
                text: link.text
                size: link.size
                color: link.ink
            }
            Rectangle {
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: 1 }
                height: 1
                color: link.ink
            }
        }
    }
    component Line: StudioLabel {
        Layout.alignment: Qt.AlignHCenter
        size: 13
        color: StudioPalette.faded("white", 0.62)
    }

    objectName: "usageAskSheet"
    implicitWidth: 470
    implicitHeight: column.implicitHeight + 48
    radius: 14
    color: "#18181A"
    Accessible.role: Accessible.Dialog
    Accessible.name: words.title

    UsageAskPresenter { id: words }

    ColumnLayout {
        id: column
        anchors { fill: parent; topMargin: 24; bottomMargin: 24; leftMargin: 28; rightMargin: 28 }
        spacing: 0

        BrandMarkView {
            Layout.alignment: Qt.AlignHCenter
            size: 53
            tint: "white"
            Accessible.ignored: true
        }
        StudioLabel {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 12
            text: words.title
            size: 18
            weight: Font.DemiBold
            color: StudioPalette.faded("white", 0.94)
            Accessible.role: Accessible.Heading
        }
        Line { Layout.topMargin: 7; text: words.message }
        Row {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 2

            Line { text: words.footnote + " " }
            Link {
                id: detailsLink
                objectName: "usageDetails"
                text: words.detailsTitle
                ink: StudioPalette.faded("white", 0.8)
                onClicked: sheet.detailsOpen = !sheet.detailsOpen

                T.Popup {
                    x: detailsLink.width + 8
                    y: (detailsLink.height - height) / 2
                    visible: sheet.detailsOpen
                    implicitWidth: implicitContentWidth + leftPadding + rightPadding
                    implicitHeight: implicitContentHeight + topPadding + bottomPadding
                    topPadding: 12
                    leftPadding: 14
                    bottomPadding: 13
                    rightPadding: 14
                    closePolicy: T.Popup.CloseOnPressOutsideParent | T.Popup.CloseOnEscape
                    onClosed: sheet.detailsOpen = false

                    background: StudioShape {
                        radius: 10
                        color: StudioPalette.popoverFill
                        strokeColor: StudioPalette.keyStroke
                        isStrokeCentered: true
                        shadows: StudioShadow { color: StudioPalette.faded("black", 0.5); radius: 16; y: 8 }
                    }
                    contentItem: ColumnLayout {
                        objectName: "usageDetailsPopover"
                        spacing: 8

                        StudioLabel {
                            Layout.preferredWidth: 252
                            text: words.details
                            size: 12.5
                            lineHeight: 1.2
                            color: StudioPalette.faded("white", 0.78)
                            wrapMode: Text.Wrap
                            elide: Text.ElideNone
                        }
                        Link {
                            objectName: "privacyNotice"
                            text: words.privacyTitle
                            size: 12.5
                            ink: StudioPalette.faded("white", 0.92)
                            onClicked: sheet.openPrivacy()
                        }
                    }
                }
            }
        }
        Row {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 20
            spacing: 12

            StudioButton {
                objectName: "usageNo"
                text: words.declineTitle
                style: LicenseButtonStyle { fill: StudioPalette.faded("white", 0.12); ink: StudioPalette.faded("white", 0.92) }
                onClicked: sheet.answer(false)
            }
            StudioButton {
                objectName: "usageYes"
                text: words.acceptTitle
                style: LicenseButtonStyle {}
                onClicked: sheet.answer(true)
            }
        }
    }
}
