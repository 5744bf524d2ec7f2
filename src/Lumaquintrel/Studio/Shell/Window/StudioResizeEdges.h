#pragma once

#include <QQuickItem>

namespace lq {

/// Lies over the whole window and resizes it by its edges and corners. Everywhere else the pointer passes through.
class StudioResizeEdges : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit StudioResizeEdges(QQuickItem* parent = nullptr);

    [[nodiscard]] bool contains(const QPointF& point) const override { return edgesAt(point) != Qt::Edges{}; }

protected:
    void hoverEnterEvent(QHoverEvent* event) override { hoverMoveEvent(event); }
    void hoverMoveEvent(QHoverEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    [[nodiscard]] Qt::Edges edgesAt(QPointF point) const;

    Qt::Edges dragged_;
    QRect frameAtPress_;
    QPointF pointerAtPress_;
};

}  // namespace lq
