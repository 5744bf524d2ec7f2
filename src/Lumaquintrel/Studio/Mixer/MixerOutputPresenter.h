#pragma once

#include "Lumaquintrel/Audio/Mixer/AppRouteDestination.h"
#include "Lumaquintrel/Studio/Mixer/MixerWords.h"
#include "Lumaquintrel/Studio/Shell/Presenting/Presenter.h"

#include <QVariantList>

namespace lq {

/// Which output one app plays on, and the other outputs it could: the menu of the output button in a module's corner.
/// Of its choices only "Default output" does anything: it ends the app's route.
class MixerOutputPresenter : public lq::Presenter {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString key MEMBER key_ NOTIFY changed)
    Q_PROPERTY(QString name MEMBER name_ NOTIFY changed)
    Q_PROPERTY(bool hasRoute READ hasRoute NOTIFY changed)
    /// Empty while the app plays on the default output.
    Q_PROPERTY(QString routeUID READ routeUID NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString help READ help NOTIFY changed)
    Q_PROPERTY(QString spokenValue READ spokenValue NOTIFY changed)
    /// Every output but the system's default, each as { uid, name }.
    Q_PROPERTY(QVariantList choices READ choices NOTIFY changed)
    Q_PROPERTY(bool areChoicesEnabled READ areChoicesEnabled NOTIFY changed)
    Q_PROPERTY(QString outputHeading READ outputHeading CONSTANT)
    Q_PROPERTY(QString defaultOutput READ defaultOutput CONSTANT)
    Q_PROPERTY(QString withoutEqualizer READ withoutEqualizer CONSTANT)

public:
    [[nodiscard]] static QString outputHeading() { return toQt(MixerWords::output); }
    [[nodiscard]] static QString defaultOutput() { return toQt(MixerWords::defaultOutput); }
    [[nodiscard]] static QString withoutEqualizer() { return toQt(MixerWords::outputWithoutEqualizer); }

    [[nodiscard]] bool hasRoute() const { return route() != nullptr; }
    [[nodiscard]] QString routeUID() const;
    [[nodiscard]] QString help() const;
    [[nodiscard]] QString spokenValue() const;
    /// "Output for Music".
    [[nodiscard]] QString title() const;
    [[nodiscard]] QVariantList choices() const;
    [[nodiscard]] bool areChoicesEnabled() const;

    /// An empty `uid` is the default output.
    Q_INVOKABLE void choose(const QString& uid);

Q_SIGNALS:
    /// After every choice, for the page to rebuild its rows.
    void chosen();

private:
    void appear() override;
    [[nodiscard]] const AppRouteDestination* route() const;

    QString key_;
    QString name_;
};

}  // namespace lq
