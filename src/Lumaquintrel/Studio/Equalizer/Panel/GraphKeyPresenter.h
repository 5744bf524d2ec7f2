#pragma once

#include "Lumaquintrel/Studio/Equalizer/Panel/HeaderCardPresenter.h"

#include <QColor>
#include <QVariantMap>

namespace lq {

/// The graph key's card: what the response graph draws, in three lines.
class GraphKeyPresenter : public lq::HeaderCardPresenter {
    Q_OBJECT
    QML_ELEMENT
    /// Each entry's `title` and `meaning`.
    Q_PROPERTY(QVariantList entries READ entries CONSTANT)
    /// The card's content, for a screen reader, which is not shown the card.
    Q_PROPERTY(QString keyHint READ keyHint CONSTANT)
    Q_PROPERTY(QString keyName READ keyName CONSTANT)

public:
    [[nodiscard]] static QString keyName() { return toQt("Graph key"); }

    GraphKeyPresenter() : HeaderCardPresenter(StudioHeaderPopover::graphKey) {}

    [[nodiscard]] static QVariantList entries();
    [[nodiscard]] static QString keyHint();

    /// How the swatch of an entry's `kind` is drawn, as the properties of a `StudioKeySwatchView`.
    Q_INVOKABLE [[nodiscard]] static QVariantMap swatch(int kind, const QColor& accent, bool isBypassed);
};

}  // namespace lq
