import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Lumaquintrel.Controls
import Lumaquintrel.Studio

// The left column of the Presets page: the search, one list of presets and headphone corrections, and the buttons
// that act on the presets as a whole. Only the rows near the view are built, however large the catalog.
StudioShape {
    id: column

    required property PresetsPagePresenter page
    required property StudioPresetActionModel actions

    signal newFromCurrent

    radius: 12
    color: StudioPalette.panelFill
    strokeColor: StudioPalette.fieldStroke

    ColumnLayout {
        anchors { fill: parent; margins: 16 }
        spacing: 6

        DivuduvoSearchField {
            objectName: "presetsSearch"
            Layout.fillWidth: true
            implicitHeight: 30
            radius: 7
            text: column.page.query
            placeholder: "Search presets and headphones"
            onEdited: text => column.page.query = text
        }

        ListView {
            id: list
            objectName: "presetsList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            pixelAligned: true
            interactive: false
            boundsBehavior: Flickable.StopAtBounds
            bottomMargin: 4
            reuseItems: true
            activeFocusOnTab: true
            model: column.page.rows

            Accessible.role: Accessible.List
            Accessible.name: "Presets and headphones"

            onActiveFocusChanged: column.page.isListFocused = activeFocus

            Keys.onPressed: event => {
                if (event.key === Qt.Key_Down || event.key === Qt.Key_Up) {
                    column.page.step(event.key === Qt.Key_Down ? 1 : -1);
                } else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
                    column.page.playSubject();
                } else if (event.key === Qt.Key_Space) {
                    // A key held down repeats; the hold began with the first press.
                    if (!event.isAutoRepeat)
                        column.page.startSpaceHold();
                } else {
                    return;
                }
                event.accepted = true;
            }
            Keys.onReleased: event => {
                if (event.key !== Qt.Key_Space)
                    return;
                if (!event.isAutoRepeat)
                    column.page.stopSpaceHold();
                event.accepted = true;
            }

            Connections {
                target: column.page
                function onRevealRequested(index) {
                    list.positionViewAtIndex(index, ListView.Contain);
                }
                function onTopRequested() {
                    list.positionViewAtBeginning();
                }
            }

            T.ScrollBar.vertical: StudioScrollBar {}
            StudioWheelScroller { view: list }

            delegate: Item {
                id: entry

                required property string key
                required property string kind
                required property string title
                required property string subtitle
                required property var curve
                required property bool isHighlighted
                required property bool isPlaying
                required property bool isOpen
                required property string countText
                required property string spokenName

                // A delegate that the list keeps to use again for another row is not one of its rows meanwhile.
                property bool isPooled: false

                readonly property bool isRow: kind === "preset" || kind === "correction"
                readonly property bool isHovered: column.page.hoveredID === key

                ListView.onPooled: isPooled = true
                ListView.onReused: isPooled = false

                function choose() {
                    list.forceActiveFocus();
                    column.page.chooseRow(key);
                }

                objectName: kind + ":" + key
                visible: !isPooled
                width: ListView.view.width
                height: isRow ? 46 : kind === "brand" ? 34 : kind === "divider" ? 25 : kind === "header" ? 24
                        : kind === "credit" ? 27 : Math.ceil(message.implicitHeight)

                Loader {
                    anchors.fill: parent
                    active: entry.isRow
                    sourceComponent: StudioAuditionRow {
                        objectName: "auditionRow"
                        title: entry.title
                        subtitle: entry.subtitle
                        curve: entry.curve
                        isHighlighted: entry.isHighlighted
                        isPlaying: entry.isPlaying
                        isHovered: entry.isHovered
                        isListFocused: column.page.isListFocused
                        tint: column.page.tint
                        leadingInset: entry.key.startsWith("in-brand:") ? 26 : 10
                        spokenHint: entry.kind === "preset" ? "Shows this preset. Double-click to play it."
                                                            : "Shows this correction. Double-click to play it."
                        onChosen: entry.choose()
                        onPlayed: column.page.playRow(entry.key)
                        onHoverMoved: isInside => column.page.setHovered(isInside, entry.key)
                    }
                }
                Loader {
                    anchors.fill: parent
                    active: entry.kind === "preset"
                    sourceComponent: StudioPresetContextMenu {
                        presetID: entry.key
                        actions: column.actions
                    }
                }
                Loader {
                    anchors.fill: parent
                    active: entry.kind === "brand"
                    sourceComponent: StudioBrandHeader {
                        objectName: "brandHeader"
                        text: entry.spokenName
                        name: entry.title
                        countText: entry.countText
                        isOpen: entry.isOpen
                        isHovered: entry.isHovered
                        onClicked: {
                            list.forceActiveFocus();
                            column.page.toggleBrand(entry.key.slice("brand:".length));
                        }
                        onHoverMoved: isInside => column.page.setHovered(isInside, entry.key)
                    }
                }
                StudioHairline {
                    anchors { left: parent.left; right: parent.right; leftMargin: 10; rightMargin: 10 }
                    y: 12
                    visible: entry.kind === "divider"
                }
                StudioLabel {
                    id: message
                    objectName: "listText"
                    width: parent.width
                    visible: entry.kind === "header" || entry.kind === "credit" || entry.kind === "message"
                    leftPadding: 10
                    rightPadding: 10
                    topPadding: entry.kind === "header" ? 4 : entry.kind === "credit" ? 10 : 14
                    bottomPadding: entry.kind === "header" ? 6 : entry.kind === "credit" ? 4 : 14
                    text: visible ? entry.title : ""
                    size: entry.kind === "credit" ? 10 : 11
                    color: StudioPalette.textTertiary
                    wrapMode: entry.kind === "message" ? Text.Wrap : Text.NoWrap
                    elide: entry.kind === "message" ? Text.ElideNone : Text.ElideRight
                    Accessible.role: entry.kind === "header" ? Accessible.Heading : Accessible.StaticText
                }
            }
        }

        ColumnLayout {
            Layout.topMargin: 4
            Layout.fillWidth: true
            spacing: 8

            StudioButton {
                objectName: "restoreBuiltIns"
                Layout.fillWidth: true
                visible: column.page.canRestoreBuiltIns
                text: "Restore Built-ins"
                symbol: "arrow.counterclockwise"
                style: DivuduvoWideButtonStyle {}
                onClicked: column.page.restoreBuiltIns()
            }
            StudioButton {
                objectName: "newFromCurrent"
                Layout.fillWidth: true
                enabled: column.page.canCreateFromCurrent
                text: "New from Current…"
                symbol: "plus"
                style: DivuduvoWideButtonStyle {}
                onClicked: column.newFromCurrent()
            }
            StudioButton {
                objectName: "importPreset"
                Layout.fillWidth: true
                text: "Import…"
                symbol: "square.and.arrow.down"
                style: DivuduvoWideButtonStyle {}
                onClicked: column.page.chooseFileToImport()
            }
        }
    }
}
