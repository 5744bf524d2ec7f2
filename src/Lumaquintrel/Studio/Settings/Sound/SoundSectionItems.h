#pragma once

#include <QColor>
#include <QObject>
#include <QString>

namespace lq {

/// One row of the Sound section's lists of stops and of counts since launch.
struct SoundValueItem {
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString value MEMBER value)
    Q_PROPERTY(QColor valueColor MEMBER valueColor)

public:
    QString key;
    QString label;
    QString value;
    QColor valueColor;

    bool operator==(const SoundValueItem&) const = default;
};

}  // namespace lq
