import QtQuick
import Lumaquintrel.Controls
import Lumaquintrel.Studio

// The About section: the icon and version, then the tip, the agreement and Uninstall, which asks first.
Column {
    id: section

    required property SettingsPagePresenter page

    objectName: "aboutSection"

    AboutSectionPresenter { id: about }

    Row {
        topPadding: 8
        bottomPadding: 24
        spacing: 14

        StudioAboutIcon {
            objectName: "aboutIcon"
            width: 64
            height: 64
            visible: about.iconChoice >= 0
            choice: about.iconChoice
            Accessible.ignored: true
        }
        Column {
            StudioLabel {
                objectName: "aboutVersion"
                height: 28 + 8
                topPadding: 8
                verticalAlignment: Text.AlignVCenter
                text: about.versionTitle
                size: 20
                weight: Font.DemiBold
            }
            StudioLabel {
                height: 17
                verticalAlignment: Text.AlignVCenter
                text: about.promise
                size: 12
                color: StudioPalette.settingsDetail
            }
        }
    }

    StudioSettingsCard {
        width: section.width

        StudioSettingsRow {
            objectName: "tipRow"
            visible: about.offersTip
            height: visible ? implicitHeight : 0
            title: "Free for everyone"
            detail: "Lumaquintrel costs nothing. A tip is welcome."

            StudioSettingsLinkButton {
                objectName: "leaveTip"
                text: "Leave a Tip"
                help: about.tipHelp
                onClicked: about.openTip()
            }
        }
        StudioSettingsRow {
            title: "Legal"
            detail: "The agreement you accepted."

            StudioSettingsLinkButton {
                objectName: "showLicense"
                text: "License"
                help: "Read the License Agreement"
                onClicked: section.page.showLicense()
            }
        }
        StudioSettingsRow {
            title: "Uninstall"
            detail: "Removes Lumaquintrel from this Mac."

            StudioButton {
                id: uninstallButton
                objectName: "uninstall"
                text: "Uninstall…"
                help: about.uninstallHelp
                enabled: about.canUninstall
                style: DivuduvoSettingsButtonStyle {
                    textColor: about.canUninstall && section.page.isUninstallHovered ? StudioPalette.danger
                                                                                     : StudioPalette.textPrimary
                }
                onHoveredChanged: section.page.isUninstallHovered = hovered
                onClicked: about.requestUninstall()
            }
        }
    }

    StudioUninstallConfirmation { about: about }

    StudioAlert {
        isShown: about.isFailureShown
        title: about.failureTitle
        message: about.failureMessage
        onDismissed: about.dismissFailure()
    }
}
