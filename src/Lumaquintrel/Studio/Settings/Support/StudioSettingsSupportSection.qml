import QtQuick
import Lumaquintrel.Studio

// The Support section: mail to us, or ask other people in the chat.
StudioSettingsCard {
    id: card

    required property SupportSectionPresenter support

    objectName: "supportSection"

    StudioSettingsRow {
        title: card.support.emailTitle
        detail: card.support.emailDetail

        StudioSettingsLinkButton {
            objectName: "emailSupport"
            text: card.support.emailButton
            help: card.support.emailHelp
            onClicked: card.support.openEmail()
        }
    }
    StudioSettingsRow {
        title: card.support.chatTitle
        detail: card.support.chatDetail

        StudioSettingsLinkButton {
            objectName: "joinChat"
            text: card.support.chatButton
            help: card.support.chatHelp
            onClicked: card.support.openChat()
        }
    }
}
