#pragma once

#include "Lumaquintrel/Audio/AudioControllerOptions.h"
#include "Lumaquintrel/Audio/AudioControllerSignals.h"
#include "Lumaquintrel/Audio/Curve/SoundCurve.h"
#include "Lumaquintrel/Audio/Devices/SoundDevices.h"
#include "Lumaquintrel/Audio/Meters/SoundMeters.h"
#include "Lumaquintrel/Audio/Mixer/SoundMixer.h"
#include "Lumaquintrel/Audio/PreviewRun.h"
#include "Lumaquintrel/Audio/Status/SoundStatus.h"

#include <memory>

namespace lq {

class AudioSystem;
class CapturePipeline;
class Preferences;
class Scheduler;

/// The sound side of the application. It owns the audio path, the equalizer's state, the devices, the mixer, the
/// meters and the notice, and wires together the topics through which the window and the status item see them; the
/// folders beside this file do the work.
///
/// Each topic knows only those above it in this list: devices, curve, mixer, meters, status. What one has to set off
/// further down goes through the callbacks that it is given here, or the signals, whose headings in each topic name the
/// signal that tells of its changes.
class AudioController : public AudioControllerSignals {
public:
    /// Loads the settings and lists the devices, but leaves the sound alone until `status().start`. The first three
    /// arguments must outlive it.
    AudioController(Scheduler& scheduler, AudioSystem& audio, Preferences& preferences, AudioControllerOptions options,
                    DesktopServices desktop);
    ~AudioController();

    [[nodiscard]] SoundDevices& devices();
    [[nodiscard]] const SoundDevices& devices() const;
    [[nodiscard]] SoundCurve& curve();
    [[nodiscard]] const SoundCurve& curve() const;
    [[nodiscard]] SoundMixer& mixer();
    [[nodiscard]] const SoundMixer& mixer() const;
    [[nodiscard]] SoundMeters& meters();
    [[nodiscard]] const SoundMeters& meters() const;
    [[nodiscard]] SoundStatus& status();
    [[nodiscard]] const SoundStatus& status() const;

    [[nodiscard]] Scheduler& scheduler() const;
    [[nodiscard]] CapturePipeline& pipeline() const;
    [[nodiscard]] const DesktopServices& desktop() const;

    // Links, and the preview run.

    void openLink(const std::string& url);
    [[nodiscard]] bool recordsSystemDeviceWrites() const;
    [[nodiscard]] const std::vector<RecordedPreviewAction>& recordedPreviewActions() const;
    /// `if (audio.preview().intercepts({Kind::uninstall})) return;`
    [[nodiscard]] PreviewRun& preview();

private:
    struct Parts;

    const std::unique_ptr<Parts> parts_;
};

}  // namespace lq
