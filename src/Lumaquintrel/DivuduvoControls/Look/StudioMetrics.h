#pragma once

#include "EQCore/Curve/ClosedRange.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace lq {

/// The numbers that the graphic equalizer's graph, faders and preset curves share.
class StudioMetrics : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double minimumGain READ minimumGain CONSTANT)
    Q_PROPERTY(double maximumGain READ maximumGain CONSTANT)
    Q_PROPERTY(double gainStep MEMBER gainStep CONSTANT)

public:
    static constexpr ClosedRange<double> gainRange{-12, 12};  ///< dB
    static constexpr double gainStep = 0.5;                   ///< dB

    static constexpr double minimumGain() { return gainRange.lowerBound; }
    static constexpr double maximumGain() { return gainRange.upperBound; }
};

}  // namespace lq
