import QtQuick
import Lumaquintrel.DivuduvoControls

// Points right; rotate it to point elsewhere. Its user gives it the colour of its row.
StudioSymbol {
    name: "chevron.right"
    size: 8
    weight: Font.Bold
}
