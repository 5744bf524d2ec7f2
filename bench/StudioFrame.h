#pragma once

#include "support/Studio/StudioRig.h"

#include <QCoreApplication>
#include <QEvent>
#include <QQuickWindow>

#include <ctime>

namespace lq {

/// The rate at which the Studio's live parts are drawn while sound plays.
inline constexpr double framesPerSecond = 60;
inline constexpr Duration frameInterval = fromSeconds(1 / framesPerSecond);

/// The processor time of the process: what a frame costs, whoever else is busy, the painter's helper threads too.
inline double processMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// One sixtieth of a second: the tick with the timers that it runs and the sound that it makes, what they posted, and
/// the window's frame, which paints only where something changed.
inline void runFrame(StudioRig& rig, QQuickWindow& window) {
    rig.scheduler.advance(frameInterval);
    QCoreApplication::sendPostedEvents();
    QEvent frame{QEvent::UpdateRequest};
    QCoreApplication::sendEvent(&window, &frame);
}

}  // namespace lq
