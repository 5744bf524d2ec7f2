#pragma once

#include "Lumaquintrel/DivuduvoControls/Painting/PaintedItem.h"

namespace lq {

/// The artwork of one Dock icon choice. As a menu's `isPreview` it is the icon without its clear margin, filling the
/// item; otherwise the whole artwork, clear margin and all, reaching `bleed` beyond the item on each side, so that the
/// drawing looks as large as the text beside it. Nothing is drawn for a choice whose artwork is missing.
class StudioDockIconArtwork : public lq::PaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int choice MEMBER choice_ NOTIFY looksChanged)
    Q_PROPERTY(bool isPreview MEMBER isPreview_ NOTIFY looksChanged)
    Q_PROPERTY(double bleed MEMBER bleed_ NOTIFY looksChanged)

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
    bool isPreview_ = false;
    double bleed_ = 0;
};

}  // namespace lq
