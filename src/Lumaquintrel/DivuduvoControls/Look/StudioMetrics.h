#pragma once

#include "EQCore/Curve/ClosedRange.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace lq {

/// The numbers that several views share: the graphic equalizer's gains, and the window's outline.
class StudioMetrics : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double minimumGain READ minimumGain CONSTANT)
    Q_PROPERTY(double maximumGain READ maximumGain CONSTANT)
    Q_PROPERTY(double gainStep MEMBER gainStep CONSTANT)
    Q_PROPERTY(double windowCornerRadius MEMBER windowCornerRadius CONSTANT)

public:
    static constexpr ClosedRange<double> gainRange{-12, 12};  ///< dB
    static constexpr double gainStep = 0.5;                   ///< dB
    static constexpr double windowCornerRadius = 28;

    static constexpr double minimumGain() { return gainRange.lowerBound; }
    static constexpr double maximumGain() { return gainRange.upperBound; }
};

}  // namespace lq
