#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace lq {

/// Where the pointer shapes the curve on the response graph. A press or a drag sets the band of the nearest column to
/// the gain at the pointer's height; a double-click on a band's point resets that band; hovering near a point names
/// its band. It changes nothing itself: it asks, through its signals. Main thread.
class StudioEQGraphSurface : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    /// A `PresetCurve`, as a presenter gives it with `QVariant::fromValue`: where the band points lie.
    Q_PROPERTY(QVariant curve MEMBER curve_ NOTIFY curveChanged)
    /// −1 while the pointer is near no band point.
    Q_PROPERTY(int hoveredBand READ hoveredBand NOTIFY hoveredBandChanged)

public:
    explicit StudioEQGraphSurface(QQuickItem* parent = nullptr);

    [[nodiscard]] int hoveredBand() const { return hoveredBand_; }

    /// The band readout's words and place, for a graph of this size: "31.5 Hz · ", "−3.5 dB".
    Q_INVOKABLE static QString readoutFrequency(int band);
    Q_INVOKABLE static QString readoutGain(float gainDB);
    Q_INVOKABLE static QColor readoutGainColor(float gainDB, bool isBypassed);
    /// Given the graph's size, so that a binding follows it.
    Q_INVOKABLE static QPointF readoutOffset(int band, float gainDB, double width, double height);
    /// Only the bands of a graphic curve have handles and a readout.
    Q_INVOKABLE static bool isBandsCurve(const QVariant& curve);

Q_SIGNALS:
    void curveChanged();
    void hoveredBandChanged();
    /// On every move of a press, the first included, before `setGain`.
    void selectBand(int band);
    /// On every move of a press, the first included.
    void setGain(int band, float gainDB);
    /// The press that made the edits has ended.
    void endGesture();
    void resetBand(int band);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void hoverEnterEvent(QHoverEvent* event) override;
    void hoverMoveEvent(QHoverEvent* event) override;
    void hoverLeaveEvent(QHoverEvent* event) override;

private:
    void drag(QPointF location);
    void endDrag();
    [[nodiscard]] std::optional<int> bandNear(QPointF location) const;
    void setHoveredBand(std::optional<int> band);

    QVariant curve_;
    int hoveredBand_ = -1;
    bool isDragging_ = false;
    bool isDoubleClick_ = false;
};

}  // namespace lq
