#pragma once

#include "Platform/Runtime/Signal.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace lq {

/// The floating cards of the graph's header, of which one at most is open.
enum class StudioHeaderPopover { graphKey, displaySettings };

/// Which card of the graph's header is open, if any. The Equalizer page holds one and hands it to both header
/// controls, which read and write it: opening one card closes the other. Main thread.
class StudioHeaderPopoverSlot : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isGraphKeyOpen READ isGraphKeyOpen NOTIFY changed)
    Q_PROPERTY(bool isDisplaySettingsOpen READ isDisplaySettingsOpen NOTIFY changed)

public:
    using QObject::QObject;

    [[nodiscard]] std::optional<StudioHeaderPopover> value() const { return value_; }
    void setValue(std::optional<StudioHeaderPopover> value);

    [[nodiscard]] bool isGraphKeyOpen() const { return value_ == StudioHeaderPopover::graphKey; }
    [[nodiscard]] bool isDisplaySettingsOpen() const { return value_ == StudioHeaderPopover::displaySettings; }
    /// Closes whichever card is open.
    Q_INVOKABLE void close() { setValue(std::nullopt); }

    /// For C++ listeners, told after `changed`.
    Signal<> valueChanged;

Q_SIGNALS:
    void changed();

private:
    std::optional<StudioHeaderPopover> value_;
};

}  // namespace lq
