pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Lumaquintrel.DivuduvoControls
import Lumaquintrel.Studio

// An app with a volume of its own. The whole face is its fader: a drag up or down changes the volume, a double click
// sets 100%, the arrow keys step by one percent and Space mutes. While the app is not running only the way back to
// Other apps is open.
Item {
    id: module

    required property MixerPagePresenter page
    required property string key
    required property string name
    required property double gain
    required property int percent
    required property bool isAtFull
    required property string percentText
    required property string spokenPercent
    required property string volumeName
    required property bool isMuted
    required property string muteVerb
    required property string muteTitle
    required property bool isInert
    required property bool isPlaying
    required property bool isBlocked
    required property string status
    required property string moveHelp
    required property string moveTitle
    required property string help
    required property bool isCompact
    required property bool reducesMotion

    readonly property bool isLive: isPlaying && !isInert
    readonly property color playingColor: page.isEqualizerInactive ? StudioPalette.inactive : StudioPalette.accent
    readonly property bool isHovered: hover.hovered
    readonly property real inset: 12

    objectName: "module:" + key
    opacity: isInert ? 0.6 : 1
    activeFocusOnTab: !isInert
    Accessible.role: Accessible.Slider
    Accessible.name: volumeName
    Accessible.description: spokenPercent
    Accessible.focusable: !isInert
    Accessible.onIncreaseAction: page.step(key, 1)
    Accessible.onDecreaseAction: page.step(key, -1)

    Keys.onUpPressed: page.step(key, 1)
    Keys.onRightPressed: page.step(key, 1)
    Keys.onDownPressed: page.step(key, -1)
    Keys.onLeftPressed: page.step(key, -1)
    Keys.onSpacePressed: event => {
        event.accepted = !isInert;
        if (!isInert)
            page.toggleMute(key);
    }

    HoverHandler { id: hover }
    StudioHelp { text: module.help }

    StudioShape {
        id: face
        anchors.fill: parent
        radius: 12
        color: module.isLive ? StudioPalette.moduleFillRaised : StudioPalette.moduleFill
        topHighlight: module.isLive ? StudioPalette.moduleHighlight : "transparent"
        shadows: StudioShadow { color: module.isLive ? StudioPalette.moduleShade : "transparent"; radius: 2; y: 1 }
    }
    StudioShape {
        id: level
        objectName: "level"
        readonly property real fillHeight: Math.round(module.gain * module.height)
        readonly property real topRadius: Math.max(0, 12 - (module.height - fillHeight))
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: fillHeight
        visible: fillHeight > 0
        radii: [topRadius, topRadius, 12, 12]
        color: module.isMuted || module.isBlocked ? StudioPalette.moduleLevel : StudioPalette.moduleLevelStrong
    }
    StudioShape {
        id: wash
        anchors.fill: parent
        radius: 12
        color: module.isHovered && !module.isInert ? StudioPalette.hoverWash : "transparent"
        strokeColor: module.isLive ? StudioPalette.moduleStrokeStrong : StudioPalette.moduleStroke
    }
    StudioShape {
        anchors { fill: parent; margins: -6 }
        visible: module.activeFocus
        radius: 16
        strokeWidth: 2
        strokeColor: StudioPalette.focusRing
    }

    MouseArea {
        id: fader
        property real startY: 0
        property bool isDragging: false

        anchors.fill: parent
        enabled: !module.isInert
        preventStealing: true
        onPressed: mouse => {
            startY = mouse.y;
            isDragging = false;
            module.forceActiveFocus();
        }
        onPositionChanged: mouse => {
            if (!isDragging && Math.abs(mouse.y - startY) < 3)
                return;
            isDragging = true;
            module.page.dragTo(module.key, startY, mouse.y, module.height, (mouse.modifiers & Qt.ShiftModifier) !== 0);
        }
        onReleased: {
            isDragging = false;
            module.page.endDrag();
        }
        onCanceled: module.page.endDrag()
        onDoubleClicked: module.page.setFull(module.key)
    }
    StudioContextMenu {
        menu: StudioMenu {
            StudioMenuItem {
                text: module.muteVerb
                enabled: !module.isInert
                onTriggered: module.page.toggleMute(module.key)
            }
            StudioMenuItem {
                text: module.page.setToFull
                enabled: !module.isInert && !module.isAtFull
                onTriggered: module.page.setFull(module.key)
            }
            StudioMenuDivider {}
            StudioMenuItem { text: module.page.moveToOtherAppsItem; onTriggered: module.page.moveToOtherApps(module.key) }
        }
    }

    StudioMixerAppIcon {
        x: module.inset
        y: module.inset
        key: module.key
        size: 36
    }
    ColumnLayout {
        id: texts
        x: module.inset
        y: module.isCompact ? 52 : 56
        width: Math.max(0, module.width - 2 * module.inset)
        spacing: 2

        // The playing sign follows the name on its last line.
        Item {
            Layout.fillWidth: true
            implicitHeight: title.implicitHeight

            StudioLabel {
                id: title
                objectName: "title"
                property real lastLineEnd: 0
                width: parent.width - (module.isLive ? sign.width + 6 : 0)
                text: module.name
                size: 13
                weight: Font.DemiBold
                wrapMode: Text.Wrap
                maximumLineCount: module.isCompact ? 1 : 2
                color: module.isInert ? StudioPalette.textTertiary : StudioPalette.textPrimary
                Accessible.ignored: true
                onLineLaidOut: line => lastLineEnd = line.x + line.implicitWidth
            }
            StudioMixerSoundSign {
                id: sign
                objectName: "soundSign"
                x: Math.min(title.lastLineEnd, title.width) + 6
                anchors.bottom: title.bottom
                anchors.bottomMargin: 3
                visible: module.isLive && !module.isBlocked
                meters: module.page.meters
                key: module.key
                color: module.isMuted ? StudioPalette.textTertiary : module.playingColor
                Accessible.ignored: true
            }
            // An app that waits for a free slot plays at the Other apps volume; its own bus has no level.
            StudioMixerBars {
                objectName: "waitingBars"
                x: sign.x
                anchors.bottom: sign.bottom
                visible: module.isLive && module.isBlocked
                color: module.playingColor
                Accessible.ignored: true
            }
        }
        StudioLabel {
            id: status
            objectName: "status"
            Layout.fillWidth: true
            visible: text !== ""
            text: module.status
            size: 11
            color: StudioPalette.textTertiary
            wrapMode: Text.Wrap
            maximumLineCount: module.isCompact ? 1 : 2
            Accessible.ignored: true
        }
    }
    // The name and the status keep their lines while the keys show; their trailing end, the playing sign with it, fades
    // out under the keys instead. Masks draw nothing on every renderer, so the fade is laid over the text in the
    // colours that lie behind it: the room, the face and the hover wash, and the level where it has risen that high.
    Item {
        id: fadeOut

        // Of the text's column: opaque up to here, clear from `clearFrom`.
        readonly property real opaqueWidth: Math.max(0, module.width - 72)
        readonly property real clearFrom: Math.max(opaqueWidth, module.width - 60)
        readonly property real clearStop: width > 0 ? (clearFrom - opaqueWidth) / width : 0
        readonly property real levelTop: Math.min(Math.max(0, module.height - level.height - y), height)
        readonly property color faceCover: Qt.tint(Qt.tint(StudioPalette.windowBackground, face.color), wash.color)
        readonly property color levelCover: Qt.tint(Qt.tint(Qt.tint(StudioPalette.windowBackground, face.color),
                                                            level.visible ? level.color : "transparent"), wash.color)

        x: texts.x + opaqueWidth
        y: texts.y
        width: Math.max(0, texts.width - opaqueWidth)
        height: texts.implicitHeight
        visible: module.isHovered && width > 0

        component Cover: StudioShape {
            required property color cover
            width: fadeOut.width
            isGradientHorizontal: true
            gradient: [StudioPalette.faded(cover, 0), cover, cover]
            gradientStops: [0, fadeOut.clearStop, 1]
        }
        Cover {
            objectName: "fadeOut"
            height: fadeOut.levelTop
            cover: fadeOut.faceCover
        }
        Cover {
            y: fadeOut.levelTop
            height: fadeOut.height - fadeOut.levelTop
            cover: fadeOut.levelCover
        }
    }
    StudioLabel {
        objectName: "percent"
        x: module.inset
        anchors { bottom: parent.bottom; bottomMargin: module.isCompact ? 10 : 12 }
        text: module.percentText
        // A box no taller than the figures, so that a low module's status line keeps clear of them.
        lineHeightMode: Text.FixedHeight
        lineHeight: size
        size: module.isCompact ? 20 : 22
        weight: Font.DemiBold
        monospacedDigits: true
        color: module.isAtFull ? StudioPalette.textTertiary : StudioPalette.textSecondary
        Accessible.ignored: true
    }
    Column {
        anchors { top: parent.top; right: parent.right; topMargin: 14; rightMargin: module.inset }
        spacing: 4

        StudioMixerMuteDisc {
            objectName: "mute"
            isMuted: module.isMuted
            text: module.muteTitle
            help: module.muteVerb
            enabled: !module.isInert
            opacity: module.isInert ? 0.67 : 1
            onClicked: module.page.toggleMute(module.key)
        }
        StudioMixerDiscKey {
            objectName: "move"
            systemName: "xmark"
            label: module.moveTitle
            help: module.moveHelp
            visible: opacity > 0
            enabled: module.isHovered
            opacity: module.isHovered ? 1 : 0
            scale: module.isHovered ? 1 : 0.6
            onClicked: module.page.moveToOtherApps(module.key)

            Behavior on opacity {
                enabled: !module.reducesMotion
                NumberAnimation {
                    duration: module.isHovered ? 140 : 100
                    easing.type: module.isHovered ? Easing.Bezier : Easing.InQuad
                    easing.bezierCurve: [0.3, 0.7, 0.2, 1.0, 1, 1]
                }
            }
            Behavior on scale {
                enabled: !module.reducesMotion
                NumberAnimation {
                    duration: module.isHovered ? 140 : 100
                    easing.type: module.isHovered ? Easing.Bezier : Easing.InQuad
                    easing.bezierCurve: [0.3, 0.7, 0.2, 1.0, 1, 1]
                }
            }
        }
    }
}
