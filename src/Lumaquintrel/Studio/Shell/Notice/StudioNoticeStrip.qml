import QtQuick
import Lumaquintrel.DivuduvoControls
import Lumaquintrel.Studio

// The place of the current notice under the header. Its strip slides in and out, and is announced once for each text.
Item {
    id: place

    // False on a page that says it all by itself.
    required property bool isAllowed

    property real presence: notice.isPresent ? 1 : 0
    readonly property string announcement: visible && notice.isPresent ? strip.spokenText : ""

    implicitHeight: Math.round(strip.implicitHeight * presence)
    visible: isAllowed && presence > 0
    opacity: presence
    clip: true
    onAnnouncementChanged: if (announcement !== "") notice.announce(strip)

    Behavior on presence {
        enabled: !motion.reducesMotion
        StudioEaseOut { duration: 220 }
    }

    NoticePresenter { id: notice }
    MotionPresenter { id: motion }

    StudioStripView {
        id: strip
        objectName: "notice"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        title: notice.title
        detail: notice.detail
        isAlarm: notice.isAlarm
        actionLabel: notice.actionLabel
        onAction: notice.act()
    }
}
