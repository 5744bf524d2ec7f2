/*
 * Keeps a local copy of the server's audio graph and writes targets, defaults, settings and
 * volumes back to the server. Registry events create and erase the entries; objects that have more
 * to tell are also bound, and the callbacks of their bindings fill the entries in later. An entry
 * has to exist before its object is bound and must outlast the binding, since the callbacks look
 * it up by id. Metadata objects share one callback and are told apart by the ids noted when they
 * were announced. Targets set from here enter the copy at once, while most other writes show up
 * when the server reports them.
 */
#include "Platform/Audio/PipeWire/Server/GraphMirror.h"

#include "Platform/Audio/PipeWire/Model/AlertRules.h"
#include "Platform/Audio/PipeWire/Model/DeviceRules.h"
#include "Platform/Audio/PipeWire/Model/StreamRules.h"
#include "Platform/Audio/PipeWire/Server/Parameters.h"

#include <pipewire/extensions/metadata.h>

namespace lq::pipewire {
namespace {

constexpr Duration rereadDelay = 500ms;
/// How many times a reading of the defaults is put off while an alert stand-in of ours waits to be linked: by then the
/// session manager has long answered for it, or will not link it at all.
constexpr int mostPostponedRereads = 4;

/// A null `key` stands for all entries, a null `value` for removal.
void apply(Properties& properties, const char* key, const char* value) {
    if (!key)
        properties.entries.clear();
    else if (!value)
        properties.entries.erase(key);
    else
        properties.entries[key] = value;
}

// The last target that was not a muting sink stays in chosenTarget, so that a muted stream can be
// sent back. With "57" followed by a muting sink's name it remains "57"; removing the entry clears
// it.
void applyTarget(Node& stream, const char* key, const char* value) {
    apply(stream.targets, key, value);
    const std::string_view target = stream.targets.text(targetObjectKey);
    if (!target.starts_with(mutingSinkPrefix))
        stream.chosenTarget = target.empty() ? std::nullopt : std::optional<std::string>(target);
}

// A missing number becomes SPA_ID_INVALID, which no object has, so a lookup with it finds nothing.
GlobalID idIn(const Properties& properties, std::string_view key) {
    return static_cast<GlobalID>(properties.number(key).value_or(SPA_ID_INVALID));
}

}  // namespace

/// One object whose events we receive.
struct GraphMirror::Binding {
    GraphMirror& mirror;
    GlobalID id;
    Proxy proxy;
    // Declared after the proxy, so it is destroyed before the proxy that it listens on.
    Hook hook;

    template <typename Interface>
    [[nodiscard]] Interface* as() const {
        // Nothing checks the cast: the caller has to name the interface that the object was bound
        // as.
        return reinterpret_cast<Interface*>(proxy.get());
    }

    static void onNodeInfo(void* data, const pw_node_info* info) {
        const auto& self = *static_cast<Binding*>(data);
        // The entry is there, because addNode() stores it before binding and remove() drops the
        // binding first.
        Node& node = self.mirror.graph_.nodes.at(self.id);
        // The mask says which fields this event carries; the others must not be taken as news.
        // Properties are replaced as a whole here, since the registry's announcement holds only
        // some of them.
        if (info->change_mask & PW_NODE_CHANGE_MASK_PROPS) {
            node.properties = fromLibrary(info->props);
            node.isDescribed = true;
        }
        if (info->change_mask & PW_NODE_CHANGE_MASK_STATE)
            node.isRunning = info->state == PW_NODE_STATE_RUNNING;
        self.mirror.onChange_();
    }

    static void onNodeParameter(void* data, int, std::uint32_t kind, std::uint32_t index, std::uint32_t,
                                const spa_pod* parameter) {
        const auto& self = *static_cast<Binding*>(data);
        Node& node = self.mirror.graph_.nodes.at(self.id);
        if (kind == SPA_PARAM_EnumFormat) {
            // Formats arrive one by one, and index 0 begins a new listing, so the maximum starts
            // over there. 48000 at index 0 and 96000 at index 1 give 96000; a later listing with
            // 48000 alone brings it back down.
            const auto rate = parseHighestRate(parameter);
            node.highestRate = index == 0 ? rate : std::max(node.highestRate, rate);
        } else if (auto volume = parseVolume(parameter)) {
            // A parameter without a volume leaves the last known one in place.
            node.volume = std::move(volume);
        }
        self.mirror.onChange_();
    }

    static void onCardInfo(void* data, const pw_device_info* info) {
        const auto& self = *static_cast<Binding*>(data);
        if (info->change_mask & PW_DEVICE_CHANGE_MASK_PROPS)
            self.mirror.graph_.cards.at(self.id).properties = fromLibrary(info->props);
        // A card that lives in the session manager does not reliably push its routes to a subscriber.
        if (info->change_mask & PW_DEVICE_CHANGE_MASK_PARAMS)
            pw_device_enum_params(self.as<pw_device>(), 0, SPA_PARAM_Route, 0, UINT32_MAX, nullptr);
        self.mirror.onChange_();
    }

    static void onCardParameter(void* data, int, std::uint32_t, std::uint32_t, std::uint32_t,
                                const spa_pod* parameter) {
        const auto& self = *static_cast<Binding*>(data);
        // Filed by the device that the route serves, so a newer route replaces the older one for
        // that device and leaves those of the card's other devices alone.
        if (const auto route = parseRoute(parameter))
            self.mirror.graph_.cards.at(self.id).routeOfDevice[route->device] = *route;
        self.mirror.onChange_();
    }

    static void onClientInfo(void* data, const pw_client_info* info) {
        const auto& self = *static_cast<Binding*>(data);
        // Merged rather than replaced, so that keys which only the registry announced are kept.
        for (const auto& [key, value] : fromLibrary(info->props).entries)
            self.mirror.graph_.clients.at(self.id).entries[key] = value;
    }

    static int onMetadata(void* data, std::uint32_t subject, const char* key, const char*, const char* value) {
        const auto& self = *static_cast<Binding*>(data);
        // The binding's own id goes along, because the subject alone does not tell which metadata
        // object is speaking.
        self.mirror.noteMetadata(self.id, subject, key, value);
        return 0;
    }
};

GraphMirror::GraphMirror(ServerThread& thread, Connection& connection, std::function<void()> onChange)
    : onChange_(std::move(onChange)),
      registry_(reinterpret_cast<pw_proxy*>(pw_core_get_registry(connection.core(), PW_VERSION_REGISTRY, 0))),
      reread_(thread, [this] { rereadDefaults(); }) {
    static constexpr auto onAdded = [](void* self, std::uint32_t id, std::uint32_t, const char* type, std::uint32_t,
                                       const spa_dict* properties) {
        static_cast<GraphMirror*>(self)->add(id, type, fromLibrary(properties));
    };
    static constexpr auto onRemoved = [](void* self, std::uint32_t id) { static_cast<GraphMirror*>(self)->remove(id); };
    static constexpr pw_registry_events events{PW_VERSION_REGISTRY_EVENTS, onAdded, onRemoved};
    // The registry announces the objects that already exist in the same way as later ones, so the
    // first picture of the graph also comes in through add().
    pw_proxy_add_object_listener(registry_.get(), registryHook_.get(), &events, this);
}

// Defaulted here because destroying the bindings needs the complete Binding, which only this file
// defines.
GraphMirror::~GraphMirror() = default;

void GraphMirror::add(GlobalID id, std::string_view type, Properties properties) {
    if (type == PW_TYPE_INTERFACE_Node) {
        addNode(id, std::move(properties));
    } else if (type == PW_TYPE_INTERFACE_Port) {
        addPort(id, properties);
    } else if (type == PW_TYPE_INTERFACE_Link) {
        addLink(id, properties);
    } else if (type == PW_TYPE_INTERFACE_Device && properties.text(PW_KEY_MEDIA_CLASS) == "Audio/Device") {
        addCard(id, std::move(properties));
    } else if (type == PW_TYPE_INTERFACE_Client) {
        addClient(id, std::move(properties));
    } else if (type == PW_TYPE_INTERFACE_Metadata) {
        // The id is noted before the object is bound, since noteMetadata() sorts entries by
        // comparing ids. Metadata of any other name is neither bound nor reported as a change.
        const std::string_view name = properties.text(PW_KEY_METADATA_NAME);
        if (name == "default")
            defaultsID_ = id;
        else if (name == "settings")
            settingsID_ = id;
        else if (name == "route-settings")
            routeSettingsID_ = id;
        else
            return;
        bindMetadata(id);
    }
    onChange_();
}

void GraphMirror::remove(GlobalID id) {
    // The registry gives an id without its type, so the id is erased from every map. The binding
    // goes first, so that no callback is left to look for an erased entry.
    bindings_.erase(id);
    graph_.nodes.erase(id);
    graph_.ports.erase(id);
    graph_.links.erase(id);
    graph_.cards.erase(id);
    graph_.clients.erase(id);
    if (id == settingsID_)
        settingsID_.reset();
    if (id == routeSettingsID_) {
        routeSettingsID_.reset();
        graph_.routeSettings = {};
    }
    if (id == defaultsID_) {
        defaultsID_.reset();
        // The defaults and the streams' targets both came from this object, so both are forgotten
        // with it.
        graph_.defaults = {};
        for (auto& [nodeID, node] : graph_.nodes)
            applyTarget(node, nullptr, nullptr);
    }
    onChange_();
}

GraphMirror::Binding* GraphMirror::bind(GlobalID id, const char* type, std::uint32_t version, const void* events) {
    auto* registry = reinterpret_cast<pw_registry*>(registry_.get());
    // Bound before the map is touched: if this fails, an earlier binding of the same id stays as
    // it was.
    Proxy proxy(static_cast<pw_proxy*>(pw_registry_bind(registry, id, type, version, 0)));
    if (!proxy)
        return nullptr;
    // For an id that is already bound, the new binding takes the place of the old one, whose proxy
    // and hook are destroyed with it.
    auto& binding = bindings_[id];
    // NOLINTNEXTLINE(modernize-make-unique): an aggregate, which make_unique builds only from C++20 compilers on
    binding.reset(new Binding{*this, id, std::move(proxy)});
    // The listener keeps this address, so the binding lives on the heap, where changes to the map
    // do not move it.
    pw_proxy_add_object_listener(binding->proxy.get(), binding->hook.get(), events, binding.get());
    return binding.get();
}

void GraphMirror::addNode(GlobalID id, Properties properties) {
    const Serial serial = properties.number(PW_KEY_OBJECT_SERIAL).value_or(id);
    const Node& node = graph_.nodes[id] = {.id = id, .serial = serial, .properties = std::move(properties)};
    const bool isDevice = deviceScope(node).has_value();
    // Other nodes stay in the graph with what the registry told about them, but nothing follows
    // their state or volume.
    if (!isDevice && node.mediaClass() != "Stream/Output/Audio")
        return;

    static constexpr pw_node_events events{PW_VERSION_NODE_EVENTS, Binding::onNodeInfo, Binding::onNodeParameter};
    if (const Binding* binding = bind(id, PW_TYPE_INTERFACE_Node, PW_VERSION_NODE, &events)) {
        // Volumes are wanted for streams and devices alike, formats only for devices, to learn
        // their highest rate.
        std::vector<std::uint32_t> kinds{SPA_PARAM_Props};
        if (isDevice)
            kinds.push_back(SPA_PARAM_EnumFormat);
        pw_node_subscribe_params(binding->as<pw_node>(), kinds.data(), kinds.size());
    }
}

void GraphMirror::addPort(GlobalID id, const Properties& properties) {
    // Keeps audio ports only: "32 bit float mono audio" passes, "8 bit raw midi" does not. Links
    // to the ports left out are still recorded by addLink().
    if (!properties.text(PW_KEY_FORMAT_DSP).ends_with("mono audio"))
        return;
    graph_.ports[id] = {
        .id = id,
        .serial = properties.number(PW_KEY_OBJECT_SERIAL).value_or(id),
        .node = idIn(properties, PW_KEY_NODE_ID),
        .direction = properties.text(PW_KEY_PORT_DIRECTION) == "in" ? Direction::input : Direction::output,
        .index = properties.number(PW_KEY_PORT_ID).value_or(0),
        .name = std::string(properties.text(PW_KEY_PORT_NAME)),
        .channel = std::string(properties.text(PW_KEY_AUDIO_CHANNEL)),
    };
}

void GraphMirror::addLink(GlobalID id, const Properties& properties) {
    graph_.links[id] = {.outputNode = idIn(properties, PW_KEY_LINK_OUTPUT_NODE),
                        .outputPort = idIn(properties, PW_KEY_LINK_OUTPUT_PORT),
                        .inputNode = idIn(properties, PW_KEY_LINK_INPUT_NODE),
                        .inputPort = idIn(properties, PW_KEY_LINK_INPUT_PORT)};
}

void GraphMirror::addCard(GlobalID id, Properties properties) {
    // Stored before binding, since the card's callbacks expect to find the entry.
    graph_.cards[id] = {.properties = std::move(properties)};
    static constexpr pw_device_events events{PW_VERSION_DEVICE_EVENTS, Binding::onCardInfo, Binding::onCardParameter};
    bind(id, PW_TYPE_INTERFACE_Device, PW_VERSION_DEVICE, &events);
}

void GraphMirror::addClient(GlobalID id, Properties properties) {
    graph_.clients[id] = std::move(properties);
    static constexpr pw_client_events events{.version = PW_VERSION_CLIENT_EVENTS, .info = Binding::onClientInfo};
    bind(id, PW_TYPE_INTERFACE_Client, PW_VERSION_CLIENT, &events);
    // While the server sends the metadata to a newcomer, it keeps changes to it from everybody else.
    reread_.requestAfter(rereadDelay);
}

void GraphMirror::bindMetadata(GlobalID id) {
    static constexpr pw_metadata_events events{PW_VERSION_METADATA_EVENTS, Binding::onMetadata};
    bind(id, PW_TYPE_INTERFACE_Metadata, PW_VERSION_METADATA, &events);
}

// If one client arrives at 0 s and the hold never ends, the attempts at 0.5, 1, 1.5 and 2 s are
// put off and the one at 2.5 s goes through.
void GraphMirror::rereadDefaults() {
    // Put off while held, but not for good: a stand-in that is never linked must not leave the defaults stale.
    if (isRereadingHeld_ && postponedRereads_ < mostPostponedRereads) {
        ++postponedRereads_;
        isRereadDue_ = true;
        reread_.requestAfter(rereadDelay);
        return;
    }
    isRereadDue_ = false;
    postponedRereads_ = 0;
    // Binding anew is what does the reading: the server tells a new listener all entries, and they
    // are applied over the copy.
    if (defaultsID_)
        bindMetadata(*defaultsID_);
}

// Only asks the server. The entry leaves the graph when the removal comes back through remove().
void GraphMirror::destroy(GlobalID id) {
    pw_registry_destroy(reinterpret_cast<pw_registry*>(registry_.get()), id);
}

void GraphMirror::holdRereading(bool isHeld) {
    isRereadingHeld_ = isHeld;
    // Only a reading that was actually put off is made up for here, at once rather than after the
    // rest of its delay.
    if (!isHeld && isRereadDue_)
        rereadDefaults();
}

// Entries under the core's id are global; those under another id belong to a node and count only
// when they come from the defaults. An id that is unset equals no metadata, so entries are not
// mistaken for those of an absent object.
void GraphMirror::noteMetadata(GlobalID metadata, GlobalID subject, const char* key, const char* value) {
    if (subject == PW_ID_CORE && metadata == routeSettingsID_)
        apply(graph_.routeSettings, key, value);
    else if (subject == PW_ID_CORE)
        apply(metadata == defaultsID_ ? graph_.defaults : graph_.settings, key, value);
    else if (const auto node = graph_.nodes.find(subject); node != graph_.nodes.end() && metadata == defaultsID_)
        noteTarget(node->second, key, value);
    onChange_();
}

void GraphMirror::noteTarget(Node& stream, const char* key, const char* value) {
    applyTarget(stream, key, value);
    // The session manager files every alert's target under their role, so the last one told is what it remembers.
    const bool isTarget = key && (std::string_view(key) == targetObjectKey || std::string_view(key) == targetNodeKey);
    // Clearing all entries comes with a null key and so is no target: it leaves the remembered
    // alert target untouched.
    if (!isTarget || !isAlertStream(stream))
        return;
    // That was no choice of the user's, so the choice is kept here until it can be told again.
    if (value && std::string_view(value).starts_with(mutingSinkPrefix)) {
        // Something is forgotten only if there was a choice to lose. The next target that is not a
        // muting sink replaces the choice and lowers the flag.
        graph_.isAlertTargetForgotten = graph_.alertTarget.has_value();
        return;
    }
    graph_.alertTarget = rememberedTarget(graph_, key, value);
    graph_.isAlertTargetForgotten = false;
}

void GraphMirror::writeMetadata(std::optional<GlobalID> metadata, GlobalID subject, const char* key, const char* type,
                                const char* value) {
    // Without the metadata object, or when binding it failed, the write is dropped silently.
    if (metadata && bindings_.contains(*metadata))
        pw_metadata_set_property(bindings_.at(*metadata)->as<pw_metadata>(), subject, key, type, value);
}

// The stream must be in the graph, or the lookup at the end throws. A missing value removes the
// entry.
void GraphMirror::setTarget(GlobalID stream, const char* key, const std::optional<std::string>& value) {
    const char* text = value ? value->c_str() : nullptr;
    // Numbers are marked as ids and names go without a type: "57" is sent as "Spa:Id", a sink's
    // name with null.
    const bool isNumber = value && (parseNumber(*value) || *value == followDefault);
    writeMetadata(defaultsID_, stream, key, isNumber ? "Spa:Id" : nullptr, text);
    // Not left to the server's echo, because StreamMuter sets targets and reads them again in the
    // same pass. The echo later applies the same value once more. onChange_ is not called, so the
    // caller is not entered again from its own write.
    noteTarget(graph_.nodes.at(stream), key, text);
}

void GraphMirror::setDefault(const char* key, const std::string& json) {
    // The copy keeps the old default until the server reports the new one.
    writeMetadata(defaultsID_, PW_ID_CORE, key, "Spa:String:JSON", json.c_str());
}

void GraphMirror::setSetting(const char* key, const std::string& value) {
    writeMetadata(settingsID_, PW_ID_CORE, key, "", value.c_str());
}

void GraphMirror::setRouteSetting(const char* key, const std::string& json) {
    writeMetadata(routeSettingsID_, PW_ID_CORE, key, "Spa:String:JSON", json.c_str());
    // Unlike the defaults, this is entered in the copy straight away.
    if (routeSettingsID_)
        apply(graph_.routeSettings, key, json.c_str());
}

void GraphMirror::removeSetting(const char* key) {
    // A null value is what removes the entry.
    writeMetadata(settingsID_, PW_ID_CORE, key, nullptr, nullptr);
}

void GraphMirror::setVolume(const Node& device, const std::vector<float>& channelGains) {
    // A route with a volume of its own is set through the card, otherwise the node is set itself.
    // For node 40 on card 35 that means binding 35, used as a device, or binding 40, used as a
    // node; the casts below have to follow the same choice.
    const Route* route = graph_.routeOf(device);
    const bool isInHardware = route && route->volume;
    const auto binding = bindings_.find(isInHardware ? idIn(device.properties, PW_KEY_DEVICE_ID) : device.id);
    // Also reached when the node names no card, as the invalid id matches no binding.
    if (binding == bindings_.end())
        return;
    ParameterBuilder builder;
    // The copy is not touched: the new volume returns as a parameter event of the node, or as a
    // route that onCardInfo() asks the card for.
    if (isInHardware)
        pw_device_set_param(binding->second->as<pw_device>(), SPA_PARAM_Route, 0,
                            builder.routeVolume(*route, channelGains));
    else
        pw_node_set_param(binding->second->as<pw_node>(), SPA_PARAM_Props, 0, builder.nodeVolume(channelGains));
}

}  // namespace lq::pipewire
