import QtQuick

// Shows the pointing hand while the pointer is over the item that it is declared in, as over a link.
HoverHandler {
    cursorShape: Qt.PointingHandCursor
}
