#pragma once

#include "AppState/Rules/Appearance/AnimationsLevel.h"
#include "Lumaquintrel/Studio/Shell/Room/StudioAtmosphere.h"
#include "Platform/Runtime/Signal.h"
#include "Platform/Runtime/Timer.h"

#include <vector>

namespace lq {

struct AudioControllerSignals;
class Scheduler;
class SoundCurve;
class SoundMeters;
class SoundStatus;
class StudioHost;
struct OutputMeterFrame;

/// The phases of the greeting with which a new window comes to life.
enum class StudioHello { pre, awake, done };

/// How much an open Studio moves: the level of its animations, its greeting, its rest in silence, and the atmosphere,
/// which it feeds from the output meter and ticks. Main thread.
class StudioMotion {
public:
    /// It follows the status and the display through `signals`. All must outlive it.
    StudioMotion(SoundMeters& meters, const SoundStatus& status, const SoundCurve& curve, Scheduler& scheduler,
                 const AudioControllerSignals& signals, const StudioHost& host);

    /// Any of the five answers below.
    Signal<> changed;
    /// Thirty times a second while the floor is live, which is while motion is neither reduced nor paused, and after
    /// the atmosphere was ticked. What is drawn from here shares its frames with the room.
    Signal<> frame;

    /// The user's choice, as Reduce Motion and Low Power Mode override it.
    [[nodiscard]] AnimationsLevel level() const { return shown_.level; }
    [[nodiscard]] bool reducesMotion() const { return shown_.level != AnimationsLevel::all; }
    /// The Studio is hidden, or has been silent for a while.
    [[nodiscard]] bool motionPaused() const { return shown_.isPaused; }
    [[nodiscard]] StudioHello hello() const { return shown_.hello; }
    [[nodiscard]] StudioFloorMode floorMode() const { return shown_.floorMode; }

    [[nodiscard]] StudioAtmosphere& atmosphere() { return atmosphere_; }

private:
    struct AmbientRestKey {
        bool isMeterEmpty = true;
        bool isBypassed = false;

        bool operator==(const AmbientRestKey&) const = default;
    };

    struct Shown {
        AnimationsLevel level{};
        bool isPaused = false;
        StudioHello hello{};
        StudioFloorMode floorMode;

        bool operator==(const Shown&) const = default;
    };

    [[nodiscard]] AnimationsLevel effectiveLevel() const;
    [[nodiscard]] StudioFloorMode floorModeFor(AnimationsLevel level, bool isPaused) const;
    void takeMeterFrame(const OutputMeterFrame& meter);
    void syncAtmosphere();
    void followLevel();
    void startHello();
    void advanceHello();
    void restAmbientMotion();
    void publish();
    void runFrames();

    SoundMeters& meters_;
    const SoundStatus& status_;
    const SoundCurve& curve_;
    Scheduler& scheduler_;
    const StudioHost& host_;
    StudioAtmosphere atmosphere_;
    Shown shown_;
    StudioHello hello_ = StudioHello::pre;
    bool isMeterEmpty_ = true;
    bool lightHasMusic_ = false;
    bool ambientMotionRested_ = false;
    std::optional<AmbientRestKey> restKey_;
    Timer helloTimer_;
    Timer restTimer_;
    Timer frameTimer_;
    std::vector<Subscription> subscriptions_;
};

}  // namespace lq
