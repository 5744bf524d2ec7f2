#pragma once

#include "AppState/Rules/Appearance/AnimationsLevel.h"
#include "AppState/Rules/Meters/MenuBarWaveRule.h"
#include "AppState/Rules/Meters/OutputPanel.h"
#include "Lumaquintrel/Audio/Meters/OutputMeterFrame.h"
#include "Lumaquintrel/Audio/Meters/OutputScopeModel.h"
#include "Lumaquintrel/Audio/Meters/SpectrumFrame.h"
#include "Platform/Runtime/Signal.h"

namespace lq {

class MeterSampler;
struct DisplayChoices;

/// The meters and the spectrum, and the stored choices of what is shown (displayChanged). Nothing is sampled or
/// analysed but for what is on screen; each setter sees to that.
///
/// Main thread.
class SoundMeters {
public:
    /// `displayChanged` is told of the choices that are not stored. All must outlive it.
    SoundMeters(MeterSampler& sampler, DisplayChoices& display, Signal<>& displayChanged)
        : sampler_(sampler), display_(display), displayChanged_(displayChanged) {}

    [[nodiscard]] const MeterFeed& meterFeed() const;
    [[nodiscard]] const SpectrumFeed& spectrumFeed() const;
    [[nodiscard]] OutputScopeModel& outputScope();
    [[nodiscard]] bool isSpectrumAvailable() const;
    [[nodiscard]] bool isStudioVisible() const;  ///< False only while an open Studio is covered.
    [[nodiscard]] bool isSpectrumVisible() const;
    [[nodiscard]] bool isMetersActive() const;
    void setStudioVisible(bool isVisible);
    void setSpectrumVisible(bool isVisible);
    void setMetersActive(bool isActive);
    /// The status item is there to draw its wave, and `MenuBarWaveRule` permits it.
    void setMenuBarWaveActive(bool isActive);
    void setSpectrumReducesMotion(bool reducesMotion);
    void restartMeterSampling();

    // Stored choices, and the system's.

    [[nodiscard]] bool isSpectrumEnabled() const;
    [[nodiscard]] OutputPanelView outputPanelView() const;
    [[nodiscard]] AnimationsLevel animationsLevel() const;
    [[nodiscard]] MenuBarWaveMode menuBarWaveMode() const;
    [[nodiscard]] bool isLowPowerActive() const;
    void setSpectrumEnabled(bool isEnabled);
    void toggleOutputPanelView();
    void setAnimationsLevel(AnimationsLevel level);
    void setMenuBarWaveMode(MenuBarWaveMode mode);
    void setLowPowerActive(bool isActive);

private:
    MeterSampler& sampler_;
    DisplayChoices& display_;
    Signal<>& displayChanged_;
};

}  // namespace lq
