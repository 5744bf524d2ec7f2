#pragma once

#include "Platform/Runtime/ApplicationIdentity.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <string_view>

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
    [[nodiscard]] static QString cancel() { return text("Cancel"); }
    [[nodiscard]] static QString compare() { return text("Compare"); }
    [[nodiscard]] static QString original() { return text("Original"); }
    [[nodiscard]] static QString clearSearch() { return text("Clear search"); }
    [[nodiscard]] static QString productName() { return text(applicationName); }

private:
    [[nodiscard]] static QString text(std::string_view words) {
        return QString::fromUtf8(words.data(), static_cast<qsizetype>(words.size()));
    }
};

}  // namespace lq
