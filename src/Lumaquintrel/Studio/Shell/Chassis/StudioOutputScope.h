#pragma once

#include "AppState/Rules/Meters/OutputScopeFrame.h"
#include "Lumaquintrel/DivuduvoControls/Painting/PaintedItem.h"
#include "Platform/Runtime/Timer.h"

#include <QImage>

#include <array>

namespace lq {

class StudioContext;

/// The drawing inside the output panel: the live wave, or the last few seconds as bars. It advances the controller's
/// output scope itself, at the pace that the animation level allows, and stands still on the empty frame while
/// paused. Drawn in the panel's own 104 × 44 points, clipped to its rounded card.
class StudioOutputScope : public lq::PaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isBars MEMBER isBars_ NOTIFY lookChanged)
    /// `StudioSafetyState`.
    Q_PROPERTY(int state MEMBER state_ NOTIFY lookChanged)
    /// `AnimationsLevel`: the pace of the redraws, and whether the pluck is drawn.
    Q_PROPERTY(int level MEMBER level_ NOTIFY paceChanged)
    Q_PROPERTY(bool paused MEMBER paused_ NOTIFY paceChanged)

public:
    explicit StudioOutputScope(QQuickItem* parent = nullptr);

    /// The frame last drawn.
    [[nodiscard]] const OutputScopeFrame& frame() const { return frame_; }

Q_SIGNALS:
    void lookChanged();
    void paceChanged();

protected:
    void classBegin() override;
    void componentComplete() override;
    void paint(QPainter& painter) override;
    /// The wave of a quiet sound covers a band about the centre line; only that much is cleared and composed.
    [[nodiscard]] QRectF inkRect() const override;

private:
    /// The rounded card in pixels, opaque inside, and where it cuts anything: only its corners.
    struct CardMask {
        QImage image;
        /// In each quarter of the card, the pixels that are not fully inside it. Composed anywhere else, the mask
        /// would leave every pixel as it was.
        std::array<QRect, 4> cuts;
    };

    void paintScope(QPainter& painter) const;
    [[nodiscard]] const CardMask& cardMask(double scale);
    void repace();
    void tick();
    void paintWave(QPainter& painter, QColor trace) const;
    void paintPluck(QPainter& painter, QColor trace) const;
    void paintBars(QPainter& painter, double scale) const;

    StudioContext* context_ = nullptr;
    bool isBars_ = false;
    int state_ = 0;
    int level_ = 0;
    bool paused_ = false;
    OutputScopeFrame frame_;
    CardMask cardMask_;
    Timer nextFrame_;
};

}  // namespace lq
