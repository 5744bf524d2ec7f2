pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Lumaquintrel.DivuduvoControls
import Lumaquintrel.Studio

// The presets of the Equalizer page, by kind and filtered by `query`. A click chooses one and gives it the keyboard;
// a drag or Alt+Up and Alt+Down move it within its section; the row named by `renamingID` edits its name in place.
// Only the rows near the view are built, however many presets there are, so Tab is led from row to row here.
Item {
    id: list

    required property bool reducesMotion
    required property StudioPresetActionModel actions
    required property string query
    required property string renamingID
    // How far down the view its rows are built, as a share of its height: none at 0, all at 1. A page made over frames
    // builds them over frames of their own.
    property real rowsReach: 1

    signal renamingEnded

    // True from the moment a drag passes its threshold until it is dropped: only then do rows ease aside for it.
    property bool isDragLive: false
    // Room around each row for its focus ring, which the view would cut off at its edges.
    readonly property real ringRoom: 3
    // The row below the last one shown is built too, so that the next Tab finds it.
    readonly property int restingCache: 60
    // Further than this the view jumps: a glide past so many rows would show nothing but a blur.
    readonly property real longestGlide: 1200
    // Asked once here rather than by every row, each of which would otherwise compare its key at each change.
    readonly property bool isRenamingAny: renamingID !== ""

    // Scrolls as little as shows the row at `index`; `glides` eases it there, unless it is far. A reveal during a
    // glide aims it anew. The row is built at once, glide or not, so that its name field can take the keyboard.
    function reveal(index, glides) {
        const from = view.contentY;
        view.positionViewAtIndex(index, ListView.Contain);
        const to = view.contentY;
        const distance = Math.abs(to - from);
        if ((!glides && !revealGlide.running) || distance > longestGlide)
            return;
        revealGlide.stop();
        // The rows on the way, and the one at its end, stay built while the view glides there.
        view.cacheBuffer = Math.max(restingCache, Math.ceil(distance) + restingCache);
        view.contentY = from;
        if (distance >= 0.5) {
            revealGlide.to = to;
            revealGlide.start();
        }
    }

    // Gives the keyboard to the row at `index`, or to its notice's Undo when `atEnd`; past either end of the list, to
    // what comes before or after it.
    function focusRow(index, atEnd) {
        if (index < 0) {
            head.nextItemInFocusChain(false)?.forceActiveFocus(Qt.BacktabFocusReason);
            return;
        }
        if (index >= view.count) {
            tail.nextItemInFocusChain(true)?.forceActiveFocus(Qt.TabFocusReason);
            return;
        }
        view.positionViewAtIndex(index, ListView.Contain);
        const entry = view.itemAtIndex(index);
        if (entry)
            entry.takeFocus(atEnd);
    }

    // Runs a change that reorders the rows, and lets each row glide from where it was drawn to its new place. The
    // positions are taken before the change and the layout is done at once after it, so that no row is drawn in
    // between at its new place or back at its old one. Only the rows that are built are drawn, so only they glide.
    function reorderGliding(change) {
        if (reducesMotion) {
            change();
            return;
        }
        const drawn = {};
        const built = view.contentItem.children;
        for (let place = 0; place < built.length; ++place) {
            if (built[place].isPresetEntry)
                drawn[built[place].key] = built[place].drawnY();
        }
        change();
        view.forceLayout();
        const moved = view.contentItem.children;
        for (let place = 0; place < moved.length; ++place) {
            if (moved[place].isPresetEntry && drawn[moved[place].key] !== undefined)
                moved[place].glideFrom(drawn[moved[place].key]);
        }
    }

    PresetListPresenter {
        id: presets
        query: list.query
        renamingID: list.renamingID
        actions: list.actions
        onRevealRequested: index => {
            if (index < view.count)
                list.reveal(index, !list.reducesMotion);
        }
    }

    // Where Tab enters the list from before it, and Backtab from after it: each hands the keyboard to the row at that
    // end. The rows lead Tab past them themselves.
    Item {
        id: head
        activeFocusOnTab: view.count > 0
        onActiveFocusChanged: {
            if (activeFocus)
                list.focusRow(0, false);
        }
    }

    ListView {
        id: view
        objectName: "presetScroller"
        anchors { fill: parent; leftMargin: -list.ringRoom; rightMargin: -list.ringRoom }
        topMargin: list.ringRoom
        bottomMargin: list.ringRoom
        clip: true
        pixelAligned: true
        interactive: false
        boundsBehavior: Flickable.StopAtBounds
        // The rows take the keyboard themselves; a current item would take it from them when rows move.
        currentIndex: -1
        keyNavigationEnabled: false
        spacing: 3
        cacheBuffer: list.restingCache
        // Short of its end by the share that has no rows yet.
        displayMarginEnd: (list.rowsReach - 1) * height
        model: list.rowsReach > 0 ? presets.rows : null

        T.ScrollBar.vertical: StudioScrollBar {}
        StudioWheelScroller { view: view }
        StudioEaseInOut {
            id: revealGlide
            target: view
            property: "contentY"
            duration: 180
            onRunningChanged: {
                if (!running)
                    view.cacheBuffer = list.restingCache;
            }
        }

        // Placed by hand rather than by layouts: a row is made for every one that scrolls into sight, and three
        // layouts were the costliest part of making it.
        delegate: Item {
            id: entry

            required property int index
            required property string key
            required property string name
            required property string summary
            required property string spokenName
            required property var curve
            required property bool isSelected
            required property bool isDraft
            required property bool isMovable
            required property string notice

            readonly property bool isPresetEntry: true
            readonly property bool isRenaming: list.isRenamingAny && key === list.renamingID
            readonly property bool isDragged: presets.isDragging && key === presets.draggingID
            readonly property real offset: presets.isDragging
                                           ? presets.offsetOf(key, presets.draggingID, presets.translation) : 0
            readonly property bool hasNotice: isDraft && notice !== ""

            // How far from its place the entry is drawn while it glides there.
            property real glideOffset: 0

            function drawnY() {
                return y + glideOffset + shift.y;
            }

            function glideFrom(drawn) {
                landing.stop();
                glideOffset = drawn - y - shift.y;
                if (Math.abs(glideOffset) < 0.5)
                    glideOffset = 0;
                else
                    landing.start();
            }

            // The row, or the notice's Undo when `atEnd` and it shows.
            function takeFocus(atEnd) {
                if (atEnd && hasNotice)
                    (draftNotice.item as StudioDraftNotice).focusUndo(Qt.BacktabFocusReason);
                else
                    row.forceActiveFocus(atEnd ? Qt.BacktabFocusReason : Qt.TabFocusReason);
            }

            objectName: "preset:" + key
            width: ListView.view.width - 2 * list.ringRoom
            x: list.ringRoom
            // The notice, when it shows, under the row with a gap of four.
            height: draftNotice.active ? draftNotice.y + draftNotice.implicitHeight : row.height
            z: isDragged || landing.running ? 1 : 0
            transform: Translate { y: entry.glideOffset }

            onHeightChanged: {
                if (isRenaming)
                    presets.revealRenamingRow();
            }

            Item {
                id: row
                objectName: "presetRow"

                // The name, or its field while it is renamed, over the summary; centred as a block, on whole pixels.
                readonly property real textsHeight: Math.ceil(entry.isRenaming ? nameField.implicitHeight
                                                                               : rowName.implicitHeight)
                                                    + 1 + Math.ceil(summaryLabel.implicitHeight)
                readonly property real textsTop: Math.floor((height - textsHeight) / 2)

                width: entry.width
                height: Math.max(46, textsHeight + 12)
                activeFocusOnTab: true
                transform: Translate {
                    id: shift
                    y: entry.offset

                    Behavior on y {
                        enabled: !entry.isDragged && list.isDragLive && !list.reducesMotion
                        StudioEaseInOut { duration: 180 }
                    }
                }

                Accessible.role: Accessible.Button
                Accessible.name: entry.spokenName
                Accessible.description: entry.summary
                Accessible.selected: entry.isSelected
                Accessible.focusable: true
                Accessible.onPressAction: presets.select(entry.key)

                Keys.onTabPressed: {
                    if (entry.hasNotice)
                        (draftNotice.item as StudioDraftNotice).focusUndo(Qt.TabFocusReason);
                    else
                        list.focusRow(entry.index + 1, false);
                }
                Keys.onBacktabPressed: list.focusRow(entry.index - 1, true)
                Keys.onPressed: event => {
                    if (entry.isRenaming)
                        return;
                    const alt = event.modifiers & Qt.AltModifier;
                    if (alt && (event.key === Qt.Key_Up || event.key === Qt.Key_Down)) {
                        list.reorderGliding(() => presets.move(entry.key, event.key === Qt.Key_Up ? -1 : 1));
                        row.forceActiveFocus();
                    } else if (event.key === Qt.Key_Space || event.key === Qt.Key_Return
                               || event.key === Qt.Key_Enter) {
                        presets.select(entry.key);
                    } else if (event.key === Qt.Key_Menu
                               || (event.key === Qt.Key_F10 && (event.modifiers & Qt.ShiftModifier))) {
                        menu.openFromKeyboard();
                    } else {
                        return;
                    }
                    event.accepted = true;
                }

                StudioShape {
                    anchors.fill: parent
                    radius: 8
                    color: entry.isDragged || entry.isSelected ? StudioPalette.buttonFill
                           : pointer.containsMouse ? StudioPalette.faded(StudioPalette.hairline, 0.5) : "transparent"
                    strokeColor: entry.isDragged || entry.isSelected ? StudioPalette.buttonStroke : "transparent"
                    shadows: StudioShadow {
                        color: StudioPalette.faded("black", entry.isDragged ? 0.45 : 0)
                        radius: 10
                        y: 4
                    }
                }
                // Made only while the row has the keyboard, rather than hidden in every row.
                StudioLoader {
                    anchors.fill: parent
                    active: row.activeFocus
                    sourceComponent: Item {
                        StudioFocusRing {
                            anchors.margins: -2
                            radius: 10
                            strokeColor: StudioPalette.focusRing
                        }
                    }
                }

                MouseArea {
                    id: pointer

                    property real pressY
                    property bool isDragging

                    function listY(mouse) {
                        return mapToItem(list, mouse.x, mouse.y).y;
                    }

                    anchors.fill: parent
                    hoverEnabled: true
                    preventStealing: true
                    enabled: !entry.isRenaming

                    onPressed: mouse => {
                        pressY = listY(mouse);
                        isDragging = false;
                    }
                    onPositionChanged: mouse => {
                        if (!pressed || !entry.isMovable)
                            return;
                        const translation = listY(mouse) - pressY;
                        if (!isDragging && Math.abs(translation) >= 4) {
                            isDragging = true;
                            list.isDragLive = true;
                        }
                        if (isDragging)
                            presets.drag(entry.key, translation);
                    }
                    function drop() {
                        list.reorderGliding(() => {
                            list.isDragLive = false;
                            presets.drop(entry.key);
                        });
                    }

                    onReleased: {
                        if (isDragging)
                            drop();
                    }
                    onCanceled: {
                        if (isDragging)
                            drop();
                        isDragging = false;
                    }
                    onClicked: {
                        if (isDragging)
                            return;
                        // As Tab does, so that the keys that act on a row act on this one.
                        row.forceActiveFocus(Qt.MouseFocusReason);
                        presets.select(entry.key);
                    }
                }
                StudioPresetContextMenu {
                    id: menu
                    presetID: entry.key
                    actions: list.actions
                }

                StudioLabel {
                    id: rowName
                    objectName: "rowName"
                    x: 8
                    y: row.textsTop
                    width: summaryLabel.width
                    visible: !entry.isRenaming
                    text: entry.name
                    size: 12
                    weight: Font.DemiBold
                    color: entry.isSelected ? StudioPalette.textPrimary : StudioPalette.textSecondary
                    Accessible.ignored: true
                }
                StudioLoader {
                    id: nameField
                    x: 8
                    y: row.textsTop
                    width: summaryLabel.width
                    active: entry.isRenaming
                    visible: active
                    sourceComponent: StudioPresetNameField {
                        name: entry.name
                        onCommit: typed => presets.rename(entry.key, typed)
                        onFinish: {
                            if (list.renamingID === entry.key)
                                list.renamingEnded();
                        }
                    }
                }
                StudioLabel {
                    id: summaryLabel
                    objectName: "presetSummary"
                    x: 8
                    y: row.textsTop + row.textsHeight - Math.ceil(implicitHeight)
                    // What the sparkline and the gap of six before it leave.
                    width: sparkline.x - 6 - x
                    text: entry.summary
                    size: 11
                    color: entry.isDraft ? StudioPalette.caution : StudioPalette.textTertiary
                    Accessible.ignored: true
                }
                StudioPresetSparkline {
                    id: sparkline
                    objectName: "sparkline"
                    x: row.width - 8 - width
                    y: Math.floor((row.height - height) / 2)
                    width: 40
                    height: 20
                    curve: entry.curve
                    color: entry.isSelected ? presets.activeColor : StudioPalette.textTertiary
                }
            }
            StudioEaseInOut {
                id: landing
                target: entry
                property: "glideOffset"
                to: 0
                duration: 180
            }
            // Made only for the row that shows it, as its Undo would be most of what every other row costs.
            StudioLoader {
                id: draftNotice
                y: row.height + 4
                width: entry.width
                active: entry.hasNotice
                visible: active
                sourceComponent: StudioDraftNotice {
                    objectName: "draftNotice"
                    text: entry.notice
                    onUndo: presets.undoDraftReplacement()
                    onTabbedPast: forward => forward ? list.focusRow(entry.index + 1, false)
                                                     : row.forceActiveFocus(Qt.BacktabFocusReason)
                }
            }
        }
    }

    Item {
        id: tail
        activeFocusOnTab: view.count > 0
        onActiveFocusChanged: {
            if (activeFocus)
                list.focusRow(view.count - 1, true);
        }
    }

    StudioLabel {
        objectName: "noPresetsMatch"
        width: list.width
        visible: presets.emptyText !== ""
        leftPadding: 9
        rightPadding: 9
        topPadding: 14
        bottomPadding: 14
        text: presets.emptyText
        size: 11
        color: StudioPalette.textTertiary
        wrapMode: Text.Wrap
        elide: Text.ElideNone
    }
}
