#pragma once

#include "Lumaquintrel/DivuduvoControls/Painting/PaintedItem.h"

namespace lq {

/// The artwork of a Dock icon choice, its clear margin reaching beyond the item on every side, so that the icon itself
/// fills the item. Nothing for a choice of -1.
class StudioAboutIcon : public lq::PaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int choice MEMBER choice_ NOTIFY choiceChanged)

public:
    explicit StudioAboutIcon(QQuickItem* parent = nullptr);

Q_SIGNALS:
    void choiceChanged();

protected:
    void paint(QPainter& painter) override;
    [[nodiscard]] QMarginsF overhang() const override;

private:
    int choice_ = -1;
};

}  // namespace lq
