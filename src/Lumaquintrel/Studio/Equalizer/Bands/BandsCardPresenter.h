#pragma once

#include "Lumaquintrel/Studio/Shell/Presenting/Presenter.h"

namespace lq {

/// The head of the bands card: what is edited below it, and the switch between graphic and parametric.
class BandsCardPresenter : public lq::Presenter {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isParametric READ isParametric NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)

public:
    [[nodiscard]] bool isParametric() const;
    [[nodiscard]] QString title() const { return isParametric() ? "Filters" : "Bands"; }

    /// Back to the last graphic preset, else Flat; only while a parametric one is active.
    Q_INVOKABLE void returnToGraphic();

private:
    void appear() override;
};

}  // namespace lq
