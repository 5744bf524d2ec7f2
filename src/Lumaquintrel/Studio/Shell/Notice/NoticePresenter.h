#pragma once

#include "AppState/Rules/Status/StudioNotice.h"
#include "Lumaquintrel/Studio/Shell/Presenting/Presenter.h"

namespace lq {

/// The current notice. Its texts stay when it has gone, for the strip to leave with.
class NoticePresenter : public lq::Presenter {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isPresent READ isPresent NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString detail READ detail NOTIFY changed)
    Q_PROPERTY(bool isAlarm READ isAlarm NOTIFY changed)
    Q_PROPERTY(QString actionLabel READ actionLabel NOTIFY changed)

public:
    [[nodiscard]] bool isPresent() const;
    [[nodiscard]] QString title() const { return toQt(latest_.title()); }
    [[nodiscard]] QString detail() const { return toQt(latest_.detail); }
    [[nodiscard]] bool isAlarm() const { return isTrouble(latest_.kind); }
    [[nodiscard]] QString actionLabel() const;

    Q_INVOKABLE void act();
    /// Has a screen reader speak the strip, wherever its focus is.
    Q_INVOKABLE static void announce(QObject* strip);

private:
    void appear() override;
    void take(const std::optional<StudioNotice>& notice);

    StudioNotice latest_;
};

}  // namespace lq
