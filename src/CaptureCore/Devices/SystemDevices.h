#pragma once

#include "CaptureCore/Devices/CaptureOutputDevice.h"
#include "CaptureCore/Devices/SystemDeviceRole.h"
#include "CaptureEvents/CapturePipelineError.h"

#include <optional>
#include <vector>

namespace lq {

class AudioSystem;

/// The system's devices and defaults, whether or not a pipeline exists. Main thread.
///
/// Our own aggregates never appear, and neither does a device that cannot be read. Only a failure of the system itself
/// throws: a `CapturePipelineError` with the stage `defaultOutput`.
namespace SystemDevices {

/// The system keeps the role's default where it is, whatever is asked, as it does with sound effects that can only
/// follow the output.
struct DefaultDeviceRefused : CapturePipelineError {
    using CapturePipelineError::CapturePipelineError;
};

/// The devices that have a channel for the role, sorted by name.
[[nodiscard]] std::vector<CaptureOutputDevice> devices(AudioSystem& audio, SystemDeviceRole role);
/// The same devices in the order in which the system lists them, for a reader that finds them by ID or UID: only the
/// order of names needs the user's collation, which a program that shows no list never loads.
[[nodiscard]] std::vector<CaptureOutputDevice> devicesInSystemOrder(AudioSystem& audio, SystemDeviceRole role);
/// In the order of `devices`; the sort is stable, so devices of the same name stay in the order given.
void sortByName(std::vector<CaptureOutputDevice>& devices);
[[nodiscard]] std::optional<CaptureOutputDevice> defaultDevice(AudioSystem& audio, SystemDeviceRole role);
/// A request: the system announces the change when it has landed. A refusal throws `DefaultDeviceRefused`.
void setDefaultDevice(AudioSystem& audio, const CaptureOutputDevice& device, SystemDeviceRole role);

[[nodiscard]] inline std::vector<CaptureOutputDevice> outputDevices(AudioSystem& audio) {
    return devices(audio, SystemDeviceRole::output);
}

[[nodiscard]] inline std::optional<CaptureOutputDevice> defaultOutputDevice(AudioSystem& audio) {
    return defaultDevice(audio, SystemDeviceRole::output);
}

inline void setDefaultOutputDevice(AudioSystem& audio, const CaptureOutputDevice& device) {
    setDefaultDevice(audio, device, SystemDeviceRole::output);
}

}  // namespace SystemDevices
}  // namespace lq
