#pragma once

namespace lq {

/// Starts Qt for the rest of the process, once: without a display, on the software renderer and with no cache on disk.
/// QT_QPA_PLATFORM, QT_QUICK_BACKEND and QT_SCALE_FACTOR, where they are set, have the last word.
void startTestApplication();

}  // namespace lq
