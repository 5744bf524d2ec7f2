#pragma once

namespace lq {

class AudioController;
class Preferences;
class StudioHost;

/// Everything outside the window that the Studio reads or acts on. All of it outlives the window controller.
struct StudioServices {
    AudioController& audio;
    Preferences& preferences;
    StudioHost& host;
};

}  // namespace lq
