/*
 * Follows the panel's chosen view and runs the timers of the idle dot. Changes of display, motion
 * or idleness lead to `followDot`, which decides whether a run may begin and arms one timer for
 * its start; from then on `moveDot` rearms a second timer step by step until `setDotRunning`
 * cancels it.
 */
#include "Lumaquintrel/Studio/Shell/Chassis/OutputPanelPresenter.h"

#include "Lumaquintrel/Audio/AudioController.h"
#include "Lumaquintrel/Studio/Shell/Room/StudioMotion.h"
#include "Platform/Runtime/Scheduler.h"

#include <algorithm>

namespace lq {

void OutputPanelPresenter::appear() {
    follow(audio().displayChanged, motion().changed);
    observe(audio().displayChanged, [this] { followDot(); });
    observe(motion().changed, [this] { followDot(); });
    observe(soundMeters().outputScope().idleChanged, [this] { followDot(); });
    followDot();
}

bool OutputPanelPresenter::isBars() const {
    return soundMeters().outputPanelView() == OutputPanelView::bars;
}

QString OutputPanelPresenter::help() const {
    return isBars() ? "Click to show the wave" : "Click to show the last few seconds";
}

QString OutputPanelPresenter::spokenValue() const {
    return isBars() ? "Last few seconds" : "Wave";
}

int OutputPanelPresenter::level() const {
    return static_cast<int>(motion().level());
}

void OutputPanelPresenter::toggle() {
    soundMeters().toggleOutputPanelView();
}

void OutputPanelPresenter::followDot() {
    const DotInput input{
        .start = soundMeters().outputScope().idleState.dotStart,
        .runs = soundMeters().isStudioVisible() && !isBars() && motion().level() == AnimationsLevel::all,
    };
    // Unchanged input leaves a waiting or running dot alone; without this, unrelated display
    // changes would keep restarting the wait.
    if (std::exchange(dotInput_, input) == input)
        return;
    dotBegins_.cancel();
    setDotRunning(false);
    if (!input.runs || !input.start)
        return;
    const double now = toSeconds(scheduler().uptime().time_since_epoch());
    // A start still ahead is kept if it leaves enough lead: at 105 s, a start of 110 stays, while
    // one of 100 becomes 107.
    dotBegin_ = std::max(*input.start, now + toSeconds(dotLead));
    dotBegins_ = scheduler().after(fromSeconds(dotBegin_ - now), [this] { setDotRunning(true); });
}

void OutputPanelPresenter::setDotRunning(bool isRunning) {
    dotMoves_.cancel();
    // The dot is placed before `dotChanged` goes out, so listeners find it at its new position and
    // not where the last run ended.
    if (isRunning)
        moveDot();
    if (std::exchange(isDotRunning_, isRunning) != isRunning)
        Q_EMIT dotChanged();
}

void OutputPanelPresenter::moveDot() {
    const double now = toSeconds(scheduler().uptime().time_since_epoch());
    // The position comes from the time since the run began, not from a count of steps, so a late
    // timer does not slow the dot.
    dot_ = OutputPanelDot::position(now - dotBegin_);
    Q_EMIT dotMoved();
    dotMoves_ = scheduler().after(dotStep, [this] { moveDot(); });
}

}  // namespace lq
