#pragma once

#include "Platform/Desktop/Qt/DesktopApplication.h"

#include <QApplication>

#include <cstdlib>

namespace lq {

/// Starts Qt once for the rest of the process: without a display and on the software renderer, unless
/// QT_QPA_PLATFORM or QT_QUICK_BACKEND say otherwise, and painting as the program does.
inline void startBenchmarkApplication() {
    if (QCoreApplication::instance())
        return;
    constexpr int unlessSet = 0;
    setenv("QT_QPA_PLATFORM", "offscreen", unlessSet);
    setenv("QT_QUICK_BACKEND", "software", unlessSet);
    static char name[] = "lumaquintrel";
    static char* arguments[] = {name, nullptr};
    static int count = 1;
    // Never deleted: Qt must outlive the statics that the benchmark library ends with.
    new QApplication(count, arguments);
    limitPaintingThreads();
}

}  // namespace lq
