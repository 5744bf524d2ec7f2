#pragma once

#include "AppState/Rules/Outputs/DeviceSwitchFailure.h"
#include "AppState/Rules/Outputs/OutputList.h"
#include "Platform/Runtime/Signal.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace lq {

struct AudioControllerSignals;
class SoundCurve;
class SoundDevices;

/// What the Devices page holds between two drawings, and what its rows do: which output is chosen, hovered or about
/// to be forgotten, whether Return switches, whether the fold is open, and the last known volumes of the outputs that
/// do not play. Everything else it reads from the devices and the curve, and every change goes there.
///
/// Main thread. It follows them by itself from construction on and calls `onChange` after each change.
/// The volumes of idle outputs are read from the devices only on `appear`, when the list or the devices change and
/// when the user turns to a row: reading the page reads the cache.
class DevicesPageModel {
public:
    /// It is told of changes to the devices, the curve and the status through `signals`. All three must outlive it.
    DevicesPageModel(SoundDevices& devices, SoundCurve& curve, const AudioControllerSignals& signals,
                     std::function<void()> onChange);

    /// The page has come on screen: the devices and the defaults are read again.
    void appear();

    [[nodiscard]] const OutputList::Sections& sections() const { return sections_; }
    /// The connected outputs, then the remembered ones; the hidden are only in the fold.
    [[nodiscard]] const std::vector<OutputList::Row>& shownRows() const { return shown_; }
    [[nodiscard]] const OutputList::Row* shownRow(const std::string& uid) const;
    [[nodiscard]] const std::optional<std::string>& selectedUID() const { return selectedUID_; }
    [[nodiscard]] const std::optional<std::string>& hoveredUID() const { return hoveredUID_; }
    [[nodiscard]] bool isConfirmingForget(const OutputList::Row& row) const;
    [[nodiscard]] bool returnSwitches() const { return returnSwitches_; }
    [[nodiscard]] bool isFoldOpen() const { return isFoldOpen_; }
    /// Nothing for an output that is away or has no volume that can be read.
    [[nodiscard]] std::optional<float> volume(const OutputList::Row& row) const;

    /// The first of the output's, the input's and the sound effects' failures.
    [[nodiscard]] const DeviceSwitchFailure* switchFailure() const;
    /// Only a failed switch of the output, to a device that is still there, is tried again.
    [[nodiscard]] bool offersRetry() const;
    /// The outputs offered for sound effects: a hidden one only while it is the one in use.
    [[nodiscard]] std::vector<OutputDevicePicker::Device> soundEffectsDevices() const;

    void selectRow(const std::string& uid);
    /// Switches only to an output that is connected.
    void activateRow(const std::string& uid);
    /// By +1 or −1, staying at the ends.
    void moveSelection(int step);
    /// Whether the key was taken.
    bool pressReturn();
    void retry();

    void hover(const std::string& uid, bool isInside);
    void volumeFocused(const std::string& uid);
    void levelTouched();

    void setRowVolume(const std::string& uid, float volume);
    void choosePreset(const std::string& uid, const std::string& presetID);
    void setHidden(const std::string& uid, bool isHidden);
    void askToForget(const std::string& uid);
    void cancelForget();
    void forgetRow(const std::string& uid);
    void toggleFold();

    void chooseInput(const std::string& uid);
    void chooseSoundEffects(const std::string& uid);
    void setInputLevel(float level);
    void setAlertLevel(float level);

private:
    /// Reads the controller's list again.
    void update();
    void changed();
    void select(std::optional<std::string> uid);
    void syncOutputVolumes();
    void refreshRowVolume(const std::string& uid);

    SoundDevices& devices_;
    SoundCurve& curve_;
    std::function<void()> onChange_;
    std::vector<Subscription> subscriptions_;

    OutputList::Sections sections_;
    std::vector<OutputList::Row> shown_;
    std::vector<OutputDevicePicker::Device> knownDevices_;
    std::optional<std::string> selectedUID_;
    std::optional<std::string> forgetUID_;
    std::optional<std::string> hoveredUID_;
    std::map<std::string, float> outputVolumes_;
    bool returnSwitches_ = false;
    bool isFoldOpen_ = false;
};

}  // namespace lq
