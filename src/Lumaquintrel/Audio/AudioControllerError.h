/*
 * Defines the exception whose message is shown to the user, with a named factory for each
 * sentence; a factory returns the error, and the caller throws it.
 */
#pragma once

#include <stdexcept>
#include <string>

namespace lq {

/// `what()` is the sentence for the user.
class AudioControllerError : public std::runtime_error {
public:
    [[nodiscard]] static AudioControllerError persistenceUnavailable() {
        return AudioControllerError{"Settings persistence is unavailable."};
    }

    // `detail` ends the sentence as it is: "busy" gives "The original output device is
    // unavailable: busy".
    [[nodiscard]] static AudioControllerError outputDeviceUnavailable(const std::string& detail) {
        return AudioControllerError{"The original output device is unavailable: " + detail};
    }

private:
    using std::runtime_error::runtime_error;
};

}  // namespace lq
