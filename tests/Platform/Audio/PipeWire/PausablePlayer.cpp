// A program for tests to pause, as a player's pause button does: it plays a stereo sine at 48 kHz to the default
// output, stops its stream on SIGUSR1 and starts it again on SIGUSR2. Its node is called by its one argument.

#include <pipewire/pipewire.h>
#include <spa/param/audio/format-utils.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <numbers>

namespace {

constexpr std::uint32_t rate = 48000;
constexpr std::uint32_t channels = 2;
constexpr double frequency = 1000;
constexpr double amplitude = 0.1;

struct Player {
    pw_main_loop* loop = nullptr;
    pw_stream* stream = nullptr;
    // Counts on over all buffers and is not reset by a pause, so the sine goes on in phase from
    // one buffer to the next. A period is 48000 / 1000 = 48 frames.
    std::uint64_t frame = 0;
};

// Runs on PipeWire's realtime data thread, because the stream is connected with
// PW_STREAM_FLAG_RT_PROCESS. It must not block or allocate, and `player.frame` is left to it
// alone.
void play(void* data) {
    auto& player = *static_cast<Player*>(data);
    pw_buffer* buffer = pw_stream_dequeue_buffer(player.stream);
    if (!buffer)
        return;
    spa_data& block = buffer->buffer->datas[0];
    auto* samples = static_cast<float*>(block.data);
    if (!samples)
        return;
    const std::uint32_t stride = sizeof(float) * channels;
    std::uint32_t frames = block.maxsize / stride;
    // Zero means that the server suggests no amount, and the buffer is then filled whole. A
    // suggestion larger than the buffer is cut to what fits.
    if (buffer->requested > 0)
        frames = std::min<std::uint32_t>(frames, static_cast<std::uint32_t>(buffer->requested));
    for (std::uint32_t index = 0; index < frames; ++index, ++player.frame) {
        const double time = static_cast<double>(player.frame) / rate;
        const auto sample = static_cast<float>(amplitude * std::sin(2 * std::numbers::pi * frequency * time));
        samples[static_cast<std::size_t>(index) * channels] = sample;
        samples[static_cast<std::size_t>(index) * channels + 1] = sample;
    }
    // The chunk tells the reader which bytes are valid. At 8 bytes a frame, 256 frames make a size
    // of 2048.
    block.chunk->offset = 0;
    block.chunk->stride = static_cast<std::int32_t>(stride);
    block.chunk->size = frames * stride;
    pw_stream_queue_buffer(player.stream, buffer);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2)
        return 2;
    pw_init(&argc, &argv);
    Player player;
    player.loop = pw_main_loop_new(nullptr);
    pw_loop* loop = pw_main_loop_get_loop(player.loop);

    // The loop calls these handlers from its own iteration and not in the context of the signal,
    // so they may call the stream's functions. It first runs after `player.stream` is set.
    static constexpr auto onPause = [](void* data, int) {
        pw_stream_set_active(static_cast<Player*>(data)->stream, false);
    };
    static constexpr auto onResume = [](void* data, int) {
        pw_stream_set_active(static_cast<Player*>(data)->stream, true);
    };
    static constexpr auto onQuit = [](void* data, int) { pw_main_loop_quit(static_cast<Player*>(data)->loop); };
    pw_loop_add_signal(loop, SIGUSR1, onPause, &player);
    pw_loop_add_signal(loop, SIGUSR2, onResume, &player);
    pw_loop_add_signal(loop, SIGTERM, onQuit, &player);

    // Static because the stream keeps a pointer to the events for as long as it lives.
    static constexpr pw_stream_events events{.version = PW_VERSION_STREAM_EVENTS, .process = play};
    pw_properties* properties = pw_properties_new(
        PW_KEY_MEDIA_TYPE, "Audio", PW_KEY_MEDIA_CATEGORY, "Playback", PW_KEY_MEDIA_ROLE, "Music", PW_KEY_NODE_NAME,
        argv[1], PW_KEY_APP_ID, "org.example.Pausable", PW_KEY_APP_NAME, "org.example.Pausable", nullptr);
    player.stream = pw_stream_new_simple(loop, "pausable", properties, &events, &player);

    // The format is built inside this storage, so it has to last until the stream is connected.
    std::array<std::uint8_t, 1024> storage{};
    spa_pod_builder builder{};
    spa_pod_builder_init(&builder, storage.data(), storage.size());
    spa_audio_info_raw format{};
    format.format = SPA_AUDIO_FORMAT_F32;
    format.rate = rate;
    format.channels = channels;
    format.position[0] = SPA_AUDIO_CHANNEL_FL;
    format.position[1] = SPA_AUDIO_CHANNEL_FR;
    const spa_pod* parameters[] = {spa_format_audio_raw_build(&builder, SPA_PARAM_EnumFormat, &format)};
    // AUTOCONNECT has the session manager choose the output, and MAP_BUFFERS makes the samples
    // reachable through `block.data` in `play`.
    const auto flags = static_cast<pw_stream_flags>(PW_STREAM_FLAG_AUTOCONNECT | PW_STREAM_FLAG_MAP_BUFFERS |
                                                    PW_STREAM_FLAG_RT_PROCESS);
    if (pw_stream_connect(player.stream, PW_DIRECTION_OUTPUT, PW_ID_ANY, flags, parameters, 1) < 0)
        return 1;

    pw_main_loop_run(player.loop);
    // The stream uses the loop, so it goes first.
    pw_stream_destroy(player.stream);
    pw_main_loop_destroy(player.loop);
    pw_deinit();
    return 0;
}
