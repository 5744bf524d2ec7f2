#pragma once

#include <string>

namespace lq {

/// An app that uses sound.
struct PolledMixerApp {
    std::string key;
    bool isRunningOutput = false;

    bool operator==(const PolledMixerApp&) const = default;
};

}  // namespace lq
