#pragma once

#include "Platform/Audio/PipeWire/IO/FilterNode.h"
#include "Platform/Audio/PipeWire/Model/DeviceList.h"
#include "Platform/Audio/PipeWire/Routing/LinkSet.h"
#include "Platform/Audio/PipeWire/Routing/Tap.h"

namespace lq::pipewire {

/// A filter node between the streams that its taps hear and one device. It is linked only while its IOProc is started.
/// Made and destroyed on the main thread.
class Aggregate {
public:
    /// `taps` are those of the description's UIDs, in order.
    Aggregate(Connection& connection, ObjectIDSource& ids, AggregateDescription description, AudioObjectList taps,
              const Device& device, DeferredCall& news);

    [[nodiscard]] AudioObjectID id() const { return id_; }
    [[nodiscard]] const std::string& uid() const { return description_.uid; }
    [[nodiscard]] AudioObjectID device() const { return device_.id; }
    [[nodiscard]] bool isInGraph(const Graph& graph) const { return !node_.outputs(graph).empty(); }

    [[nodiscard]] CycleRunner& runner() { return runner_; }

    [[nodiscard]] std::optional<IOProcID> ioProc() const { return ioProc_; }
    void installIOProc(IOProcID id, IOProc proc);
    /// Stops the IOProc, if there is one, and hands it back.
    IOProc removeIOProc();

    /// Adds the links that it needs in order to hear `playbacks` and to play.
    void addWantedLinks(const Graph& graph, const Taps& taps, const std::vector<Playback>& playbacks,
                        std::vector<WantedLink>& links) const;

    /// Whether it has been listening to the stream, and has heard only zeros.
    [[nodiscard]] bool findsSilent(const Graph& graph, const Taps& taps, const Playback& playback) const;

    void describe(const DeviceList& devices, ObjectTable& table) const;

private:
    const AudioObjectID id_;
    const AggregateDescription description_;
    const AudioObjectList taps_;
    const Device device_;  ///< As it was when the aggregate was made.
    std::vector<StreamLayout> inputStreams_;
    StreamLayout outputStream_;
    std::optional<IOProcID> ioProc_;
    CycleRunner runner_;
    FilterNode node_;
};

}  // namespace lq::pipewire
