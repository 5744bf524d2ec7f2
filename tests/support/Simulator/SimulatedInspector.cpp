/*
 * Answers questions about a process from the description of the living app with that ID, and
 * questions about a bundle from the form of its path alone, without touching the disk. An unknown
 * process gives no answer.
 */
#include "support/Simulator/SimulatedInspector.h"

#include <fmt/core.h>

#include <filesystem>

namespace lq {

std::string SimulatedInspector::bundlePath(std::string_view identifier) {
    return fmt::format("/Applications/{}.app", identifier);
}

std::optional<std::string> SimulatedInspector::executablePath(ProcessID process) const {
    const ProcessDescription* description = find(process);
    return description ? description->executablePath : std::nullopt;
}

std::optional<ProcessID> SimulatedInspector::responsibleProcess(ProcessID process) const {
    if (const ProcessDescription* description = find(process))
        return description->responsibleProcess.value_or(process);
    return std::nullopt;
}

std::optional<std::string> SimulatedInspector::bundleIdentifier(const std::string& path) const {
    std::string identifier = std::filesystem::path(path).stem();
    // Building the path again checks folder and extension at once: "/Applications/a.b.app" gives
    // "a.b", while "/Other/a.b.app" gives none.
    if (path != bundlePath(identifier))
        return std::nullopt;
    return identifier;
}

const ProcessDescription* SimulatedInspector::find(ProcessID process) const {
    for (const SimulatedApp& app : world_.knownApps) {
        // Apps that quit stay in the list, so they are skipped in case a living one has the same
        // ID.
        if (app.processID() == process && !app.hasQuit())
            return &app.description();
    }
    return nullptr;
}

}  // namespace lq
