#pragma once

#include "AppState/Uninstall/UninstallOperations.h"
#include "AppState/Uninstall/UninstallPlan.h"
#include "AppState/Uninstall/UninstallReport.h"

namespace lq::UninstallRunner {

/// Moves each target to the Trash in the plan's order, an absent one being no failure, and then the bundle, but only
/// when every target went: otherwise the bundle is shown in the file manager for the user to remove by hand. One pass;
/// nothing is undone and nothing is deleted. Never throws: every outcome is in the report.
[[nodiscard]] UninstallReport run(const UninstallPlan& plan, UninstallOperations& operations);

}  // namespace lq::UninstallRunner
