#pragma once

#include "Lumaquintrel/Studio/Shell/Presenting/Presenter.h"
#include "Lumaquintrel/Studio/Shell/Room/StudioMotion.h"

namespace lq {

/// `StudioMotion` for any view that animates.
class MotionPresenter : public lq::Presenter {
    Q_OBJECT
    QML_ELEMENT
    /// Already at the level "fewer". What stops only at "none" asks `StudioReducesMotion`.
    Q_PROPERTY(bool reducesMotion READ reducesMotion NOTIFY changed)
    Q_PROPERTY(bool motionPaused READ motionPaused NOTIFY changed)
    Q_PROPERTY(bool isBeforeHello READ isBeforeHello NOTIFY changed)
    Q_PROPERTY(bool isHelloDone READ isHelloDone NOTIFY changed)

public:
    [[nodiscard]] bool reducesMotion() const { return motion().reducesMotion(); }
    [[nodiscard]] bool motionPaused() const { return motion().motionPaused(); }
    [[nodiscard]] bool isBeforeHello() const { return motion().hello() == StudioHello::pre; }
    [[nodiscard]] bool isHelloDone() const { return motion().hello() == StudioHello::done; }

private:
    void appear() override { follow(motion().changed); }
};

}  // namespace lq
