import QtQuick
import Lumaquintrel.Studio

// The Support section: mail to us, or ask other people in the chat.
StudioSettingsCard {
    id: card

    required property SupportSectionPresenter support

    objectName: "supportSection"

    StudioSettingsRow {
        title: "Email"
        detail: "Ask us by email."

        StudioSettingsLinkButton {
            objectName: "emailSupport"
            text: card.support.emailButton
            help: card.support.emailHelp
            onClicked: card.support.openEmail()
        }
    }
    StudioSettingsRow {
        title: "Discord"
        detail: "Ask other people on Discord."

        StudioSettingsLinkButton {
            objectName: "joinChat"
            text: card.support.chatButton
            help: card.support.chatHelp
            onClicked: card.support.openChat()
        }
    }
}
