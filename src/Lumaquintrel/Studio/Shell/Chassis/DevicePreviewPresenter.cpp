/*
 * Builds the rows of selectable outputs from the controller's device list and hands them to the
 * row model as a whole, again after each change of the devices or of the curve. The curve matters
 * because a row names the preset for its device. Clicks go the other way: `switchTo` asks for a
 * new default output and leaves the rows alone, which follow when the controller reports the
 * change.
 */
#include "Lumaquintrel/Studio/Shell/Chassis/DevicePreviewPresenter.h"

#include "AppState/Rules/ShownName.h"
#include "Lumaquintrel/Audio/AudioController.h"

namespace lq {

void DevicePreviewPresenter::appear() {
    observe(audio().devicesChanged, [this] { relist(); });
    observe(audio().curveChanged, [this] { relist(); });
    relist();
}

void DevicePreviewPresenter::relist() {
    const AudioController& controller = audio();
    const auto& current = controller.devices().systemDefaultOutputUID();
    const auto& switching = controller.devices().outputSwitchTargetUID();
    std::vector<DevicePreviewRow> rows;
    for (const auto& device : controller.devices().outputDevices()) {
        const bool isCurrent = current == device.uid;
        // The current output is exempt from hiding, so the list still shows where the sound goes.
        if (!isCurrent && controller.devices().hiddenOutputs().contains(device.uid))
            continue;
        const QString name = toQt(device.name);
        rows.push_back({.key = toQt(device.uid),
                        .name = name,
                        .presetName = toQt(shownName(
                            controller.curve().presetName(controller.curve().state().presetIDForDevice(device.uid)))),
                        .symbol = toQt(symbolName(controller.devices().outputKind(device.uid, device.name))),
                        .isCurrent = isCurrent,
                        .isSwitching = switching == device.uid,
                        .spokenName = isCurrent ? name + ", current output" : "Switch to " + name});
    }
    rows_.setRows(rows);
}

void DevicePreviewPresenter::switchTo(const QString& uid) {
    const std::string target = uid.toStdString();
    // Choosing the output that is already the default requests no switch.
    if (soundDevices().systemDefaultOutputUID() != target)
        soundDevices().switchDefaultDevice(SystemDeviceRole::output, target);
}

}  // namespace lq
