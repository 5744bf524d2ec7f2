#pragma once

#include "Platform/Audio/ProcessInspector.h"
#include "support/Simulator/SimulatedWorld.h"

namespace lq {

/// Answers from the descriptions of the simulated apps.
class SimulatedInspector final : public ProcessInspector {
public:
    explicit SimulatedInspector(const SimulatedWorld& world) : world_(world) {}

    /// Where the application with that identifier is installed.
    [[nodiscard]] static std::string bundlePath(std::string_view identifier);

    [[nodiscard]] std::optional<std::string> executablePath(ProcessID process) const override;
    [[nodiscard]] bool canFindResponsibleProcess() const override { return true; }
    [[nodiscard]] std::optional<ProcessID> responsibleProcess(ProcessID process) const override;
    [[nodiscard]] std::optional<std::string> bundleIdentifier(const std::string& bundlePath) const override;

private:
    [[nodiscard]] const ProcessDescription* find(ProcessID process) const;

    const SimulatedWorld& world_;
};

}  // namespace lq
