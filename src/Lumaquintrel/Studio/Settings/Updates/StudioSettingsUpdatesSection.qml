import QtQuick
import Lumaquintrel.DivuduvoControls
import Lumaquintrel.Studio

// The Updates section: automatic checks, and the version with a check now.
StudioSettingsCard {
    id: card

    required property UpdatesSectionPresenter updates

    objectName: "updatesSection"

    StudioSettingsRow {
        objectName: "automaticRow"
        title: card.updates.automaticTitle
        detail: card.updates.automaticDetail

        DivuduvoToggle {
            objectName: "automaticToggle"
            text: card.updates.automaticLabel
            isOn: card.updates.isAutomaticOn
            enabled: card.updates.canChangeAutomatic
            onEdited: isOn => card.updates.setAutomatic(isOn)
        }
    }
    StudioSettingsRow {
        objectName: "versionRow"
        title: card.updates.versionTitle
        detail: card.updates.versionDetail

        StudioButton {
            objectName: "checkForUpdates"
            text: card.updates.checkTitle
            enabled: card.updates.canCheck
            style: DivuduvoSettingsButtonStyle { textColor: StudioPalette.textPrimary }
            onClicked: card.updates.check()
        }
    }
}
