pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Lumaquintrel.Controls
import Lumaquintrel.Studio

// The presets of the Equalizer page, by kind and filtered by `query`. A click chooses one; a drag or Alt+Up and
// Alt+Down move it within its section; the row named by `renamingID` edits its name in place.
Column {
    id: list

    required property bool reducesMotion
    required property StudioPresetActionModel actions
    required property string query
    required property string renamingID

    // The row whose name editor opened, for the scroll view to bring into sight; `glides` eases the scroll.
    signal revealRequested(Item row, bool glides)
    signal renamingEnded

    // True from the moment a drag passes its threshold until it is dropped: only then do rows ease aside for it.
    property bool isDragLive: false
    // The row whose name is being edited. It is revealed again whenever the rows are laid out anew, because the new
    // preset's row has no place yet when its renaming begins.
    property Item renamingRow: null

    function revealRenamingRow() {
        if (renamingRow)
            revealRequested(renamingRow, !reducesMotion);
    }

    // Runs a change that reorders the rows, and lets each row glide from where it was drawn to its new place. The
    // positions are taken before the change and the layout is done at once after it, so that no row is drawn in
    // between at its new place or back at its old one.
    function reorderGliding(change) {
        if (reducesMotion) {
            change();
            return;
        }
        const drawn = {};
        for (let index = 0; index < entries.count; ++index) {
            const entry = entries.itemAt(index);
            if (entry)
                drawn[entry.key] = entry.drawnY();
        }
        change();
        forceLayout();
        for (let index = 0; index < entries.count; ++index) {
            const entry = entries.itemAt(index);
            if (entry && drawn[entry.key] !== undefined)
                entry.glideFrom(drawn[entry.key]);
        }
    }

    onRenamingRowChanged: revealRenamingRow()
    onImplicitHeightChanged: revealRenamingRow()

    spacing: 3

    PresetListPresenter {
        id: presets
        query: list.query
        actions: list.actions
    }

    Repeater {
        id: entries
        model: presets.rows

        delegate: ColumnLayout {
            id: entry

            required property string key
            required property string name
            required property string summary
            required property string spokenName
            required property var curve
            required property bool isSelected
            required property bool isDraft
            required property int sectionCount
            required property bool isMovable
            required property string notice

            readonly property bool isRenaming: key === list.renamingID
            readonly property bool isDragged: key === presets.draggingID
            readonly property real offset: presets.offsetOf(key, presets.draggingID, presets.translation)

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

            objectName: "preset:" + key
            width: list.width
            spacing: 3
            z: isDragged || landing.running ? 1 : 0
            transform: Translate { y: entry.glideOffset }

            function followRenaming() {
                if (isRenaming)
                    list.renamingRow = row;
                else if (list.renamingRow === row)
                    list.renamingRow = null;
            }

            onIsRenamingChanged: followRenaming()
            onYChanged: {
                if (isRenaming)
                    list.revealRenamingRow();
            }
            Component.onCompleted: followRenaming()
            Component.onDestruction: {
                if (list.renamingRow === row)
                    list.renamingRow = null;
            }

            Item {
                id: row
                objectName: "presetRow"
                Layout.fillWidth: true
                implicitHeight: Math.max(46, texts.implicitHeight + 12)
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
                StudioFocusRing {
                    anchors.margins: -2
                    radius: 10
                    visible: row.activeFocus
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
                        if (!isDragging)
                            presets.select(entry.key);
                    }
                }
                StudioPresetContextMenu {
                    id: menu
                    presetID: entry.key
                    actions: list.actions
                }

                RowLayout {
                    anchors { fill: parent; leftMargin: 8; rightMargin: 8 }
                    spacing: 0

                    ColumnLayout {
                        id: texts
                        Layout.fillWidth: true
                        Layout.alignment: Qt.AlignVCenter
                        spacing: 1

                        StudioLabel {
                            objectName: "rowName"
                            Layout.fillWidth: true
                            visible: !entry.isRenaming
                            text: entry.name
                            size: 12
                            weight: Font.DemiBold
                            color: entry.isSelected ? StudioPalette.textPrimary : StudioPalette.textSecondary
                            Accessible.ignored: true
                        }
                        StudioLoader {
                            Layout.fillWidth: true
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
                            objectName: "presetSummary"
                            Layout.fillWidth: true
                            text: entry.summary
                            size: 11
                            color: entry.isDraft ? StudioPalette.caution : StudioPalette.textTertiary
                            Accessible.ignored: true
                        }
                    }
                    Item { Layout.fillWidth: true; Layout.minimumWidth: 6; Layout.maximumWidth: 6 }
                    StudioPresetSparkline {
                        objectName: "sparkline"
                        Layout.preferredWidth: 40
                        Layout.preferredHeight: 20
                        curve: entry.curve
                        color: entry.isSelected ? presets.activeColor : StudioPalette.textTertiary
                    }
                }
            }
            StudioEaseInOut {
                id: landing
                target: entry
                property: "glideOffset"
                to: 0
                duration: 180
            }
            StudioDraftNotice {
                objectName: "draftNotice"
                Layout.fillWidth: true
                Layout.topMargin: 1
                visible: entry.isDraft && entry.notice !== ""
                text: entry.notice
                onUndo: presets.undoDraftReplacement()
            }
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
