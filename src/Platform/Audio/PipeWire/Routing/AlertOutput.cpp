#include "Platform/Audio/PipeWire/Routing/AlertOutput.h"

#include "Platform/Audio/PipeWire/Model/AlertRules.h"
#include "Platform/Audio/PipeWire/Model/DeviceRules.h"
#include "Platform/Audio/PipeWire/Model/StreamRules.h"

#include <algorithm>

namespace lq::pipewire {
namespace {

/// A stand-in whose node the server never shows or never takes down must not wait here for good.
constexpr std::size_t mostRetired = 4;

}  // namespace

AlertOutput::AlertOutput(Connection& connection, GraphMirror& mirror)
    : connection_(connection), mirror_(mirror), graph_(mirror.graph()) {}

// `hasRole` and `isLearning` exclude each other, so the update that completes the learning leaves
// reminding to the next one.
void AlertOutput::update() {
    letRetiredGo();
    if (hasRole()) {
        remind();
        askAgainForNewOutputs();
    }
    if (!isLearning())
        return;
    bringStandIn();
    // The session manager tells a new alert where it is remembered to go before it links it, so by now the metadata
    // has said so, if it remembers any place.
    if (standIn_->destination(graph_)) {
        isLearned_ = true;
        knownOutputs_ = outputs();
        if (!isMoving_)
            retireStandIn();
    }
}

void AlertOutput::askAgainForNewOutputs() {
    std::set<Serial> present = outputs();
    // With 40 and 52 known, a graph that shows 40 and 61 has a new output, 61. The known set is
    // replaced even during a move, so an output that comes meanwhile doesn't count as new
    // afterwards.
    const bool hasNewOutput =
        std::ranges::any_of(present, [&](Serial serial) { return !knownOutputs_.contains(serial); });
    knownOutputs_ = std::move(present);
    if (isMoving_ || isReminding_)
        return;
    if (hasNewOutput && !graph_.alertTarget) {
        isAskingAgain_ = true;
        bringStandIn();
    } else if (isAskingAgain_ && isStandInLinked()) {
        isAskingAgain_ = false;
        retireStandIn();
    }
}

void AlertOutput::bringStandIn() {
    if (!standIn_)
        standIn_ = std::make_unique<AlertStandIn>(connection_);
}

void AlertOutput::retireStandIn() {
    if (standIn_)
        retired_.push_back({std::move(standIn_)});
    // The oldest then goes at once, which at worst leaves its few descriptors open.
    if (retired_.size() > mostRetired)
        retired_.erase(retired_.begin());
    // A node that the graph already shows is taken down now, without waiting for the next change.
    letRetiredGo();
}

void AlertOutput::letRetiredGo() {
    std::erase_if(retired_, [&](Retired& retired) {
        const Node* node = retired.standIn->node(graph_);
        if (node && !retired.isTakenDown) {
            mirror_.destroy(node->id);
            retired.isTakenDown = true;
        }
        return retired.isTakenDown && !node;
    });
}

std::set<Serial> AlertOutput::outputs() const {
    std::set<Serial> serials;
    for (const auto& [id, node] : graph_.nodes) {
        if (deviceScope(node) == PropertyScope::output)
            serials.insert(node.serial);
    }
    return serials;
}

void AlertOutput::remind() {
    if (isMoving_)
        return;
    const Node* device = graph_.alertTarget ? graph_.nodeNamed(*graph_.alertTarget) : nullptr;
    const bool isDue = graph_.isAlertTargetForgotten && device && deviceScope(*device) == PropertyScope::output;
    if (!isReminding_) {
        isReminding_ = isDue;
        if (isDue)
            bringStandIn();
    } else if (!isDue) {
        // The server hands on what was told before the stand-in goes, so the session manager has heard it.
        isReminding_ = false;
        retireStandIn();
    } else if (isStandInLinked()) {
        sendStandIn(*device);
    }
}

const Node* AlertOutput::destination() const {
    return hasRole() ? alertDestination(graph_) : defaultDevice(graph_, PropertyScope::output);
}

std::optional<float> AlertOutput::level() const {
    if (!hasRole())
        return std::nullopt;
    return alertLevel(graph_.routeSettings.text(alertSettingKey));
}

void AlertOutput::setLevel(float level) {
    // The new text is built from the present one, so the setting is read and rewritten as a whole.
    mirror_.setRouteSetting(alertSettingKey, alertSettingAt(graph_.routeSettings.text(alertSettingKey), level));
}

void AlertOutput::beginMove(const Node& device) {
    const std::string serial = std::to_string(device.serial);
    for (const auto& [id, node] : graph_.nodes) {
        if (isAlertStream(node) && isTappable(node))
            mirror_.setTarget(id, targetObjectKey, serial);
    }
    isMoving_ = true;
    bringStandIn();
}

bool AlertOutput::isStandInLinked() const {
    return standIn_ && standIn_->destination(graph_);
}

void AlertOutput::sendStandIn(const Node& device) {
    if (const Node* node = standIn_ ? standIn_->node(graph_) : nullptr)
        mirror_.setTarget(node->id, targetObjectKey, std::to_string(device.serial));
}

bool AlertOutput::isStandInAt(const Node& device) const {
    const Node* destination = standIn_ ? standIn_->destination(graph_) : nullptr;
    return destination && destination->id == device.id;
}

void AlertOutput::endMove() {
    isMoving_ = false;
    isReminding_ = false;
    isAskingAgain_ = false;
    retireStandIn();
}

}  // namespace lq::pipewire
