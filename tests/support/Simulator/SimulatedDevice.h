#pragma once

#include "Platform/Audio/AudioProperty.h"
#include "support/Recording.h"
#include "support/Simulator/DeviceDescription.h"

#include <functional>
#include <span>

namespace lq {

class SimulatedWorld;

/// A test's handle on one device. It lives as long as its audio system, also while it is unplugged.
class SimulatedDevice {
public:
    /// What every input channel picks up, so that a microphone mistaken for a tap is heard.
    static constexpr float microphoneHum = 0.125F;

    SimulatedDevice(SimulatedWorld& world, DeviceDescription description)
        : world_(world), description_(std::move(description)) {}
    SimulatedDevice(const SimulatedDevice&) = delete;
    SimulatedDevice& operator=(const SimulatedDevice&) = delete;

    /// `noAudioObject` while the system does not know it; another one after it came back or the service restarted.
    [[nodiscard]] AudioObjectID id() const { return id_; }
    [[nodiscard]] const std::string& uid() const { return description_.uid; }
    [[nodiscard]] const std::string& name() const { return description_.name; }
    [[nodiscard]] const DeviceDescription& description() const { return description_; }
    [[nodiscard]] std::uint32_t channelCount(PropertyScope scope) const;

    /// A role that it had goes to the first device that can take it.
    void unplug();
    void plugIn();
    void makeDefaultOutput();
    void makeDefaultInput();

    /// Changes anything but the UID, and tells those who listen.
    void change(const std::function<void(DeviceDescription&)>& edit);
    void setSampleRate(double rate);
    void setOutputChannels(std::uint32_t count);

    /// Advances the scheduler and answers what the device sounded meanwhile.
    [[nodiscard]] Recording listen(Duration duration = 200ms);

    /// The same in two halves, to act in between. A change of rate or channels begins the recording anew.
    void startRecording();
    [[nodiscard]] Recording stopRecording();

private:
    friend class SimulatedWorld;
    friend class SoundEngine;

    [[nodiscard]] Recording emptyRecording() const;

    SimulatedWorld& world_;
    DeviceDescription description_;
    bool isPluggedIn_ = false;
    AudioObjectID id_ = noAudioObject;
    double secondsPlayed_ = 0;
    std::optional<Recording> recording_;
};

}  // namespace lq
