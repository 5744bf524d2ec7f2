import QtQuick
import QtQuick.Layouts

// One of the chassis's flexible spaces, which share what its groups leave of the width.
Item {
    Layout.fillWidth: true
    Layout.minimumWidth: 16
    Layout.preferredWidth: 16
}
