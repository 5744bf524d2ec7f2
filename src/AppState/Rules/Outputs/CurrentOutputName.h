#pragma once

#include "AppState/Rules/Outputs/OutputDevicePicker.h"

namespace lq {

/// What the current output is called where the window names it: the output that the equalizer plays on, else, while
/// it plays on none (before the agreement, or while the sound server is away), the system's default output, which is
/// what plays. Empty when that is not listed; "No output device" only when no output is listed at all.
[[nodiscard]] std::string currentOutputName(const std::string& pathDeviceUID, const std::string& pathDeviceName,
                                            const std::vector<OutputDevicePicker::Device>& outputs,
                                            const std::optional<std::string>& defaultOutputUID);

}  // namespace lq
