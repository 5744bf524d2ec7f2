/*
 * Each accessor takes one part of the controller that `audio()` returns; they are defined here
 * because calling it needs the full `AudioController` type, which the header only declares.
 */
#include "Lumaquintrel/Studio/Settings/Frame/SettingsSectionPresenter.h"

#include "Lumaquintrel/Audio/AudioController.h"

namespace lq {

SoundDevices& SettingsSectionPresenter::soundDevices() const {
    return audio().devices();
}

SoundCurve& SettingsSectionPresenter::soundCurve() const {
    return audio().curve();
}

SoundMixer& SettingsSectionPresenter::soundMixer() const {
    return audio().mixer();
}

SoundMeters& SettingsSectionPresenter::soundMeters() const {
    return audio().meters();
}

SoundStatus& SettingsSectionPresenter::soundStatus() const {
    return audio().status();
}

}  // namespace lq
