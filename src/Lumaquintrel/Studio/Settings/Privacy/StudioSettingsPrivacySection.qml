import QtQuick
import Lumaquintrel.DivuduvoControls
import Lumaquintrel.Studio

// The Privacy section: the two answers about sharing, and the privacy notice.
StudioSettingsCard {
    id: card

    required property PrivacySectionPresenter privacy

    objectName: "privacySection"

    StudioSettingsRow {
        objectName: "usageRow"
        title: card.privacy.usageTitle
        detail: card.privacy.usageDetail

        DivuduvoToggle {
            objectName: "usageToggle"
            text: card.privacy.usageTitle
            isOn: card.privacy.isUsageOn
            enabled: card.privacy.canChangeUsage
            onEdited: isOn => card.privacy.setUsage(isOn)
        }
    }
    StudioSettingsRow {
        objectName: "crashOnlyRow"
        title: card.privacy.crashTitle
        detail: card.privacy.crashDetail

        DivuduvoToggle {
            objectName: "crashOnlyToggle"
            text: card.privacy.crashTitle
            isOn: card.privacy.isCrashOn
            enabled: card.privacy.canChangeCrash
            onEdited: isOn => card.privacy.setCrash(isOn)
        }
    }
    StudioSettingsRow {
        title: card.privacy.noticeTitle
        detail: card.privacy.noticeDetail

        StudioSettingsLinkButton {
            objectName: "privacyNotice"
            text: card.privacy.noticeButton
            help: card.privacy.noticeHelp
            onClicked: card.privacy.openNotice()
        }
    }
}
