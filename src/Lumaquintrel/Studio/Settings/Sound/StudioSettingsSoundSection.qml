import QtQuick
import Lumaquintrel.DivuduvoControls
import Lumaquintrel.Studio

// The Sound section: the verdict with its diagnostics and report, the four stops of the audio path and the counts
// since launch.
Column {
    id: section

    required property SettingsPagePresenter page
    required property SoundSectionPresenter sound

    objectName: "soundSection"

    StudioSettingsCard {
        width: parent.width

        StudioSettingsRow {
            objectName: "verdictRow"
            title: section.sound.verdictText
            titleWeight: Font.DemiBold
            titleColor: section.sound.verdictColor
            detail: section.sound.detail

            StudioButton {
                objectName: "runDiagnostics"
                text: section.sound.runTitle
                enabled: section.sound.canRun
                style: DivuduvoSettingsButtonStyle { textColor: StudioPalette.textPrimary }
                onClicked: section.sound.runDiagnostics()
            }
        }
        StudioSettingsRow {
            objectName: "reportRow"
            title: section.sound.reportTitle
            detail: section.sound.reportCaption

            StudioSettingsCheckMarks {
                anchors.verticalCenter: parent.verticalCenter
                visible: section.sound.marks.length > 0
                marks: section.sound.marks
                label: section.sound.marksLabel
            }
            StudioSettingsCopyButton {
                objectName: "copyReport"
                isCopied: section.sound.isCopied
                text: section.sound.copyTitle
                restingTitle: section.sound.copyRestingTitle
                enabled: section.sound.canCopy
                help: section.sound.copyHelp
                onClicked: section.sound.copyReport()
            }
        }
        StudioSettingsRow {
            objectName: "crashRow"
            title: section.sound.crashTitle
            detail: section.sound.crashDetail

            DivuduvoToggle {
                objectName: "crashToggle"
                text: section.sound.crashTitle
                isOn: section.sound.isCrashOn
                enabled: section.sound.canChangeCrash
                onEdited: isOn => section.sound.setCrash(isOn)
            }
        }
    }
    StudioSettingsHeading { title: section.sound.pathHeading }
    StudioSettingsCard {
        objectName: "pathCard"
        width: parent.width

        Repeater {
            model: section.sound.stops

            StudioSettingsValueRow {
                required property string key
                required label
                required value
                required valueColor

                objectName: "stop:" + key
            }
        }
    }
    StudioSettingsHeading { title: section.sound.countsHeading }
    StudioSettingsCard {
        objectName: "countsCard"
        width: parent.width

        Repeater {
            model: section.sound.counts

            StudioSettingsValueRow {
                required property string key
                required label
                required value
                required valueColor

                objectName: "count:" + key
                isSpokenAsOne: false
            }
        }
    }
}
