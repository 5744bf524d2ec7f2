#pragma once

#include "Lumaquintrel/DivuduvoControls/Painting/PaintedItem.h"

namespace lq {

/// The artwork of one Dock icon choice, as the task bar would show it. The artwork has a clear margin of its own, so
/// it is drawn `bleed` larger than the item on each side; with `isCropped` what lies beyond the item is cut off.
/// Nothing is drawn for a choice whose artwork is missing.
class StudioDockIconArtwork : public lq::PaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int choice MEMBER choice_ NOTIFY looksChanged)
    Q_PROPERTY(double bleed MEMBER bleed_ NOTIFY looksChanged)
    Q_PROPERTY(bool isCropped MEMBER isCropped_ NOTIFY looksChanged)

public:
    explicit StudioDockIconArtwork(QQuickItem* parent = nullptr);

Q_SIGNALS:
    void looksChanged();

protected:
    void classBegin() override;
    void paint(QPainter& painter) override;
    [[nodiscard]] QMarginsF overhang() const override;

private:
    bool hasContext_ = false;
    int choice_ = 0;
    double bleed_ = 0;
    bool isCropped_ = false;
};

}  // namespace lq
