/*
 * Lists the devices that can serve a role, and reads or requests the role's default. A listing
 * takes all IDs from the system object, drops those without a channel on the role's side, and then
 * those that `readDevice` turns away. Errors from the system object throw, while trouble with one
 * device only leaves that device out.
 */
#include "CaptureCore/Devices/SystemDevices.h"

#include "CaptureCore/Devices/AudioQueries.h"
#include "CaptureCore/Devices/OwnDevices.h"
#include "CaptureCore/StatusChecks.h"
#include "CaptureEvents/CapturePipelineError.h"
#include "Platform/Text/Collation.h"

#include <fmt/core.h>

#include <algorithm>
#include <numeric>
#include <utility>

namespace lq::SystemDevices {
namespace {

constexpr auto stage = CaptureStage::defaultOutput;

std::string_view roleText(SystemDeviceRole role) {
    switch (role) {
    case SystemDeviceRole::input: return "input";
    case SystemDeviceRole::soundEffects: return "sound-effects";
    case SystemDeviceRole::output: break;
    }
    return "output";
}

std::uint32_t readChannelCount(AudioSystem& audio, AudioObjectID id, SystemDeviceRole role) {
    // A configuration that cannot be read counts as no channels, which keeps the device out of the
    // listings.
    const auto counts = audio.get(id, property::streamConfiguration(scope(role))).valueOr({});
    return std::reduce(counts.begin(), counts.end());
}

std::optional<CaptureOutputDevice> readDevice(AudioSystem& audio, AudioObjectID id, SystemDeviceRole role) {
    const auto uid = audio.get(id, property::deviceUID);
    const auto name = audio.get(id, property::name);
    // The UID is needed to recognise our own aggregates, so a device without a readable one is
    // dropped. Transport type and data source are extras whose absence does not drop it.
    if (!uid || !name || uid->empty() || isOwnDeviceUID(*uid)) {
        return std::nullopt;
    }
    return CaptureOutputDevice{.id = id,
                               .uid = *uid,
                               .name = *name,
                               .transportType = readUInt32Property(audio, id, property::transportType).value_or(0),
                               .dataSource = readUInt32Property(audio, id, property::dataSource(scope(role)))};
}

std::optional<CaptureOutputDevice> readListedDevice(AudioSystem& audio, AudioObjectID id, SystemDeviceRole role) {
    // The channel count is checked first, so name and UID are read only for devices that fit the
    // role. `defaultDevice` skips this check and takes the system's choice as it is.
    return readChannelCount(audio, id, role) > 0 ? readDevice(audio, id, role) : std::nullopt;
}

}  // namespace

std::vector<CaptureOutputDevice> devicesInSystemOrder(AudioSystem& audio, SystemDeviceRole role) {
    const std::size_t count = checked(audio.itemCount(systemAudioObject, property::devices), stage,
                                      fmt::format("{}-device list size query failed", roleText(role)));
    // An empty list is an ordinary answer, unlike a failed size query, which has thrown by now.
    if (count == 0) {
        return {};
    }
    const auto ids = checked(audio.get(systemAudioObject, property::devices), stage,
                             fmt::format("{}-device list query failed", roleText(role)));
    std::vector<CaptureOutputDevice> listed;
    for (const AudioObjectID id : ids) {
        if (auto device = readListedDevice(audio, id, role)) {
            listed.push_back(*std::move(device));
        }
    }
    return listed;
}

std::vector<CaptureOutputDevice> devices(AudioSystem& audio, SystemDeviceRole role) {
    std::vector<CaptureOutputDevice> listed = devicesInSystemOrder(audio, role);
    sortByName(listed);
    return listed;
}

void sortByName(std::vector<CaptureOutputDevice>& devices) {
    std::ranges::stable_sort(devices, [](const CaptureOutputDevice& first, const CaptureOutputDevice& second) {
        // Equal names must compare as not less in both directions, which the sort requires of its
        // ordering and which lets it keep their given order.
        return std::is_lt(localizedCaseInsensitiveCompare(first.name, second.name));
    });
}

std::optional<CaptureOutputDevice> defaultDevice(AudioSystem& audio, SystemDeviceRole role) {
    const AudioObjectID id = checked(audio.get(systemAudioObject, defaultDeviceSelector(role)), stage,
                                     fmt::format("default {} query failed", roleText(role)));
    // An empty result has several causes: the system has no default for the role, the device
    // cannot be read, or it is one of our aggregates.
    return id == noAudioObject ? std::nullopt : readDevice(audio, id, role);
}

void setDefaultDevice(AudioSystem& audio, const CaptureOutputDevice& device, SystemDeviceRole role) {
    const AudioStatus status = audio.set(systemAudioObject, defaultDeviceSelector(role), device.id);
    const std::string detail = fmt::format("could not select {} as default {}", device.name, roleText(role));
    // This status is singled out before the general check so that a caller can catch a refusal by
    // its own type. A handler for `CapturePipelineError` still catches it too, as the base class.
    if (status == AudioStatus::illegalOperation)
        throw DefaultDeviceRefused{stage, withStatus(detail, status)};
    checkStatus(status, stage, detail);
}

}  // namespace lq::SystemDevices
