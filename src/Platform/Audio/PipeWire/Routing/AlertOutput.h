#pragma once

#include "Platform/Audio/PipeWire/Routing/AlertStandIn.h"
#include "Platform/Audio/PipeWire/Server/GraphMirror.h"

#include <memory>
#include <set>
#include <vector>

namespace lq::pipewire {

/// Where alerts play and how loud, as the session manager remembers them for all alerts. Without such a memory they
/// follow the default output and have no volume of their own.
///
/// What it remembers is learned once per connection, from where it sends a stand-in alert, and followed from then on in
/// the metadata. Always called with the server thread locked: by the main thread, or on the server thread itself when
/// the graph has changed.
class AlertOutput {
public:
    AlertOutput(Connection& connection, GraphMirror& mirror);

    /// After every change of the graph.
    void update();

    /// Alerts have an output and a volume of their own, and both are known.
    [[nodiscard]] bool hasRole() const { return isLearned_ && canRemember(); }
    [[nodiscard]] bool isLearning() const { return !isLearned_ && canRemember(); }

    [[nodiscard]] const Node* destination() const;
    /// None without a role.
    [[nodiscard]] std::optional<float> level() const;
    void setLevel(float level);

    // Moving them takes steps, as the session manager remembers only where an alert of the moment is sent.

    /// Sends the alerts that play now to `device`, and brings a stand-in for those to come.
    void beginMove(const Node& device);
    [[nodiscard]] bool isStandInLinked() const;
    /// A stand-in has been made that the session manager has not linked yet.
    [[nodiscard]] bool isStandInWaiting() const { return standIn_ && !isStandInLinked(); }
    /// Once it is linked, so that the session manager knows it.
    void sendStandIn(const Node& device);
    [[nodiscard]] bool isStandInAt(const Node& device) const;
    void endMove();

private:
    [[nodiscard]] bool canRemember() const { return mirror_.hasSessionManager() && mirror_.hasRouteSettings(); }
    /// Tells the session manager again, through the stand-in, where alerts go once that output is there.
    void remind();
    /// The session manager sends alerts only to an output that is there, so while none of its own is known, an output
    /// that comes may be the one that it remembers: the stand-in asks again.
    void askAgainForNewOutputs();
    [[nodiscard]] std::set<Serial> outputs() const;

    /// The server hands a node event descriptors while it links it and moves it from one driver to another, and those
    /// that reach a node whose proxy has already gone stay open in this process for good. So a stand-in that is done
    /// with is taken down by the server first, and goes here once the graph shows that it has. The end of the process
    /// waits for none of them: the server takes their nodes down with the connection.
    void retireStandIn();
    void letRetiredGo();
    /// Makes a stand-in, unless there is one.
    void bringStandIn();

    struct Retired {
        std::unique_ptr<AlertStandIn> standIn;
        bool isTakenDown = false;  ///< The server has been asked to destroy its node.
    };

    Connection& connection_;
    GraphMirror& mirror_;
    const Graph& graph_;
    std::unique_ptr<AlertStandIn> standIn_;
    std::vector<Retired> retired_;
    bool isLearned_ = false;
    bool isMoving_ = false;
    bool isReminding_ = false;
    bool isAskingAgain_ = false;
    std::set<Serial> knownOutputs_;
};

}  // namespace lq::pipewire
