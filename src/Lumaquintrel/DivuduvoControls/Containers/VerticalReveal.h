#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace lq {

/// A stretch of a scrolling document, from `top` down to `bottom`, in the document's coordinates.
struct VerticalSpan {
    double top = 0;
    double bottom = 0;

    [[nodiscard]] double height() const { return bottom - top; }
};

/// Where the visible part of a document must begin for `row` to be wholly in it, by the least scroll: where it begins
/// already when the row is in full view, else far enough for the row's nearer edge to meet the view's. A row taller
/// than the view shows its top. Never before the document's top nor past its end.
[[nodiscard]] double verticalRevealTop(VerticalSpan visible, double documentHeight, VerticalSpan row);

/// `verticalRevealTop` for a QML Flickable: `StudioVerticalReveal.top(view, rowTop, rowHeight)`, with the row in the
/// content's coordinates, gives the `contentY` that reveals it. Main thread.
class StudioVerticalReveal : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    Q_INVOKABLE static double top(double contentY, double viewHeight, double contentHeight, double rowTop,
                                  double rowHeight);
};

}  // namespace lq
