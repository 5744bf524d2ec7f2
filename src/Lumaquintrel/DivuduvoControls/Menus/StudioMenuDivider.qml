import QtQuick
import QtQuick.Templates as T
import Lumaquintrel.DivuduvoControls

T.MenuSeparator {
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    horizontalPadding: 10
    verticalPadding: 5
    contentItem: StudioHairline {}
}
