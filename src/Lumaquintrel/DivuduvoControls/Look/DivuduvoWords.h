#pragma once

#include "Lumaquintrel/DivuduvoControls/Look/QtText.h"
#include "Platform/Runtime/ApplicationIdentity.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace lq {

/// The words that the controls themselves show or say, whichever view holds them: `DivuduvoWords.cancel`.
class DivuduvoWords : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString cancel READ cancel CONSTANT)
    Q_PROPERTY(QString compare READ compare CONSTANT)
    /// What the Compare key says while it is held.
    Q_PROPERTY(QString original READ original CONSTANT)
    Q_PROPERTY(QString clearSearch READ clearSearch CONSTANT)
    Q_PROPERTY(QString productName READ productName CONSTANT)

public:
    [[nodiscard]] static QString cancel() { return toQt("Cancel"); }
    [[nodiscard]] static QString compare() { return toQt("Compare"); }
    [[nodiscard]] static QString original() { return toQt("Original"); }
    [[nodiscard]] static QString clearSearch() { return toQt("Clear search"); }
    [[nodiscard]] static QString productName() { return toQt(applicationName); }
};

}  // namespace lq
