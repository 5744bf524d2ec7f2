#pragma once

#include "Lumaquintrel/Studio/Shell/Presenting/Presenter.h"

namespace lq {

/// What a Compare key says and does.
class StudioCompareBehavior : public lq::Presenter {
    Q_OBJECT
    QML_ELEMENT
    /// A running audition keeps the key enabled, so that it can always be ended.
    Q_PROPERTY(bool isEnabled READ isEnabled NOTIFY changed)
    Q_PROPERTY(bool isHeld READ isHeld NOTIFY changed)
    Q_PROPERTY(QString help READ help NOTIFY changed)
    Q_PROPERTY(QString hint READ hint NOTIFY changed)

public:
    [[nodiscard]] bool isEnabled() const;
    [[nodiscard]] bool isHeld() const;
    [[nodiscard]] QString help() const;
    [[nodiscard]] QString hint() const;

    Q_INVOKABLE void setPressed(bool isPressed);
    /// For a screen reader, which cannot hold a key.
    Q_INVOKABLE void toggle();

private:
    void appear() override;
    [[nodiscard]] std::optional<std::string_view> whyNothingToCompare() const;
};

}  // namespace lq
