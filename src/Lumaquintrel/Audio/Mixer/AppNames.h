#pragma once

#include "CaptureCore/Pipeline/CapturePipeline.h"
#include "Lumaquintrel/Audio/AudioControllerOptions.h"

#include <map>

namespace lq {

/// What apps are called. It remembers, so that an app that has quit keeps its name on the mixer page.
class AppNames {
public:
    AppNames(AudioSystem& audio, const CapturePipeline& pipeline, const DesktopServices& desktop)
        : audio_(audio), pipeline_(pipeline), desktop_(desktop) {}

    /// The desktop's word, else the name that the app gave the sound server, else the key itself.
    [[nodiscard]] AppDescription describe(const std::string& key);

private:
    AudioSystem& audio_;
    const CapturePipeline& pipeline_;
    const DesktopServices& desktop_;
    std::map<std::string, std::string> processNames_;
};

}  // namespace lq
