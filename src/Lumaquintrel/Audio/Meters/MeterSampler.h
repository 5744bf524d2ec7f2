#pragma once

#include "AppState/Rules/Meters/AnalyzerTransportRule.h"
#include "AppState/Rules/Meters/MeterIdleRule.h"
#include "EQCore/Analysis/SpectrumDropWatch.h"
#include "EQCore/Processing/BiquadCascade.h"
#include "Lumaquintrel/Audio/AudioControllerSignals.h"
#include "Lumaquintrel/Audio/Meters/OutputMeter.h"
#include "Lumaquintrel/Audio/Meters/OutputScopeModel.h"
#include "Lumaquintrel/Audio/Meters/SpectrumAnalyzer.h"
#include "Platform/Runtime/Scheduler.h"

namespace lq {

/// Takes the sound that the equalizer stages, and feeds it to whichever of the meter, the spectrum and the scope can be
/// seen. While none can, it has no timer and the audio thread stages nothing; nor while all is quiet, until the audio
/// thread hears sound again.
class MeterSampler {
public:
    using Demand = AnalyzerTransportRule::Demand;

    /// Ticks on the window's frame grid, so that the meters and the scope that they feed take their new readings in
    /// the frames that the window draws anyway, rather than waking the program between them.
    struct Pace {
        double perSecond;
        int holdTicks;  ///< About a second's worth.
    };
    static constexpr Pace fastPace{30, 30};
    /// With reduced motion, and while it only waits for sound to return. The staged samples last a little longer.
    static constexpr Pace slowPace{8, 8};

    MeterSampler(Scheduler& scheduler, AudioControllerSignals& signals) : scheduler_(scheduler), signals_(signals) {}

    [[nodiscard]] const MeterFeed& meterFeed() const { return meterFeed_; }
    [[nodiscard]] const SpectrumFeed& spectrumFeed() const { return spectrumFeed_; }
    [[nodiscard]] OutputScopeModel& scope() { return scope_; }
    [[nodiscard]] const Demand& demand() const { return demand_; }

    /// The equalizer of a new path, or null to sample nothing.
    void setSource(std::shared_ptr<BiquadCascade> source);
    void setDemand(bool Demand::*what, bool isWanted);
    void setReducesMotion(bool reducesMotion) { reducesMotion_ = reducesMotion; }
    /// Empties the meter and the spectrum, and samples again if anything is wanted.
    void restart();

private:
    [[nodiscard]] Pace pace() const { return reducesMotion_ ? slowPace : fastPace; }
    [[nodiscard]] double uptime() const { return toSeconds(scheduler_.uptime().time_since_epoch()); }
    void scheduleTick();
    /// Parked, with nothing left to fade, it leaves the audio thread to say when sound returns.
    void sleepUntilSound();
    void tick();
    void show(std::span<const float> inputs, std::span<const float> outputs);
    void showSilence();
    void publish(const OutputMeterFrame& frame);

    Scheduler& scheduler_;
    AudioControllerSignals& signals_;
    Demand demand_{.isStudioVisible = true};
    bool reducesMotion_ = false;

    std::shared_ptr<BiquadCascade> source_;
    std::vector<float> inputs_;
    std::vector<float> outputs_;
    SpectrumDropWatch dropWatch_;
    MeterIdleRule idleRule_;
    double lastShownAt_ = 0;
    Timer nextTick_;
    Subscription soundListening_;

    OutputMeter meter_;
    std::optional<SpectrumAnalyzer> spectrumAnalyzer_;  ///< Made when it is first needed.
    MeterFeed meterFeed_;
    SpectrumFeed spectrumFeed_;
    OutputScopeModel scope_;
};

}  // namespace lq
