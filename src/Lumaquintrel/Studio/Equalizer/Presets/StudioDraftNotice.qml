import QtQuick
import QtQuick.Layouts
import Lumaquintrel.DivuduvoControls
import Lumaquintrel.Studio

// Under the draft's row: an edit has taken the place of an earlier draft, and Undo brings that back.
StudioShape {
    id: notice

    required property string text

    signal undo
    // Tab or Backtab on Undo, for the list to lead on.
    signal tabbedPast(bool forward)

    function focusUndo(reason) {
        undoButton.forceActiveFocus(reason);
    }

    implicitHeight: content.implicitHeight + 16
    radius: 8
    color: StudioPalette.faded("white", 0.04)
    Accessible.role: Accessible.Grouping
    Accessible.name: text

    RowLayout {
        id: content
        anchors { fill: parent; leftMargin: 9; rightMargin: 8; topMargin: 8; bottomMargin: 8 }
        spacing: 8

        StudioSymbol {
            Layout.alignment: Qt.AlignTop
            name: "info.circle"
            size: 13
            color: StudioPalette.textTertiary
            Accessible.ignored: true
        }
        StudioLabel {
            objectName: "draftNoticeText"
            Layout.fillWidth: true
            text: notice.text
            size: 11
            color: StudioPalette.textSecondary
            wrapMode: Text.Wrap
            elide: Text.ElideNone
        }
        StudioButton {
            id: undoButton
            objectName: "undoDraftReplacement"
            Layout.alignment: Qt.AlignVCenter
            text: StudioSharedWords.undo
            style: DivuduvoSmallSecondaryButtonStyle {}
            onClicked: notice.undo()
            Keys.onTabPressed: notice.tabbedPast(true)
            Keys.onBacktabPressed: notice.tabbedPast(false)
        }
    }
}
