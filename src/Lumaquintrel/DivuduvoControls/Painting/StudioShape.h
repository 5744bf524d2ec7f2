#pragma once

#include "Lumaquintrel/DivuduvoControls/Painting/PaintedItem.h"
#include "Lumaquintrel/DivuduvoControls/Painting/StudioShadow.h"

#include <QQmlListProperty>

namespace lq {

/// The Studio's one shape: a rectangle, capsule or circle with continuous corners, a fill, a stroke and shadows.
/// Its children are not clipped to it.
class StudioShape : public lq::PaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double radius MEMBER radius_ NOTIFY radiusChanged)
    /// Top left, top right, bottom right, bottom left; in place of `radius`.
    Q_PROPERTY(QVariantList radii MEMBER radii_ NOTIFY radiiChanged)
    Q_PROPERTY(QColor color MEMBER color_ NOTIFY colorChanged)
    /// Colours from top to bottom; in place of `color`.
    Q_PROPERTY(QVariantList gradient MEMBER gradient_ NOTIFY gradientChanged)
    /// Where each colour of `gradient` lies, from 0 to 1; evenly spread when not given.
    Q_PROPERTY(QVariantList gradientStops MEMBER gradientStops_ NOTIFY gradientStopsChanged)
    /// The gradients run from left to right instead.
    Q_PROPERTY(bool isGradientHorizontal MEMBER isGradientHorizontal_ NOTIFY isGradientHorizontalChanged)
    Q_PROPERTY(QColor strokeColor MEMBER strokeColor_ NOTIFY strokeColorChanged)
    /// Evenly spread colours; in place of `strokeColor`.
    Q_PROPERTY(QVariantList strokeGradient MEMBER strokeGradient_ NOTIFY strokeGradientChanged)
    Q_PROPERTY(double strokeWidth MEMBER strokeWidth_ NOTIFY strokeWidthChanged)
    Q_PROPERTY(bool isStrokeCentered MEMBER isStrokeCentered_ NOTIFY isStrokeCenteredChanged)
    Q_PROPERTY(QVariantList dashes MEMBER dashes_ NOTIFY dashesChanged)
    Q_PROPERTY(QColor topHighlight MEMBER topHighlight_ NOTIFY topHighlightChanged)
    Q_PROPERTY(QQmlListProperty<lq::StudioShadow> shadows READ shadows CONSTANT)

public:
    explicit StudioShape(QQuickItem* parent = nullptr);

    [[nodiscard]] QQmlListProperty<StudioShadow> shadows() { return {this, &shadows_}; }

Q_SIGNALS:
    void radiusChanged();
    void radiiChanged();
    void colorChanged();
    void gradientChanged();
    void gradientStopsChanged();
    void isGradientHorizontalChanged();
    void strokeColorChanged();
    void strokeGradientChanged();
    void strokeWidthChanged();
    void isStrokeCenteredChanged();
    void dashesChanged();
    void topHighlightChanged();

protected:
    void componentComplete() override;
    void paint(QPainter& painter) override;
    [[nodiscard]] QMarginsF overhang() const override;
    [[nodiscard]] bool isBlank() const override;
    [[nodiscard]] QSizeF paintedSize() const override;

private:
    [[nodiscard]] ShapeStyle style() const;
    [[nodiscard]] QBrush brush(const QColor& color, const QVariantList& gradient, const QVariantList& stops) const;

    double radius_ = 0;
    QVariantList radii_;
    QColor color_ = Qt::transparent;
    QVariantList gradient_;
    QVariantList gradientStops_;
    bool isGradientHorizontal_ = false;
    QColor strokeColor_ = Qt::transparent;
    QVariantList strokeGradient_;
    double strokeWidth_ = 1;
    bool isStrokeCentered_ = false;
    QVariantList dashes_;
    QColor topHighlight_ = Qt::transparent;
    QList<StudioShadow*> shadows_;
};

}  // namespace lq
