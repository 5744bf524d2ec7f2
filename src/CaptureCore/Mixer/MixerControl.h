#pragma once

#include "CaptureCore/Mixer/PolledMixerApp.h"
#include "CaptureCore/Pipeline/Path/AudioPath.h"

namespace lq {

/// Takes the user's gains to the running path. A gain that is refused throws and changes nothing.
class MixerControl {
public:
    MixerControl(MixerControlState& state, AudioPath& path) : state_(state), path_(path) {}

    void setAppGain(const std::string& key, float gain);
    void setEverythingElseGain(float gain);
    void replaceGains(const std::map<std::string, float>& gains, std::span<const std::string> preferredOrder,
                      float everythingElseGain);

    /// Whether the running path lacks a bus that a rebuild could give it.
    [[nodiscard]] bool checkForMissingBus();

    [[nodiscard]] std::vector<PolledMixerApp> pollMixerApps();

private:
    [[nodiscard]] bool canHaveBus(const std::string& key) const;
    void publishMixerGains();

    MixerControlState& state_;
    AudioPath& path_;
    /// Spares a slider that is being dragged from asking the audio system at every step.
    std::vector<MixerProcessResolution::ProcessGroup> lastPolledApps_;
};

}  // namespace lq
