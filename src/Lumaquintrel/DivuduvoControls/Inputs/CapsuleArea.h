#pragma once

#include "Lumaquintrel/DivuduvoControls/Painting/RoundedRectangle.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace lq {

/// An item's `containmentMask` that confines clicks and hovering to a capsule, or a circle, of that size.
class CapsuleArea : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QSizeF size MEMBER size_ NOTIFY sizeChanged)

public:
    Q_INVOKABLE bool contains(const QPointF& point) const {
        return roundedRectangle({{}, size_}, CornerRadii::all(size_.height() / 2)).contains(point);
    }

Q_SIGNALS:
    void sizeChanged();

private:
    QSizeF size_;
};

}  // namespace lq
