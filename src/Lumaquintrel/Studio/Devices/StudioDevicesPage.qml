import QtQuick
import Lumaquintrel.Studio

StudioPage_Layout {
    objectName: "devicesPage"
}
