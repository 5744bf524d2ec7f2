import QtQuick
import Lumaquintrel.DivuduvoControls
import Lumaquintrel.Studio

// The About section: the icon and version, then the tip, the agreement and Uninstall, which asks first.
Column {
    id: section

    required property SettingsPagePresenter page

    objectName: "aboutSection"

    AboutSectionPresenter { id: about; page: section.page }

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
            title: about.tipTitle
            detail: about.tipDetail

            StudioSettingsLinkButton {
                objectName: "leaveTip"
                text: about.tipButton
                help: about.tipHelp
                onClicked: about.openTip()
            }
        }
        StudioSettingsRow {
            title: about.legalTitle
            detail: about.legalDetail

            StudioSettingsLinkButton {
                objectName: "showLicense"
                text: about.licenseButton
                help: about.licenseHelp
                onClicked: section.page.showLicense()
            }
        }
        StudioSettingsRow {
            title: about.uninstallTitle
            detail: about.uninstallDetail

            // Reached even while the button is disabled, which hears no pointer.
            HoverHandler {
                onHoveredChanged: about.uninstallRowHovered(hovered)
            }

            StudioButton {
                objectName: "uninstall"
                text: about.uninstallButton
                help: about.uninstallHelp
                enabled: about.canUninstall
                style: DivuduvoSettingsButtonStyle {
                    textColor: about.isUninstallWarning ? StudioPalette.danger : StudioPalette.textPrimary
                }
                onHoveredChanged: about.uninstallButtonHovered(hovered)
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
