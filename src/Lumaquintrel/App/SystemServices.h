#pragma once

namespace lq {

class AppLifecycle;
class AudioSystem;
class Preferences;
class Scheduler;
class SleepMonitor;

/// What the application asks of the system. `main` chooses each of them, and they outlive the application.
struct SystemServices {
    Scheduler& scheduler;
    AppLifecycle& lifecycle;
    Preferences& preferences;
    AudioSystem& audio;
    SleepMonitor& sleep;
};

}  // namespace lq
