#pragma once

#include "Lumaquintrel/DivuduvoControls/Look/QtText.h"
#include "Lumaquintrel/Studio/Devices/DevicesWords.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace lq {

/// The words that several views share and that belong to no presenter of their own, such as an alert's OK:
/// `StudioSharedWords.ok`.
class StudioSharedWords : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString ok READ ok CONSTANT)
    Q_PROPERTY(QString close READ close CONSTANT)
    Q_PROPERTY(QString save READ save CONSTANT)
    Q_PROPERTY(QString undo READ undo CONSTANT)
    /// Under the name of a device while the system moves to it: the word of the Devices page's own status.
    Q_PROPERTY(QString switching READ switching CONSTANT)
    /// The label of a preset sheet's name field, and the accessible name of a field that renames a preset in place.
    Q_PROPERTY(QString nameLabel READ nameLabel CONSTANT)
    Q_PROPERTY(QString presetName READ presetName CONSTANT)
    /// A dash in place of a value that cannot be shown.
    Q_PROPERTY(QString noValue READ noValue CONSTANT)
    /// The dot between two facts on one line.
    Q_PROPERTY(QString separator READ separator CONSTANT)

public:
    [[nodiscard]] static QString ok() { return toQt("OK"); }
    [[nodiscard]] static QString close() { return toQt("Close"); }
    [[nodiscard]] static QString save() { return toQt("Save"); }
    [[nodiscard]] static QString undo() { return toQt("Undo"); }
    [[nodiscard]] static QString switching() { return toQt(DevicesWords::switching); }
    [[nodiscard]] static QString nameLabel() { return toQt("Name"); }
    [[nodiscard]] static QString presetName() { return toQt("Preset name"); }
    [[nodiscard]] static QString noValue() { return toQt("–"); }
    [[nodiscard]] static QString separator() { return toQt("·"); }
};

}  // namespace lq
