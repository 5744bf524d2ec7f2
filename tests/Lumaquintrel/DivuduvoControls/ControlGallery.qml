pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Lumaquintrel.DivuduvoControls

Row {
    // One style at rest, pressed and disabled.
    component States: Row {
        id: samples

        property string title
        property string symbol
        property real buttonWidth: 0
        default property Component look

        spacing: 12

        Repeater {
            model: 3

            StudioButton {
                required property int index

                width: samples.buttonWidth || implicitWidth
                text: samples.title
                symbol: samples.symbol
                style: samples.look.createObject(this)
                down: index === 1
                enabled: index !== 2
            }
        }
    }

    padding: 24
    spacing: 36

    Column {
        spacing: 14

        BrandWordmarkView {}
        States { title: "Save"; DivuduvoPrimaryButtonStyle {} }
        States { title: "Check Again"; symbol: "arrow.clockwise"; DivuduvoSecondaryButtonStyle {} }
        States { title: "Edit Filters…"; DivuduvoSmallSecondaryButtonStyle {} }
        States { title: "Copy Report"; DivuduvoSettingsButtonStyle {} }
        States { title: "Manage Presets"; buttonWidth: 140; DivuduvoWideButtonStyle { glyph: "list.bullet" } }
        States { title: "Revert"; DivuduvoQuietButtonStyle {} }
        States { title: "Reset All"; DivuduvoGhostButtonStyle {} }
        States { title: "Save As…"; DivuduvoRaisedKeyButtonStyle {} }
        States { title: "Hold to Hear"; symbol: "ear"; DivuduvoHoldButtonStyle {} }
        Row {
            spacing: 12

            StudioCompareKey {}
            StudioCompareKey { forcesHover: true }
            StudioCompareKey { isHeld: true }
            StudioCompareKey { enabled: false }
        }
        Row {
            spacing: 12

            DivuduvoInlineConfirm { actionLabel: "Forget" }
            DivuduvoInlineConfirm { actionLabel: "Forget"; prompt: "Forget this output?"; isConfirming: true }
        }
        StudioSheet {
            width: 392
            title: "Save Preset"

            StudioSheetField {
                label: "Name"

                StudioTextField { anchors.fill: parent; size: 12.5; text: "Late night" }
            }
            RowLayout {
                Layout.alignment: Qt.AlignRight
                spacing: 8

                StudioButton { text: "Cancel"; style: DivuduvoSecondaryButtonStyle {} }
                StudioButton { text: "Save"; style: DivuduvoPrimaryButtonStyle {} }
            }
        }
    }
    Column {
        spacing: 18

        Row {
            spacing: 12

            DivuduvoToggle {}
            DivuduvoToggle { isOn: true }
            DivuduvoToggle { isOn: true; enabled: false }
            StudioCheckmark { size: 16 }
            StudioKeyCap { label: "⌥" }
            StudioKeyCap { label: "⌘" }
            StudioKeyCap { label: "E" }
            StudioKeyCap { label: "Ctrl" }
            StudioKeyCap { label: "A"; isActive: true; hasAction: true }
            StudioChevron { height: 16 }
        }
        Row {
            spacing: 12

            DivuduvoSearchField { placeholder: "Search presets" }
            DivuduvoSearchField { text: "Studio monitors" }
        }
        Row {
            spacing: 20

            StudioRulerSlider { width: 130; from: -12; to: 12; value: 0 }
            StudioRulerSlider { width: 130; from: -12; to: 12; value: -7.5 }
            StudioRulerSlider { width: 130; from: -12; to: 12; value: 6; forcesFocusLook: true }
        }
        Row {
            spacing: 20

            StudioVolumeSlider { width: 130; value: 0 }
            StudioVolumeSlider { width: 130; value: 0.62; glyph: "mic" }
            StudioVolumeSlider { width: 130; value: 1; fill: StudioPalette.caution; glyph: "bell"; forcesFocusLook: true }
        }
        StudioSlider { width: 280; value: 0.4; fill: StudioPalette.accent }
        Row {
            spacing: 12

            StudioDeviceGlyph { symbol: "headphones" }
            StudioDeviceGlyph { symbol: "laptopcomputer"; isLimiting: true }
            StudioDeviceGlyph { symbol: "hifispeaker" }
            StudioDeviceGlyph { symbol: "display"; size: 26; cornerRadius: 7; glyphColor: StudioPalette.textSecondary }
        }
        Row {
            spacing: 12

            DivuduvoSegmentedControl {
                selected: 1
                segments: [{ value: 0, title: "Graphic" }, { value: 1, title: "Parametric" }]
            }
            DivuduvoPopup { selection: "Low Shelf" }
            DivuduvoPopup { selection: "A name far too long to fit"; maxTitleWidth: 80 }
            DivuduvoPopupLabel { title: "Fewer"; metrics: DivuduvoPopupLabel.Settings }
        }
        StudioMenuButton {
            objectName: "actions"
            contentItem: DivuduvoPopupLabel {
                title: "Navy enamel"
                metrics: DivuduvoPopupLabel.Settings
                accessory: BrandMarkView { size: 16 }
            }
            menu: StudioMenu {
                StudioMenuItem { text: "Rename…" }
                StudioMenu {
                    title: "Plays"

                    StudioMenuItem { text: "Flat"; isChecked: true }
                    StudioMenuItem { text: "Recommended" }
                }
                StudioMenuDivider {}
                StudioMenuItem { text: "Delete"; enabled: false }
            }
        }
        StudioHairline { width: 430 }
        Row {
            spacing: 24

            StudioLabel { text: "−11.1 dBFS\n−40.8 dBFS\n+1.0 dB, 100%"; size: 12.5 }
            StudioLabel { text: "−11.1 dBFS\n−40.8 dBFS\n+1.0 dB, 100%"; size: 12.5; monospacedDigits: true }
            StudioLabel { text: "−11.1 dBFS\n−40.8 dBFS"; size: 12.5; monospacedDigits: true; weight: Font.DemiBold }
        }
        Row {
            spacing: 24

            StudioShape {
                width: 120
                height: 90
                radius: 12
                gradient: [StudioPalette.keyFillHovered, StudioPalette.panelFill]
                strokeGradient: [StudioPalette.bypassedTint, StudioPalette.faintWash]
                shadows: StudioShadow { color: StudioPalette.accentGlow; radius: 22; y: 16 }
            }
            StudioShape { width: 120; height: 90; radius: 12; strokeColor: StudioPalette.ghostStroke; dashes: [4, 3] }
            StudioShape {
                width: 120
                height: 90
                radius: 28
                color: StudioPalette.inactive
                shadows: StudioShadow { isInner: true; radius: 6; y: 4 }
            }
        }
    }
}
