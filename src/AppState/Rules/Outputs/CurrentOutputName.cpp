/*
 * Chooses the name in a fixed order: a path device with a UID wins, even if its name is empty,
 * then comes the text for an empty list, and last the listed default output.
 */
#include "AppState/Rules/Outputs/CurrentOutputName.h"

#include <algorithm>

namespace lq {

std::string currentOutputName(const std::string& pathDeviceUID, const std::string& pathDeviceName,
                              const std::vector<OutputDevicePicker::Device>& outputs,
                              const std::optional<std::string>& defaultOutputUID) {
    if (!pathDeviceUID.empty())
        return pathDeviceName;
    if (outputs.empty())
        return "No output device";
    const auto output = std::ranges::find(outputs, defaultOutputUID.value_or(""), &OutputDevicePicker::Device::uid);
    return output == outputs.end() ? "" : output->name;
}

}  // namespace lq
