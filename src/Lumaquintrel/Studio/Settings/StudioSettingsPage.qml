import QtQuick
import Lumaquintrel.Controls
import Lumaquintrel.Studio

// The Settings page: the rail of sections on the left and the chosen section on the right, scrolled on its own. Each
// section is a component below, listed in `sections` under its key; it is given the page presenter, or the presenter
// of its own that the page holds. A section without one shows its title alone.
Item {
    id: page

    objectName: "settingsPage"

    readonly property bool showsLicense: settings.showsLicense
    readonly property var sections: ({
        sound: soundSection,
        general: generalSection,
        privacy: privacySection,
        support: supportSection
    })

    SettingsPagePresenter { id: settings }

    onShowsLicenseChanged: if (showsLicense) license.open()

    Component {
        id: soundSection
        StudioSettingsSoundSection { page: settings; sound: settings.sound }
    }
    Component {
        id: generalSection
        StudioSettingsGeneralSection {}
    }
    Component {
        id: privacySection
        StudioSettingsPrivacySection { privacy: settings.privacy }
    }
    Component {
        id: supportSection
        StudioSettingsSupportSection { support: settings.support }
    }

    StudioSettingsRail {
        id: rail
        width: 240
        height: page.height
        page: settings
    }

    // A new section gets a view of its own, so that it starts at the top.
    Repeater {
        model: [settings.sectionKey]

        DivuduvoScrollView {
            id: scroller

            required property string modelData

            objectName: "settingsScroller"
            x: rail.width
            width: page.width - rail.width
            height: page.height

            Item {
                implicitHeight: column.implicitHeight + 32

                Column {
                    id: column
                    objectName: "settingsSection:" + scroller.modelData
                    x: Math.round((parent.width - width) / 2)
                    y: 16
                    width: Math.min(640, parent.width - 48)

                    StudioLabel {
                        objectName: "settingsTitle"
                        width: parent.width
                        height: 28 + 14
                        visible: settings.title !== ""
                        text: settings.title
                        size: 20
                        weight: Font.DemiBold
                        bottomPadding: 14
                        Accessible.role: Accessible.Heading
                    }
                    Loader {
                        width: parent.width
                        sourceComponent: page.sections[scroller.modelData] ?? null
                    }
                }
            }
        }
    }

    LicenseSettingsSheet {
        id: license
        onDone: settings.licenseDone()
    }
}
