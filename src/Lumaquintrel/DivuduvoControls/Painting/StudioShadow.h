/*
 * Lets QML describe one shadow as bindable properties, which `StudioShape::style()` gathers
 * through `value()` into the plain `Shadow` that painting uses.
 */
#pragma once

#include "Lumaquintrel/DivuduvoControls/Painting/ShapeStyle.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace lq {

/// One entry of `StudioShape.shadows`.
class StudioShadow : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color MEMBER color_ NOTIFY colorChanged)
    Q_PROPERTY(double radius MEMBER radius_ NOTIFY radiusChanged)
    Q_PROPERTY(double x MEMBER x_ NOTIFY xChanged)
    Q_PROPERTY(double y MEMBER y_ NOTIFY yChanged)
    Q_PROPERTY(bool isInner MEMBER isInner_ NOTIFY isInnerChanged)

public:
    // Filled by position, so it must follow the order of `Shadow`'s fields; x 0 and y 2 become the
    // offset (0, 2).
    [[nodiscard]] Shadow value() const { return {color_, radius_, {x_, y_}, isInner_}; }

Q_SIGNALS:
    void colorChanged();
    void radiusChanged();
    void xChanged();
    void yChanged();
    void isInnerChanged();

private:
    // Opaque, unlike the transparent default of `Shadow`, which `paintShadow` skips: an entry that
    // sets no colour still casts a black shadow.
    QColor color_ = Qt::black;
    double radius_ = 0;
    double x_ = 0;
    double y_ = 0;
    bool isInner_ = false;
};

}  // namespace lq
