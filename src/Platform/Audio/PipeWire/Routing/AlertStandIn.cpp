/*
 * Poses as an alert stream so that the session manager picks an output for it, and reads that
 * choice back from the graph's links. The constructor connects the stream, and `node` and
 * `destination` then find it by its name in whatever graph they are given. If the stream can't be
 * created, the object still exists, but brings no node to the graph.
 */
#include "Platform/Audio/PipeWire/Routing/AlertStandIn.h"

#include "Platform/Audio/PipeWire/Model/StreamRules.h"
#include "Platform/Runtime/ApplicationIdentity.h"

#include <fmt/core.h>
#include <spa/param/audio/format-utils.h>

#include <array>
#include <random>

namespace lq::pipewire {

AlertStandIn::AlertStandIn(Connection& connection)
    : name_(fmt::format("{}{:08x}", alertStandInPrefix, std::random_device{}())) {
    const Properties properties{{{PW_KEY_NODE_NAME, name_},
                                 {PW_KEY_NODE_DESCRIPTION, fmt::format("{} (alerts)", applicationName)},
                                 {PW_KEY_MEDIA_NAME, "Where alerts play"},
                                 {PW_KEY_MEDIA_TYPE, "Audio"},
                                 {PW_KEY_MEDIA_CATEGORY, "Playback"},
                                 {PW_KEY_MEDIA_ROLE, "Notification"}}};
    // `pw_stream_new` takes ownership of the properties, hence the `release`.
    stream_.reset(pw_stream_new(connection.core(), name_.c_str(), toLibrary(properties).release()));
    if (!stream_)
        return;

    // The built format lies in this buffer, which must therefore last until `pw_stream_connect`
    // has been called. Pods need 8-byte alignment.
    alignas(8) std::array<std::byte, 512> storage{};
    spa_pod_builder builder = SPA_POD_BUILDER_INIT(storage.data(), storage.size());
    spa_audio_info_raw format{.format = SPA_AUDIO_FORMAT_F32, .rate = 48000, .channels = 2};
    format.position[0] = SPA_AUDIO_CHANNEL_FL;
    format.position[1] = SPA_AUDIO_CHANNEL_FR;
    const spa_pod* parameters[] = {spa_format_audio_raw_build(&builder, SPA_PARAM_EnumFormat, &format)};
    // Inactive, so that it is linked but never runs, and no device wakes for it.
    const auto flags = static_cast<pw_stream_flags>(PW_STREAM_FLAG_AUTOCONNECT | PW_STREAM_FLAG_INACTIVE);
    pw_stream_connect(stream_.get(), PW_DIRECTION_OUTPUT, PW_ID_ANY, flags, parameters, 1);
}

AlertStandIn::~AlertStandIn() {
    if (stream_)
        pw_stream_disconnect(stream_.get());
}

const Node* AlertStandIn::node(const Graph& graph) const {
    return graph.nodeNamed(name_);
}

const Node* AlertStandIn::destination(const Graph& graph) const {
    const Node* stream = node(graph);
    if (!stream)
        return nullptr;
    // The first link found decides, though a stereo stream can have one for each channel.
    for (const auto& [id, link] : graph.links) {
        if (link.outputNode == stream->id)
            return graph.nodeWithID(link.inputNode);
    }
    return nullptr;
}

}  // namespace lq::pipewire
