/*
 * Works out where alerts play and how loud, from what the session manager remembers, and writes a
 * new volume back in its format. The target is resolved against the graph; the volume is JSON text
 * that may be empty or malformed, so both functions that read it start from `objectIn`, which
 * always yields an object.
 */
#include "Platform/Audio/PipeWire/Model/AlertRules.h"

#include "Platform/Audio/PipeWire/Model/DeviceRules.h"
#include "Platform/Audio/PipeWire/Model/StreamRules.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace lq::pipewire {
namespace {

nlohmann::json objectIn(std::string_view setting) {
    // With exceptions off, malformed text gives a discarded value, which is no object and so
    // becomes an empty one.
    nlohmann::json parsed = nlohmann::json::parse(setting, nullptr, false);
    return parsed.is_object() ? parsed : nlohmann::json::object();
}

std::optional<float> numberIn(const nlohmann::json& value) {
    if (!value.is_number())
        return std::nullopt;
    const auto number = value.get<double>();
    return std::isfinite(number) ? std::optional(static_cast<float>(number)) : std::nullopt;
}

}  // namespace

bool isAlertStream(const Node& node) {
    return node.mediaClass() == "Stream/Output/Audio" && node.properties.text("media.role") == "Notification";
}

std::optional<std::string> rememberedTarget(const Graph& graph, std::string_view key, const char* value) {
    if (!value || value == followDefault)
        return std::nullopt;
    const auto number = parseNumber(value);
    // One key holds a serial, the other a global ID. The name is answered because both numbers
    // change when the node is created again.
    const Node* node = key == targetObjectKey ? graph.nodeWithSerial(number) : graph.nodeWithID(number);
    return node ? std::optional<std::string>(node->name()) : std::nullopt;
}

const Node* alertDestination(const Graph& graph) {
    const Node* remembered = graph.alertTarget ? graph.nodeNamed(*graph.alertTarget) : nullptr;
    // A node of that name that is no output device is passed over for the default.
    if (remembered && deviceScope(*remembered) == PropertyScope::output)
        return remembered;
    return defaultDevice(graph, PropertyScope::output);
}

float alertLevel(std::string_view setting) {
    const nlohmann::json object = objectIn(setting);
    float level = object.contains("volume") ? numberIn(object["volume"]).value_or(1) : 1;
    if (const auto volumes = object.find("volumes"); volumes != object.end() && volumes->is_array()) {
        // The loudest channel counts: volume 0.5 with volumes [0.4, 0.8] gives 0.5 * 0.8 = 0.4. An
        // unreadable channel counts as 0, and an empty list changes nothing.
        float loudest = 0;
        for (const auto& channel : *volumes)
            loudest = std::max(loudest, numberIn(channel).value_or(0));
        if (!volumes->empty())
            level *= loudest;
    }
    return std::clamp(level, 0.0F, 1.0F);
}

std::string alertSettingAt(std::string_view setting, float level) {
    nlohmann::json object = objectIn(setting);
    object["volume"] = level;
    if (const auto volumes = object.find("volumes"); volumes != object.end() && volumes->is_array()) {
        // With each channel at 1, `alertLevel` reads back just `level`.
        for (auto& channel : *volumes)
            channel = 1.0;
    }
    // Text that is not valid UTF-8 is replaced, where the default would throw.
    return object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace lq::pipewire
