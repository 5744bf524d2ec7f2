#pragma once

#include <QQuickItem>

#include <optional>

namespace lq {

/// Stands in for the title bar: a drag moves the window, and a double click zooms it.
class StudioHeaderDragRegion : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit StudioHeaderDragRegion(QQuickItem* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    std::optional<QPointF> pressedAt_;
};

}  // namespace lq
