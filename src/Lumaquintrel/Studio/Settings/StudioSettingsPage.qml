pragma ComponentBehavior: Bound

import QtQuick
import Lumaquintrel.DivuduvoControls
import Lumaquintrel.Studio

// The Settings page: the rail of sections on the left and the chosen section on the right, scrolled on its own. Each
// section is a component below, listed in `sections` under its key; it is given the page presenter, or the presenter
// of its own that the page holds. A section without one shows its title alone.
Item {
    id: page

    objectName: "settingsPage"

    // Whether the presenter asked for the agreement sheet when last heard from.
    property bool isLicenseAsked: false
    readonly property var sections: ({
        sound: soundSection,
        general: generalSection,
        updates: updatesSection,
        privacy: privacySection,
        support: supportSection,
        about: aboutSection
    })

    SettingsPagePresenter { id: settings }

    // Opening and closing the sheet move the keyboard, which the presenter hears of: so the sheet opens only when the
    // presenter first asks for it, and not from within a binding.
    Connections {
        target: settings
        function onChanged() {
            if (settings.showsLicense === page.isLicenseAsked)
                return;
            page.isLicenseAsked = settings.showsLicense;
            if (page.isLicenseAsked)
                license.open();
        }
    }

    Component {
        id: soundSection
        StudioSettingsSoundSection { page: settings; sound: settings.sound }
    }
    Component {
        id: generalSection
        StudioSettingsGeneralSection {}
    }
    Component {
        id: updatesSection
        StudioSettingsUpdatesSection { updates: settings.updates }
    }
    Component {
        id: privacySection
        StudioSettingsPrivacySection { privacy: settings.privacy }
    }
    Component {
        id: supportSection
        StudioSettingsSupportSection { support: settings.support }
    }
    Component {
        id: aboutSection
        StudioSettingsAboutSection { page: settings }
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
                    StudioLoader {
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
