#pragma once

#include "Lumaquintrel/DivuduvoControls/Glyphs/Artwork.h"
#include "Lumaquintrel/DivuduvoControls/Look/StudioPalette.h"
#include "Lumaquintrel/DivuduvoControls/Painting/PaintedItem.h"

namespace lq {

/// A symbol of resources/symbols in one colour. `size` and `weight` are those of the text that it goes with. It takes
/// its natural size; in any other it is centred, never scaled or cut.
class StudioSymbol : public lq::PaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name MEMBER name_ NOTIFY nameChanged)
    Q_PROPERTY(double size MEMBER size_ NOTIFY sizeChanged)
    Q_PROPERTY(int weight MEMBER weight_ NOTIFY weightChanged)
    Q_PROPERTY(QColor color MEMBER color_ NOTIFY colorChanged)

public:
    explicit StudioSymbol(QQuickItem* parent = nullptr);

Q_SIGNALS:
    void nameChanged();
    void sizeChanged();
    void weightChanged();
    void colorChanged();

protected:
    void paint(QPainter& painter) override;
    [[nodiscard]] QMarginsF overhang() const override;

private:
    [[nodiscard]] Symbol symbol() const { return {name_, size_, weight_}; }
    void takeNaturalSize();

    QString name_;
    double size_ = 13;
    int weight_ = QFont::Normal;
    QColor color_ = StudioPalette::textPrimary;
};

}  // namespace lq
