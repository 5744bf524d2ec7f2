/*
 * Loads the catalog once in the background and signals `changed` when loading begins and when it
 * ends.
 */
#include "Lumaquintrel/Services/AutoEqCatalogController.h"

#include "AppState/Catalog/AutoEqCatalog.h"
#include "Platform/Runtime/InBackground.h"

namespace lq {

void AutoEqCatalogController::loadIfNeeded() {
    if (catalog_ || isLoading_)
        return;
    // Set before the task is spawned, because load clears it at its end.
    isLoading_ = true;
    errorMessage_.reset();
    loading_ = scheduler_.spawn(load());
    changed();
}

Task<> AutoEqCatalogController::load() {
    // Copies the folder, so the worker uses nothing of this object.
    const auto read = [folder = resourcesFolder_] {
        return std::make_shared<const AutoEqCatalog>(AutoEqCatalog::load(folder));
    };
    try {
        catalog_ = co_await inBackground(scheduler_, read);
    } catch (const std::runtime_error& error) {
        errorMessage_ = error.what();
    }
    isLoading_ = false;
    changed();
}

}  // namespace lq
