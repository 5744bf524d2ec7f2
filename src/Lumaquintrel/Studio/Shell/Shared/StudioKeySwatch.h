#pragma once

#include "AppState/Rules/Settings/SpectrumWords.h"

#include <QColor>

#include <variant>

namespace lq {

/// The small sample drawn beside an entry of the graph's key.
struct StudioKeySwatch {
    /// A stretch of curve, with the thin line over it.
    struct Curve {
        QColor highlight;
        bool operator==(const Curve&) const = default;
    };
    /// A patch of spectrum, with its edge.
    struct Veil {
        QColor edge;
        double edgeWidth = 0;
        bool operator==(const Veil&) const = default;
    };

    QColor color;
    std::variant<Curve, Veil> style;

    /// While bypassed the curve loses its highlight; the spectrum looks the same.
    [[nodiscard]] static StudioKeySwatch forEntry(SpectrumWords::KeyEntry::Kind kind, const QColor& accent,
                                                  bool isBypassed);

    bool operator==(const StudioKeySwatch&) const = default;
};

}  // namespace lq
