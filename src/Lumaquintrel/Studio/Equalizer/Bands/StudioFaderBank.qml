pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Lumaquintrel.Studio

// Ten band faders, each with its gain pill and frequency; they rise one after another while the Studio says hello.
Item {
    id: faders

    // Until then only the lower half of the bands has its faders: a page made over frames makes the rest in a frame of
    // their own.
    property bool makesAllBands: true
    readonly property int half: Math.ceil(bank.frequencies.length / 2)

    objectName: "faderBank"
    width: parent?.width ?? implicitWidth
    implicitWidth: row.implicitWidth + 20
    implicitHeight: row.implicitHeight + 24

    component BandColumn: StudioBandFader {
        required property int index
        property int firstBand: 0

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        Layout.alignment: Qt.AlignVCenter
        objectName: "band" + band
        bands: bank
        isBeforeHello: greeting.isBeforeHello
        isHelloDone: greeting.isHelloDone
        band: firstBand + index
        frequency: bank.frequencies[band]
    }

    RowLayout {
        id: row
        anchors { fill: parent; leftMargin: 10; rightMargin: 10; topMargin: 12; bottomMargin: 12 }
        spacing: 7

        Repeater {
            model: faders.half
            delegate: BandColumn {}
        }
        Repeater {
            model: faders.makesAllBands ? bank.frequencies.length - faders.half : 0
            delegate: BandColumn { firstBand: faders.half }
        }
    }

    // Last, so that they go last: what is bound to them must never see them gone.
    FaderBankPresenter { id: bank }
    MotionPresenter { id: greeting }
}
