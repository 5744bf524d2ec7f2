#pragma once

#include "Lumaquintrel/DivuduvoControls/Painting/PaintedItem.h"
#include "Lumaquintrel/Studio/Shell/Chassis/StudioCaretHold.h"
#include "Platform/Runtime/Signal.h"

#include <vector>

namespace lq {

class StudioContext;

/// The output zone's thin level gauge: a bar at the programme level over a recessed track, a caret in the state's
/// colour under its end and a faint one that holds the recent peak. It moves with the room's frames, or, with reduced
/// motion, is drawn still whenever the meter changes. 26 points high; hidden from screen readers.
class StudioOutputCaretGauge : public lq::PaintedItem {
    Q_OBJECT
    QML_ELEMENT
    /// `StudioSafetyState`.
    Q_PROPERTY(int state MEMBER state_ NOTIFY stateChanged)
    Q_PROPERTY(bool reducesMotion MEMBER reducesMotion_ NOTIFY reducesMotionChanged)
    Q_PROPERTY(bool paused MEMBER paused_ NOTIFY pausedChanged)

public:
    explicit StudioOutputCaretGauge(QQuickItem* parent = nullptr);

    /// Where silence with a signal, and full level, sit along the track.
    static constexpr double floorUnits = 0.22;
    static constexpr double spanUnits = 0.6;

Q_SIGNALS:
    void stateChanged();
    void reducesMotionChanged();
    void pausedChanged();

protected:
    void classBegin() override;
    void paint(QPainter& painter) override;
    [[nodiscard]] QMarginsF overhang() const override;

private:
    void advance();
    /// Draws again only where the bar or a caret would move by a visible amount, so that a still meter, as in
    /// silence, costs the window no frames.
    void redrawAt(double level, double held);
    /// The level now, and the held one, with reduced motion.
    [[nodiscard]] double stillLevel() const;

    StudioContext* context_ = nullptr;
    int state_ = 0;
    bool reducesMotion_ = false;
    bool paused_ = false;
    StudioCaretHold hold_;
    double target_ = 0;
    double drawnLevel_ = -1;
    double drawnHeld_ = -1;
    std::vector<Subscription> subscriptions_;
};

}  // namespace lq
