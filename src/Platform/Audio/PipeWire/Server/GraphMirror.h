#pragma once

#include "Platform/Audio/PipeWire/Server/Connection.h"

namespace lq::pipewire {

/// Keeps a `Graph` in step with the server, and writes to the objects that belong to others.
class GraphMirror {
public:
    /// `onChange` is called from inside the server's events, so it should only take note.
    GraphMirror(ServerThread& thread, Connection& connection, std::function<void()> onChange);
    ~GraphMirror();

    [[nodiscard]] const Graph& graph() const { return graph_; }

    /// Without one, nothing is linked and there are no defaults.
    [[nodiscard]] bool hasSessionManager() const { return defaultsID_.has_value(); }
    /// Whether the session manager keeps a memory for roles of streams, where the alerts' output and volume live.
    [[nodiscard]] bool hasRouteSettings() const { return routeSettingsID_.has_value(); }

    /// Sets or removes one of a node's `targets`. The graph shows it at once, so that it is not asked for twice.
    void setTarget(GlobalID stream, const char* key, const std::optional<std::string>& value);

    void setDefault(const char* key, const std::string& json);
    void setSetting(const char* key, const std::string& value);
    void removeSetting(const char* key);
    /// The graph shows it at once.
    void setRouteSetting(const char* key, const std::string& json);
    void setVolume(const Node& device, const std::vector<float>& channelGains);

    /// Asks the server to destroy one of the objects that it shows.
    void destroy(GlobalID id);

    /// While held, the defaults are not read again; a reading that fell due meanwhile is made when they are let go, or
    /// after a few delays at the most.
    void holdRereading(bool isHeld);

private:
    struct Binding;

    void add(GlobalID id, std::string_view type, Properties properties);
    void remove(GlobalID id);
    Binding* bind(GlobalID id, const char* type, std::uint32_t version, const void* events);

    void addNode(GlobalID id, Properties properties);
    void addPort(GlobalID id, const Properties& properties);
    void addLink(GlobalID id, const Properties& properties);
    void addCard(GlobalID id, Properties properties);
    void addClient(GlobalID id, Properties properties);
    void bindMetadata(GlobalID id);

    void noteMetadata(GlobalID metadata, GlobalID subject, const char* key, const char* value);
    void noteTarget(Node& stream, const char* key, const char* value);
    void writeMetadata(std::optional<GlobalID> metadata, GlobalID subject, const char* key, const char* type,
                       const char* value);
    void rereadDefaults();

    std::function<void()> onChange_;
    Graph graph_;
    Proxy registry_;
    Hook registryHook_;
    std::map<GlobalID, std::unique_ptr<Binding>> bindings_;
    std::optional<GlobalID> defaultsID_;
    std::optional<GlobalID> settingsID_;
    std::optional<GlobalID> routeSettingsID_;
    DeferredCall reread_;
    bool isRereadingHeld_ = false;
    bool isRereadDue_ = false;
    int postponedRereads_ = 0;
};

}  // namespace lq::pipewire
