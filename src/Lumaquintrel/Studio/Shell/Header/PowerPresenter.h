#pragma once

#include "Lumaquintrel/Studio/Shell/Presenting/Presenter.h"

#include <QColor>

namespace lq {

/// Puts the controller's `PowerControl` into looks and words, and does what a click on it means.
class PowerPresenter : public lq::Presenter {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isButton READ isButton NOTIFY changed)
    Q_PROPERTY(bool isLive READ isLive NOTIFY changed)
    Q_PROPERTY(bool isLit READ isLit NOTIFY changed)
    Q_PROPERTY(QColor faceColor READ faceColor NOTIFY changed)
    Q_PROPERTY(QString caption READ caption NOTIFY changed)
    /// Empty while the shortcut would do nothing.
    Q_PROPERTY(QStringList keyCaps READ keyCaps NOTIFY changed)
    Q_PROPERTY(QString help READ help NOTIFY changed)
    Q_PROPERTY(QString spokenValue READ spokenValue NOTIFY changed)
    Q_PROPERTY(QString spokenHint READ spokenHint NOTIFY changed)
    Q_PROPERTY(QString name READ name CONSTANT)

public:
    [[nodiscard]] static QString name() { return toQt("Equalizer power"); }

    [[nodiscard]] bool isButton() const;
    [[nodiscard]] bool isLive() const;
    [[nodiscard]] bool isLit() const;
    [[nodiscard]] QColor faceColor() const;
    [[nodiscard]] QString caption() const;
    [[nodiscard]] QStringList keyCaps() const;
    [[nodiscard]] QString help() const;
    [[nodiscard]] QString spokenValue() const;
    [[nodiscard]] QString spokenHint() const;

    Q_INVOKABLE void press();

private:
    void appear() override;
    /// Why the equalizer is not running, if that is trouble and not the user's choice.
    [[nodiscard]] std::optional<std::string> trouble() const;
};

}  // namespace lq
