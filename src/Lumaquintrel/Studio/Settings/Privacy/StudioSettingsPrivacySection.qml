import QtQuick
import Lumaquintrel.Studio

// The Privacy section: the two answers about sharing, and the privacy notice.
StudioSettingsCard {
    id: card

    required property PrivacySectionPresenter privacy

    objectName: "privacySection"

    StudioSettingsRow {
        title: "Privacy notice"
        detail: "What we do with data."

        StudioSettingsLinkButton {
            objectName: "privacyNotice"
            text: card.privacy.noticeButton
            help: card.privacy.noticeHelp
            onClicked: card.privacy.openNotice()
        }
    }
}
