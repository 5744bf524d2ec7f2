import QtQuick

// Lets the owner of a DivuduvoScrollView reach it from afar. `scrollView` is null while there is none.
QtObject {
    property Flickable scrollView
}
