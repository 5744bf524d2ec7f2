#pragma once

#include <QObject>
#include <QString>

namespace lq {

/// One entry of a settings menu. `key` is the number of the choice among the cases of its kind.
struct SettingsChoiceItem {
    Q_GADGET
    Q_PROPERTY(int key MEMBER key)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(bool isSelected MEMBER isSelected)
    Q_PROPERTY(bool isEnabled MEMBER isEnabled)
    /// A picture of it can be drawn.
    Q_PROPERTY(bool hasArtwork MEMBER hasArtwork)

public:
    int key = 0;
    QString title;
    bool isSelected = false;
    bool isEnabled = true;
    bool hasArtwork = false;

    bool operator==(const SettingsChoiceItem&) const = default;
};

}  // namespace lq
