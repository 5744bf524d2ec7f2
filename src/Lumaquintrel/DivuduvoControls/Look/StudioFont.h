#pragma once

#include <QFont>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace lq {

/// The interface font, Inter, for labels, text fields and painted items alike. Main thread only.
class StudioFont : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// `size` is in logical pixels and may have a fraction. `weight` is regular, medium, semibold or bold. With
    /// `monospacedDigits` all digits are equally wide, so that a changing number stands still. `tracking` is the extra
    /// space after each letter.
    Q_INVOKABLE static QFont font(double size, int weight = QFont::Normal, bool monospacedDigits = false,
                                  double tracking = 0);
};

}  // namespace lq
