#pragma once

#include "Platform/Text/RawValue.h"

#include <QObject>
#include <QString>

#include <optional>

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

/// The case whose `key` that is; none for a number out of range.
template <HasRawValues Enum>
[[nodiscard]] constexpr std::optional<Enum> caseAt(int key) {
    if (key < 0 || key >= static_cast<int>(allCases<Enum>().size()))
        return std::nullopt;
    return static_cast<Enum>(key);
}

}  // namespace lq
