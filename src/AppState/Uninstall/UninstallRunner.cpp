#include "AppState/Uninstall/UninstallRunner.h"

namespace lq::UninstallRunner {
namespace {

/// Whether the item is gone from where it was.
bool trashItem(const UninstallTarget& target, UninstallOperations& operations, UninstallReport& report) {
    UninstallItemResult item{.name = target.name, .path = target.path, .result = "absent", .trashURL = {}};
    bool isGone = true;
    if (operations.exists(target.path)) {
        try {
            const auto place = operations.trash(target.path);
            item.result = "trashed";
            if (place)
                item.trashURL = *place;
        } catch (const std::exception&) {
            item.result = "failed";
            isGone = false;
        }
    }
    report.items.push_back(std::move(item));
    return isGone;
}

}  // namespace

UninstallReport run(const UninstallPlan& plan, UninstallOperations& operations) {
    UninstallReport report;
    bool isEveryItemGone = true;
    for (const UninstallTarget& target : plan.targets())
        isEveryItemGone = trashItem(target, operations, report) && isEveryItemGone;

    if (isEveryItemGone) {
        try {
            const auto place = operations.trash(plan.bundle);
            report.appMoved = true;
            if (place)
                report.appTrashURL = *place;
            return report;
        } catch (const std::exception&) {
        }
    }
    // A file manager cannot select an item in a folder on every desktop, so it is shown the folder that holds it.
    report.revealed = operations.runTool("xdg-open", {plan.bundle.parent_path()}) == 0;
    return report;
}

}  // namespace lq::UninstallRunner
