#include "Platform/Audio/PipeWire/Routing/MutingSink.h"

#include "Platform/Runtime/ApplicationIdentity.h"

#include <fmt/core.h>
#include <spa/param/audio/format-utils.h>

#include <array>

namespace lq::pipewire {

MutingSink::MutingSink(Connection& connection, const std::string& name) {
    // A stream's node, because the session manager sends a stream only to a node whose ports it can lay out, an
    // adapter's. In our process rather than the server's, so that the streams' players wake only us, who wake anyway
    // for the aggregate that they also play to, and the server runs nothing for it.
    const Properties properties{{{PW_KEY_NODE_NAME, name},
                                 {PW_KEY_NODE_DESCRIPTION, fmt::format("{} (unprocessed sound)", applicationName)},
                                 // The session manager files a node's volume under this, and not under each new name.
                                 {PW_KEY_MEDIA_NAME, "Unprocessed sound"},
                                 {PW_KEY_MEDIA_TYPE, "Audio"},
                                 {PW_KEY_MEDIA_CLASS, "Audio/Sink/Internal"},
                                 {PW_KEY_NODE_VIRTUAL, "true"},
                                 {PW_KEY_PRIORITY_SESSION, "-1"},
                                 {PW_KEY_PRIORITY_DRIVER, "0"},
                                 // What reaches it is thrown away, so it asks for no conversion of rate or layout.
                                 {"resample.disable", "true"},
                                 {"channelmix.disable", "true"}}};
    stream_.reset(pw_stream_new(connection.core(), name.c_str(), toLibrary(properties).release()));
    if (!stream_)
        return;

    // Each buffer goes straight back: one that stayed with us would leave the converter nothing to write to.
    static constexpr auto onProcess = [](void* self) {
        pw_stream* stream = static_cast<MutingSink*>(self)->stream_.get();
        if (pw_buffer* buffer = pw_stream_dequeue_buffer(stream))
            pw_stream_queue_buffer(stream, buffer);
    };
    static constexpr pw_stream_events events{.version = PW_VERSION_STREAM_EVENTS, .process = onProcess};
    pw_stream_add_listener(stream_.get(), hook_.get(), &events, this);

    alignas(8) std::array<std::byte, 512> storage{};
    spa_pod_builder builder = SPA_POD_BUILDER_INIT(storage.data(), storage.size());
    // Two channels, since a stream takes the sink's layout and the aggregate takes two from each; planar, as the graph
    // carries them, and at the graph's rate, so that the converter only copies.
    spa_audio_info_raw format{.format = SPA_AUDIO_FORMAT_F32P, .channels = 2};
    format.position[0] = SPA_AUDIO_CHANNEL_FL;
    format.position[1] = SPA_AUDIO_CHANNEL_FR;
    const spa_pod* parameters[] = {spa_format_audio_raw_build(&builder, SPA_PARAM_EnumFormat, &format)};
    pw_stream_connect(stream_.get(), PW_DIRECTION_INPUT, PW_ID_ANY, PW_STREAM_FLAG_RT_PROCESS, parameters, 1);
}

MutingSink::~MutingSink() {
    // This takes the node off the audio thread, which has to happen before the hook goes.
    if (stream_)
        pw_stream_disconnect(stream_.get());
}

}  // namespace lq::pipewire
