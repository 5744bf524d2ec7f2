#pragma once

#include "Platform/Audio/AudioObject.h"

#include <optional>
#include <string>

namespace lq {

/// Tells which application an audio process belongs to. Main thread.
///
/// An application is a bundle: a path whose last piece ends in ".app", with its executables somewhere beneath it. Where
/// applications are not installed like that, the paths are made up to say the same, so do not open them.
class ProcessInspector {
public:
    virtual ~ProcessInspector() = default;

    [[nodiscard]] virtual std::optional<std::string> executablePath(ProcessID process) const = 0;

    [[nodiscard]] virtual bool canFindResponsibleProcess() const = 0;
    /// The process on whose behalf `process` runs, which may be itself; none when that cannot be told.
    [[nodiscard]] virtual std::optional<ProcessID> responsibleProcess(ProcessID process) const = 0;

    /// The identifier of the bundle at `bundlePath`, which stays the same from one run of the application to the next.
    [[nodiscard]] virtual std::optional<std::string> bundleIdentifier(const std::string& bundlePath) const = 0;
};

}  // namespace lq
