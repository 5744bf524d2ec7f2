#pragma once

#include "Platform/Runtime/EventLoop.h"
#include "support/ScopedEnvironment.h"
#include "support/Server/ChildProcess.h"
#include "support/TemporaryFolder.h"

#include <list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace lq {

/// A device of the private server. It plays to nowhere, or records silence.
struct VirtualDevice {
    std::string uid;
    std::string name = uid;
    int channelCount = 2;
    int priority = 500;                             ///< The highest is the default until one is chosen.
    std::map<std::string, std::string> properties;  ///< For example {"device.bus", "usb"}.
};

/// PipeWire, WirePlumber, the PulseAudio bridge and a session bus, all in a temporary folder and blind to the machine's
/// hardware. While it lives this process's environment points at it, so make it before the audio system. The programs
/// that the test starts with its `clientOptions`, and its tools, find it even where a newer server holds the
/// environment.
///
/// Every call returns when its effect can be seen on the server, and runs `loop` while it waits. One that cannot get
/// there throws, with the daemons' log.
class PrivateSoundServer {
public:
    static constexpr const char* speakers = "speakers";      ///< The UID of the default output, "Speakers".
    static constexpr const char* headphones = "headphones";  ///< The UID of the second output, "Headphones".

    /// How long a test waits for what ought to take a moment: it is only used up by a failure.
    static constexpr Duration patience = 30s;

    enum class Launch { now, later };

    explicit PrivateSoundServer(EventLoop& loop, Launch when = Launch::now);
    ~PrivateSoundServer();

    /// Brings the server up, with the devices that it had.
    void start();
    /// As a crash would. Players and recorders do not come back.
    void kill();
    void restart();
    /// Stops the server's process where it stands, or lets it go on.
    void setFrozen(bool isFrozen);
    /// The server's own process, while it runs.
    [[nodiscard]] pid_t serverPID() const { return server_->pid(); }

    /// These also work while the server is down.
    void addOutput(VirtualDevice device);
    void addInput(VirtualDevice device);
    void removeDevice(const std::string& uid);

    void setDefaultOutput(const std::string& uid);
    void setDefaultInput(const std::string& uid);
    /// With no output left it is the bridge's placeholder, "auto_null".
    [[nodiscard]] std::string defaultOutput() { return defaultDevice("sink"); }
    [[nodiscard]] std::string defaultInput() { return defaultDevice("source"); }

    /// Of every device: they share one clock.
    void setSampleRate(int rate);
    /// One of the server's settings, such as "clock.force-rate"; empty when it has none of that name.
    [[nodiscard]] std::string setting(const std::string& key);

    /// As `wpctl` shows and sets it, 0...1. It does not change what is recorded.
    [[nodiscard]] double volume(const std::string& uid);
    void setVolume(const std::string& uid, double volume);

    /// The server's number for the node of that name, as its tools take it; empty when there is none.
    [[nodiscard]] std::string nodeID(const std::string& nodeName);
    /// The names of the nodes that this node's sound goes to, and comes from.
    [[nodiscard]] std::vector<std::string> linkedNodes(const std::string& nodeName);
    /// What the session manager has stored about streams, for their applications' later runs.
    [[nodiscard]] std::string rememberedStreams() const;

    /// Runs one of the server's tools to its end, and answers what it printed.
    std::string run(const std::vector<std::string>& command);
    /// How a client of this server is started.
    [[nodiscard]] ChildProcess::Options clientOptions() const;
    /// A path for a new file, which goes away with the server.
    [[nodiscard]] std::filesystem::path newFile();

    [[nodiscard]] EventLoop& loop() const { return loop_; }
    /// Runs the loop until `isDone`; throws after `patience`.
    void waitFor(const std::string& what, const std::function<bool()>& isDone);

private:
    struct Device {
        VirtualDevice description;
        bool isOutput = true;
    };

    void add(Device device);
    void create(const Device& device);
    [[nodiscard]] bool hasPorts(const Device& device);
    [[nodiscard]] std::unique_ptr<ChildProcess> launch(const std::vector<std::string>& command) const;
    /// Where its clients find it, or the variables that must be unset for them to.
    [[nodiscard]] std::vector<std::pair<std::string, std::optional<std::string>>> locations() const;
    [[nodiscard]] std::string defaultDevice(const std::string& kind);
    void setDefaultDevice(const std::string& kind, const std::string& uid);

    EventLoop& loop_;
    TemporaryFolder folder_;
    std::list<ScopedEnvironment> environment_;
    std::vector<Device> devices_;
    int fileCount_ = 0;
    std::unique_ptr<ChildProcess> bus_;
    std::unique_ptr<ChildProcess> server_;
    std::unique_ptr<ChildProcess> sessionManager_;
    std::unique_ptr<ChildProcess> bridge_;
};

}  // namespace lq
