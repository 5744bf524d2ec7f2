#pragma once

#include "Platform/Audio/AggregateDescription.h"
#include "Platform/Audio/PipeWire/IO/CycleRunner.h"
#include "Platform/Audio/PipeWire/Server/Connection.h"

namespace lq::pipewire {

/// The node through which the graph runs a `CycleRunner`: a stereo input for each tap, and an output for each channel
/// of the device. It has no media class, so the session manager neither lists nor links it.
class FilterNode {
public:
    /// `news` is requested from the audio thread. It and `runner` must outlive the node.
    FilterNode(Connection& connection, const AggregateDescription& description, std::uint32_t outputChannels,
               CycleRunner& runner, DeferredCall& news);
    ~FilterNode();

    /// Left and right of each tap. Like `outputs`, empty until the graph shows all of the node.
    [[nodiscard]] std::vector<const Port*> inputs(const Graph& graph) const;
    [[nodiscard]] std::vector<const Port*> outputs(const Graph& graph) const;

private:
    /// The ports of one direction: the library's handle of each, and its samples during a cycle.
    struct Ports {
        std::vector<void*> handles;
        std::vector<float*> samples;
    };

    void addPort(Ports& ports, pw_direction direction, const std::string& name);
    [[nodiscard]] std::vector<const Port*> portsInGraph(const Graph& graph, Direction direction) const;
    void process(const spa_io_position& position);

    CycleRunner& runner_;
    DeferredCall& news_;
    Ports inputs_;
    Ports outputs_;
    Owned<pw_filter, pw_filter_destroy> filter_;
    Hook hook_;
};

}  // namespace lq::pipewire
