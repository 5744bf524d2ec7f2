#pragma once

#include "Platform/Audio/PipeWire/Model/ClientIdentity.h"
#include "Platform/Audio/ProcessInspector.h"

#include <filesystem>
#include <functional>
#include <map>

namespace lq::pipewire {

/// Gives each audio process the key of its application, and presents that as a bundle "/applications/<key>.app".
///
/// The key does not depend on how the application was started. It is its Flatpak id; else the id that it gives itself;
/// else the id of the desktop entry that runs its executable; else the executable's name.
class ApplicationInspector final : public ProcessInspector {
public:
    using IdentityLookup = std::function<std::optional<ClientIdentity>(ProcessID)>;

    explicit ApplicationInspector(IdentityLookup identityOf, std::filesystem::path processFolder = "/proc");

    /// None for a process that is no audio process.
    [[nodiscard]] std::optional<std::string> applicationKey(ProcessID process) const;

    [[nodiscard]] std::optional<std::string> executablePath(ProcessID process) const override;
    [[nodiscard]] bool canFindResponsibleProcess() const override { return true; }
    /// The nearest of the process and its ancestors that is not a helper of its parent.
    [[nodiscard]] std::optional<ProcessID> responsibleProcess(ProcessID process) const override;
    [[nodiscard]] std::optional<std::string> bundleIdentifier(const std::string& bundlePath) const override;

private:
    struct Answer {
        ClientIdentity identity;
        std::string key;
    };

    [[nodiscard]] std::string findKey(const ClientIdentity& identity) const;
    [[nodiscard]] std::filesystem::path executableOf(ProcessID process) const;
    [[nodiscard]] std::optional<ProcessID> parentOf(ProcessID process) const;

    IdentityLookup identityOf_;
    std::filesystem::path processFolder_;
    mutable std::map<ProcessID, Answer> answers_;
    mutable std::map<std::string, std::string> keyOfProgram_;
};

}  // namespace lq::pipewire
