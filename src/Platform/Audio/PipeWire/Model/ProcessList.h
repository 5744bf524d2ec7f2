#pragma once

#include "Platform/Audio/PipeWire/Model/ClientIdentity.h"
#include "Platform/Audio/PipeWire/Model/Graph.h"
#include "Platform/Audio/PipeWire/Model/ObjectTable.h"

namespace lq::pipewire {

struct Process {
    AudioObjectID id = noAudioObject;
    ProcessID processID = 0;  ///< Made up, above every real one, for a process whose pid means nothing here.
    ClientIdentity identity;
    std::set<Serial> clients;
};

/// A tappable stream. The pointers are good until the graph changes.
struct Playback {
    const Node* stream = nullptr;
    AudioObjectID process = noAudioObject;
    const Node* destination = nullptr;
    bool isSentElsewhere = false;  ///< Its destination is not the default output.
};

/// The programs that play. One is listed from its first stream until its last connection closes, so that a player
/// which opens a stream for every track stays in the taps that name it.
class ProcessList {
public:
    ProcessList(ObjectIDSource& ids, ProcessID ownProcess);

    /// Answers the streams that the graph holds now.
    std::vector<Playback> update(const Graph& graph);

    /// This process first, then in order of arrival.
    [[nodiscard]] const std::vector<Process>& all() const { return processes_; }
    [[nodiscard]] const Process* withID(AudioObjectID id) const;
    [[nodiscard]] const Process* withProcessID(ProcessID processID) const;

private:
    const Process& processOf(const Graph& graph, const Node& stream);

    ObjectIDSource& ids_;
    std::vector<Process> processes_;
};

}  // namespace lq::pipewire
