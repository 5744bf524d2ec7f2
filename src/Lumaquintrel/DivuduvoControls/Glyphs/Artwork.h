#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>

namespace lq {

/// A drawing of resources/symbols, by its name, as it stands beside text of a size and weight. Main thread only.
struct Symbol {
    QString name;
    double size = 13;
    int weight = QFont::Normal;

    /// In whole points. Empty, with a warning, for a name that has no drawing.
    [[nodiscard]] QSize extent() const;

    /// The drawing centred in its extent, at `scale` pixels a point.
    [[nodiscard]] QImage image(const QColor& color, double scale) const;
};

/// Lets go of the drawn symbols that are kept for their next use, for when no window needs them. Main thread.
void forgetCachedSymbols();

/// The brand mark in a square of `side` pixels.
[[nodiscard]] QImage brandMarkImage(int side, const QColor& tint);

/// "AppIconBlack" or "AppIconNavy" in a square of `side` pixels, a tenth of it left clear on each side; null for any
/// other name.
[[nodiscard]] QImage appIconImage(const QString& name, int side);

}  // namespace lq
