/*
 * Puts a `CycleRunner` into the graph as a filter. The constructor creates the node, listens to
 * it, adds its ports and only then connects it; from there the library calls `process` on its
 * real-time thread, which fetches the ports' buffers and runs the cycle. Ports are kept in the
 * order in which they were added, which is how the runner tells taps and channels apart. `inputs`
 * and `outputs` look the same ports up in the graph.
 */
#include "Platform/Audio/PipeWire/IO/FilterNode.h"

#include <fmt/core.h>

namespace lq::pipewire {

FilterNode::FilterNode(Connection& connection, const AggregateDescription& description, std::uint32_t outputChannels,
                       CycleRunner& runner, DeferredCall& news)
    : runner_(runner), news_(news) {
    const Properties properties{{{PW_KEY_NODE_NAME, description.uid},
                                 {PW_KEY_NODE_DESCRIPTION, description.name},
                                 {PW_KEY_MEDIA_TYPE, "Audio"},
                                 {PW_KEY_MEDIA_CATEGORY, "Filter"},
                                 {PW_KEY_MEDIA_ROLE, "DSP"},
                                 {PW_KEY_NODE_PASSIVE, description.tapAutoStart ? "true" : "false"}}};
    // The library takes over the properties, hence the release. If it makes no filter, the node
    // stays without ports.
    filter_.reset(pw_filter_new(connection.core(), description.name.c_str(), toLibrary(properties).release()));
    if (!filter_)
        return;

    // Every state but streaming counts as a rest, so that the clock does not take the driver's
    // progress in the meantime for missed cycles.
    static constexpr auto onStateChanged = [](void* self, pw_filter_state, pw_filter_state state, const char*) {
        if (state != PW_FILTER_STATE_STREAMING)
            static_cast<FilterNode*>(self)->runner_.noteRest();
    };
    static constexpr auto onProcess = [](void* self, spa_io_position* position) {
        if (position)
            static_cast<FilterNode*>(self)->process(*position);
    };
    // The library keeps a pointer to this table, so it has to be static.
    static constexpr pw_filter_events events{
        .version = PW_VERSION_FILTER_EVENTS, .state_changed = onStateChanged, .process = onProcess};
    pw_filter_add_listener(filter_.get(), hook_.get(), &events, this);

    for (std::size_t tap = 0; tap < description.tapUIDs.size(); ++tap) {
        // Left before right, tap by tap: the runner reads tap 1 from inputs 2 and 3.
        addPort(inputs_, PW_DIRECTION_INPUT, fmt::format("tap_{}_FL", tap));
        addPort(inputs_, PW_DIRECTION_INPUT, fmt::format("tap_{}_FR", tap));
    }
    for (std::uint32_t channel = 0; channel < outputChannels; ++channel)
        addPort(outputs_, PW_DIRECTION_OUTPUT, fmt::format("output_{}", channel));
    pw_filter_connect(filter_.get(), PW_FILTER_FLAG_RT_PROCESS, nullptr, 0);
}

FilterNode::~FilterNode() {
    // This takes the node off the audio thread, which has to happen before the hook goes.
    if (filter_)
        pw_filter_disconnect(filter_.get());
}

void FilterNode::addPort(Ports& ports, pw_direction direction, const std::string& name) {
    const Properties properties{{{PW_KEY_FORMAT_DSP, "32 bit float mono audio"}, {PW_KEY_PORT_NAME, name}}};
    ports.handles.push_back(pw_filter_add_port(filter_.get(), direction, PW_FILTER_PORT_FLAG_MAP_BUFFERS, 0,
                                               toLibrary(properties).release(), nullptr, 0));
    // Grows along with the handles, so that `process` only has to overwrite entries and never
    // allocates.
    ports.samples.push_back(nullptr);
}

std::vector<const Port*> FilterNode::inputs(const Graph& graph) const {
    return portsInGraph(graph, Direction::input);
}

std::vector<const Port*> FilterNode::outputs(const Graph& graph) const {
    return portsInGraph(graph, Direction::output);
}

std::vector<const Port*> FilterNode::portsInGraph(const Graph& graph, Direction direction) const {
    if (!filter_)
        return {};
    const GlobalID node = pw_filter_get_node_id(filter_.get());
    // The graph learns of ports one by one, and a partial list would pair channels wrongly. With
    // two taps and a stereo device, 4 inputs and 2 outputs must be there before either direction
    // is answered.
    const bool isComplete = graph.portsOf(node, Direction::input).size() == inputs_.handles.size() &&
                            graph.portsOf(node, Direction::output).size() == outputs_.handles.size();
    return isComplete ? graph.portsOf(node, direction) : std::vector<const Port*>{};
}

void FilterNode::process(const spa_io_position& position) {
    const GraphTime time{.driver = position.clock.id,
                         .rate = position.clock.rate.denom,
                         .position = position.clock.position,
                         .frames = static_cast<std::uint32_t>(position.clock.duration)};
    for (Ports* ports : {&inputs_, &outputs_}) {
        for (std::size_t index = 0; index < ports->handles.size(); ++index) {
            void* handle = ports->handles[index];
            // Fetched anew in each cycle, as the buffer may change. It is null for a port that has
            // none now, which the runner accepts.
            ports->samples[index] =
                handle ? static_cast<float*>(pw_filter_get_dsp_buffer(handle, time.frames)) : nullptr;
        }
    }
    if (runner_.run(inputs_.samples, outputs_.samples, time))
        news_.request();
}

}  // namespace lq::pipewire
