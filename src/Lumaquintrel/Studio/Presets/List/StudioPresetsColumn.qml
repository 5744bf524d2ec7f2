pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Lumaquintrel.DivuduvoControls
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
            placeholder: column.page.searchPlaceholder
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
            cacheBuffer: 46
            activeFocusOnTab: true
            model: column.page.rows

            Accessible.role: Accessible.List
            Accessible.name: column.page.listName

            onActiveFocusChanged: column.page.isListFocused = activeFocus
            // The rows' two lines, in StudioAuditionRow's fonts, which take new names at every keystroke: their
            // letters are drawn beforehand, so that the first keystroke does not draw them for the first time.
            Component.onCompleted: {
                StudioFont.prepareGlyphs(StudioFont.font(12, Font.DemiBold, false, 0, false), list);
                StudioFont.prepareGlyphs(StudioFont.font(11, Font.Normal, false, 0, false), list);
            }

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

            // What making the page left behind is collected once its first frame is out, rather than by the first
            // keystroke, which would take that time on top of its own.
            Connections {
                id: firstFrame
                target: list.Window.window
                function onAfterAnimating() {
                    firstFrame.enabled = false;
                    collecting.start();
                }
            }
            Timer {
                id: collecting
                interval: 0
                onTriggered: gc()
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

            // One kind of delegate for every kind of row, so that the list uses again whichever it has put aside,
            // and a row that changes its kind only shows other parts of itself: nothing is built while typing. The
            // model hands it its kind as flags and its name whole, as every row is filled anew at each keystroke and
            // each word that a binding takes apart or puts together is one more to collect. The entry keeps the
            // row's words, its key and its view name, which it takes as its object name.
            delegate: PresetsListEntry {
                id: entry

                required property bool isPreset
                required property bool isCorrection
                required property bool isBrand
                required property bool isDivider
                required property bool isHeader
                required property bool isCredit
                required property bool isMessage
                required property var curve
                required property bool isHighlighted
                required property bool isPlaying
                required property bool isOpen
                required property real leadingInset
                required property real rowHeight
                // The row's roles as the model has them, read only for the tool tip of the row under the pointer, and
                // followed for as long as it is there.
                required property var model

                // A delegate that the list keeps to use again for another row is not one of its rows meanwhile.
                property bool isPooled: false

                readonly property bool isRow: isPreset || isCorrection
                readonly property bool isText: isHeader || isCredit || isMessage
                readonly property bool isHovered: column.page.isHovering && column.page.hoveredID === key

                ListView.onPooled: isPooled = true
                ListView.onReused: isPooled = false

                visible: !isPooled
                width: ListView.view.width
                // A message is as high as its words laid out. Asking for its implicit height instead would lay them out
                // from within this binding, while the row changes its kind.
                height: rowHeight > 0 ? rowHeight
                                      : Math.ceil(message.contentHeight + message.topPadding + message.bottomPadding)

                StudioAuditionRow {
                    objectName: "auditionRow"
                    anchors.fill: parent
                    visible: entry.isRow
                    title: visible ? entry.title : ""
                    subtitle: visible ? entry.subtitle : ""
                    curve: entry.curve
                    isHighlighted: entry.isHighlighted
                    isPlaying: entry.isPlaying
                    isHovered: entry.isHovered
                    isListFocused: column.page.isListFocused
                    tint: column.page.tint
                    leadingInset: entry.leadingInset
                    Accessible.description: visible ? entry.spokenDescription : ""
                    // A delegate that the list has put aside to use again has no row, and so no help, to read.
                    help: entry.isHovered ? entry.model.help ?? "" : ""
                    onChosen: {
                        list.forceActiveFocus();
                        column.page.chooseRow(entry.key);
                    }
                    onPlayed: column.page.playRow(entry.key)
                    onHoverMoved: isInside => column.page.setHovered(isInside, entry.key)
                }
                StudioLoader {
                    anchors.fill: parent
                    active: entry.isPreset
                    sourceComponent: StudioPresetContextMenu {
                        presetID: entry.key
                        actions: column.actions
                    }
                }
                StudioBrandHeader {
                    objectName: "brandHeader"
                    anchors.fill: parent
                    visible: entry.isBrand
                    name: visible ? entry.title : ""
                    countText: visible ? entry.countText : ""
                    isOpen: entry.isOpen
                    isHovered: entry.isHovered
                    Accessible.name: visible ? entry.spokenName : ""
                    Accessible.description: visible ? entry.spokenDescription : ""
                    onClicked: {
                        list.forceActiveFocus();
                        column.page.toggleBrand(entry.brandID);
                    }
                    onHoverMoved: isInside => column.page.setHovered(isInside, entry.key)
                }
                Rectangle {
                    x: 10
                    y: 12
                    width: parent.width - 20
                    height: 1
                    color: StudioPalette.hairline
                    visible: entry.isDivider
                }
                StudioLabel {
                    id: message
                    objectName: "listText"
                    width: parent.width
                    visible: entry.isText
                    leftPadding: 10
                    rightPadding: 10
                    topPadding: entry.isHeader ? 4 : entry.isCredit ? 10 : 14
                    bottomPadding: entry.isHeader ? 6 : entry.isCredit ? 4 : 14
                    text: visible ? entry.title : ""
                    size: entry.isCredit ? 10 : 11
                    color: StudioPalette.textTertiary
                    wrapMode: entry.isMessage ? Text.Wrap : Text.NoWrap
                    elide: entry.isMessage ? Text.ElideNone : Text.ElideRight
                    Accessible.role: entry.isHeader ? Accessible.Heading : Accessible.StaticText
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
                text: column.page.restoreBuiltInsTitle
                symbol: "arrow.counterclockwise"
                style: DivuduvoWideButtonStyle {}
                onClicked: column.page.restoreBuiltIns()
            }
            StudioButton {
                objectName: "newFromCurrent"
                Layout.fillWidth: true
                enabled: column.page.canCreateFromCurrent
                text: column.page.newFromCurrentTitle
                symbol: "plus"
                style: DivuduvoWideButtonStyle {}
                onClicked: column.newFromCurrent()
            }
            StudioButton {
                objectName: "importPreset"
                Layout.fillWidth: true
                text: column.page.importTitle
                symbol: "square.and.arrow.down"
                style: DivuduvoWideButtonStyle {}
                onClicked: column.page.chooseFileToImport()
            }
        }
    }
}
