pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Lumaquintrel.Studio

// Ten band faders, each with its gain pill and frequency; they rise one after another while the Studio says hello.
Item {
    objectName: "faderBank"
    width: parent?.width ?? implicitWidth
    implicitWidth: row.implicitWidth + 20
    implicitHeight: row.implicitHeight + 24

    RowLayout {
        id: row
        anchors { fill: parent; leftMargin: 10; rightMargin: 10; topMargin: 12; bottomMargin: 12 }
        spacing: 7

        Repeater {
            model: bank.frequencies

            StudioBandFader {
                required property int index
                required property real modelData

                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignVCenter
                objectName: "band" + index
                bands: bank
                isBeforeHello: greeting.isBeforeHello
                isHelloDone: greeting.isHelloDone
                band: index
                frequency: modelData
            }
        }
    }

    // Last, so that they go last: what is bound to them must never see them gone.
    FaderBankPresenter { id: bank }
    MotionPresenter { id: greeting }
}
