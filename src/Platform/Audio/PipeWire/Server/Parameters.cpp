/*
 * Translates between the server's binary pods and the plain volumes, routes and rates of the
 * graph. The parsers look properties up by key through `member`, which passes a null object along,
 * so a missing nested object ends as none without a check at each step. The builder goes the other
 * way: it writes into its own fixed storage, and the pods it returns point into that.
 */
#include "Platform/Audio/PipeWire/Server/Parameters.h"

#include <spa/param/audio/format.h>
#include <spa/param/param.h>
#include <spa/param/props.h>
#include <spa/pod/iter.h>

#include <algorithm>
#include <span>

namespace lq::pipewire {
namespace {

const spa_pod* member(const spa_pod* object, std::uint32_t key) {
    const spa_pod_prop* found = object ? spa_pod_find_prop(object, nullptr, key) : nullptr;
    return found ? &found->value : nullptr;
}

// A value that is not an integer counts as missing.
std::optional<std::int32_t> integerMember(const spa_pod* object, std::uint32_t key) {
    std::int32_t value = 0;
    const spa_pod* pod = member(object, key);
    return pod && spa_pod_get_int(pod, &value) >= 0 ? std::optional(value) : std::nullopt;
}

}  // namespace

std::optional<Volume> parseVolume(const spa_pod* props) {
    const spa_pod* gains = member(props, SPA_PROP_channelVolumes);
    if (!gains)
        return std::nullopt;
    // The vector first has room for the most channels the library allows, then shrinks to the
    // number copied: a stereo array leaves 2 gains. An array of another type copies 0, which ends
    // as none below.
    Volume volume{.channelGains = std::vector<float>(SPA_AUDIO_MAX_CHANNELS)};
    volume.channelGains.resize(
        spa_pod_copy_array(gains, SPA_TYPE_Float, volume.channelGains.data(), SPA_AUDIO_MAX_CHANNELS));
    if (const spa_pod* mute = member(props, SPA_PROP_mute))
        spa_pod_get_bool(mute, &volume.isMuted);
    return volume.channelGains.empty() ? std::nullopt : std::optional(std::move(volume));
}

std::optional<Route> parseRoute(const spa_pod* route) {
    const auto index = integerMember(route, SPA_PARAM_ROUTE_index);
    const auto device = integerMember(route, SPA_PARAM_ROUTE_device);
    // `routeVolume` needs both numbers to address the route when it writes back.
    if (!index || !device)
        return std::nullopt;
    const char* name = "";
    if (const spa_pod* pod = member(route, SPA_PARAM_ROUTE_name))
        spa_pod_get_string(pod, &name);
    return Route{*index, *device, name, parseVolume(member(route, SPA_PARAM_ROUTE_props))};
}

std::optional<std::uint32_t> parseHighestRate(const spa_pod* format) {
    const spa_pod* rate = member(format, SPA_FORMAT_AUDIO_rate);
    if (!rate)
        return std::nullopt;
    // One value, a list or the ends of a range: the highest is among them either way.
    std::uint32_t count = 0;
    std::uint32_t choice = 0;
    const spa_pod* values = spa_pod_get_values(rate, &count, &choice);
    // The body is read as 32-bit integers below, and the maximum of an empty span is undefined.
    if (values->type != SPA_TYPE_Int || count == 0)
        return std::nullopt;
    const auto* first = static_cast<const std::int32_t*>(SPA_POD_BODY_CONST(values));
    // A range of 44100 to 192000 with 48000 as its default gives 192000. Without a choice, only
    // the first value counts.
    const std::int32_t highest = std::ranges::max(std::span(first, choice == SPA_CHOICE_None ? 1 : count));
    // A negative number would turn into a huge unsigned rate.
    return highest > 0 ? std::optional<std::uint32_t>(highest) : std::nullopt;
}

ParameterBuilder::ParameterBuilder() {
    spa_pod_builder_init(&builder_, storage_.data(), storage_.size());
}

const spa_pod* ParameterBuilder::nodeVolume(const std::vector<float>& channelGains) {
    spa_pod_frame frame{};
    spa_pod_builder_push_object(&builder_, &frame, SPA_TYPE_OBJECT_Props, SPA_PARAM_Props);
    spa_pod_builder_prop(&builder_, SPA_PROP_channelVolumes, 0);
    spa_pod_builder_array(&builder_, sizeof(float), SPA_TYPE_Float, channelGains.size(), channelGains.data());
    return static_cast<const spa_pod*>(spa_pod_builder_pop(&builder_, &frame));
}

const spa_pod* ParameterBuilder::routeVolume(const Route& route, const std::vector<float>& channelGains) {
    spa_pod_frame frame{};
    spa_pod_builder_push_object(&builder_, &frame, SPA_TYPE_OBJECT_ParamRoute, SPA_PARAM_Route);
    spa_pod_builder_prop(&builder_, SPA_PARAM_ROUTE_index, 0);
    spa_pod_builder_int(&builder_, route.index);
    spa_pod_builder_prop(&builder_, SPA_PARAM_ROUTE_device, 0);
    spa_pod_builder_int(&builder_, route.device);
    spa_pod_builder_prop(&builder_, SPA_PARAM_ROUTE_props, 0);
    // The builder appends where it stands, so this object becomes the value of the props property
    // just opened.
    nodeVolume(channelGains);
    spa_pod_builder_prop(&builder_, SPA_PARAM_ROUTE_save, 0);
    spa_pod_builder_bool(&builder_, true);
    return static_cast<const spa_pod*>(spa_pod_builder_pop(&builder_, &frame));
}

}  // namespace lq::pipewire
