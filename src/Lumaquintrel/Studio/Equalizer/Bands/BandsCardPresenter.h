#pragma once

#include "Lumaquintrel/Studio/Shell/Presenting/Presenter.h"

namespace lq {

/// The head of the bands card: what is edited below it, and the switch between graphic and parametric.
class BandsCardPresenter : public lq::Presenter {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isParametric READ isParametric NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString editFilters READ editFilters CONSTANT)
    Q_PROPERTY(QString modeLabel READ modeLabel CONSTANT)
    Q_PROPERTY(QString graphicTitle READ graphicTitle CONSTANT)
    Q_PROPERTY(QString graphicHint READ graphicHint CONSTANT)
    Q_PROPERTY(QString parametricTitle READ parametricTitle CONSTANT)
    Q_PROPERTY(QString parametricHint READ parametricHint CONSTANT)

public:
    [[nodiscard]] static QString editFilters() { return toQt("Edit Filters…"); }
    [[nodiscard]] static QString modeLabel() { return toQt("Equalizer mode"); }
    [[nodiscard]] static QString graphicTitle() { return toQt("Graphic"); }
    [[nodiscard]] static QString graphicHint() { return toQt("10 fixed bands, faders below"); }
    [[nodiscard]] static QString parametricTitle() { return toQt("Parametric"); }
    [[nodiscard]] static QString parametricHint() { return toQt("Editable filters. The draft converts one-way"); }

    [[nodiscard]] bool isParametric() const;
    [[nodiscard]] QString title() const { return isParametric() ? "Filters" : "Bands"; }

    /// Back to the last graphic preset, else Flat; only while a parametric one is active.
    Q_INVOKABLE void returnToGraphic();

private:
    void appear() override;
};

}  // namespace lq
