#pragma once

#include "Lumaquintrel/Studio/Shell/Presenting/Presenter.h"
#include "Lumaquintrel/Studio/Shell/Room/StudioFloorLayer.h"

namespace lq {

/// The band of light on the floor. It tells only of changes that can be seen, so a steady light costs no frames.
class FloorPresenter : public lq::Presenter {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool fades READ fades NOTIFY changed)
    Q_PROPERTY(double opacity READ opacity NOTIFY lightChanged)
    /// A fraction of the room's height.
    Q_PROPERTY(double height READ height NOTIFY lightChanged)

public:
    [[nodiscard]] bool fades() const;
    [[nodiscard]] double opacity() const { return shown_.opacity; }
    [[nodiscard]] double height() const { return shown_.height; }

Q_SIGNALS:
    void lightChanged();

private:
    void appear() override;
    void relight();

    StudioFloorLayer shown_;
};

}  // namespace lq
