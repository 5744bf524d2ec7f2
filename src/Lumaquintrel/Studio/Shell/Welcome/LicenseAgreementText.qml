pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Lumaquintrel.DivuduvoControls
import Lumaquintrel.Studio

// The License Agreement in a well that scrolls. Give it a height.
StudioShape {
    radius: 10
    color: StudioPalette.recessedFill
    strokeColor: StudioPalette.recessedStroke
    isStrokeCentered: true

    DivuduvoScrollView {
        objectName: "agreementText"
        anchors { fill: parent; margins: 1 }
        clip: true

        ColumnLayout {
            spacing: 8

            StudioLabel {
                Layout.fillWidth: true
                Layout.margins: 14
                Layout.bottomMargin: 2
                text: license.intro
                size: 12.5
                color: StudioPalette.textPrimary
                wrapMode: Text.Wrap
                elide: Text.ElideNone
            }
            Repeater {
                model: license.blocks

                StudioLabel {
                    required property var modelData
                    required property int index
                    readonly property string kind: modelData.kind

                    Layout.fillWidth: true
                    Layout.leftMargin: kind === "bullet" ? 28 : 14
                    Layout.rightMargin: 14
                    Layout.topMargin: kind === "heading" ? 8 : 0
                    Layout.bottomMargin: index === license.blocks.length - 1 ? 14 : 0
                    text: modelData.text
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

    LicensePresenter { id: license }
}
