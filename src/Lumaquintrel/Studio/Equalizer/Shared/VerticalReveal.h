#pragma once

#include <QObject>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace lq {

/// A stretch of a scrolling document, from `top` down to `bottom`, in the document's coordinates.
struct VerticalSpan {
    double top = 0;
    double bottom = 0;

    [[nodiscard]] double height() const { return bottom - top; }
};

/// Where the visible part of a document must begin for `row` to be wholly in it: where it begins already when the row
/// is in full view, as little further as will show a row that is partly in view, and nothing for a row wholly out of
/// view, which the caller has to bring near another way. Never before the document's top nor past its end.
[[nodiscard]] std::optional<double> verticalRevealTop(VerticalSpan visible, double documentHeight, VerticalSpan row);

/// `verticalRevealTop` for a QML Flickable. Main thread.
class StudioVerticalReveal : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// Scrolls `flickable` up or down, never sideways, so that `row` (in its content's coordinates) is wholly in view.
    /// False when there is no flickable or the row lies wholly out of view, which then stays where it is.
    Q_INVOKABLE static bool revealRow(QObject* flickable, QRectF row);
};

}  // namespace lq
