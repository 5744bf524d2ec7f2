#pragma once

#include "Platform/Runtime/Job.h"
#include "Platform/Runtime/Signal.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace lq {

struct AutoEqCatalog;
class Scheduler;

/// Reads the offline headphone catalog, on a worker and not before it is wanted. Main thread.
class AutoEqCatalogController {
public:
    AutoEqCatalogController(Scheduler& scheduler, std::filesystem::path resourcesFolder)
        : scheduler_(scheduler), resourcesFolder_(std::move(resourcesFolder)) {}

    Signal<> changed;

    /// Does nothing while the catalog is loading or loaded. After a failure it tries again.
    void loadIfNeeded();

    /// Null until it is loaded, and the same from then on.
    [[nodiscard]] const std::shared_ptr<const AutoEqCatalog>& catalog() const { return catalog_; }
    [[nodiscard]] bool isLoading() const { return isLoading_; }
    [[nodiscard]] const std::optional<std::string>& errorMessage() const { return errorMessage_; }

private:
    Task<> load();

    Scheduler& scheduler_;
    std::filesystem::path resourcesFolder_;
    std::shared_ptr<const AutoEqCatalog> catalog_;
    bool isLoading_ = false;
    std::optional<std::string> errorMessage_;
    Job loading_;
};

}  // namespace lq
