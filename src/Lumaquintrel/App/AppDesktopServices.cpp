/*
 * Binds each request that the audio controller makes of the desktop to the collaborator that
 * answers it, as a set of closures. The collaborators are captured by reference, while the
 * folder's path is moved into the one closure that needs it.
 */
#include "Lumaquintrel/App/AppDesktopServices.h"

#include "AppState/Usage/Crashes/CrashReportSummary.h"
#include "Lumaquintrel/Services/AppDirectory.h"
#include "Platform/Desktop/Qt/QuickRenderer.h"
#include "Platform/Desktop/Workspace.h"
#include "Platform/Runtime/Scheduler.h"

namespace lq {

DesktopServices appDesktopServices(Workspace& workspace, AppDirectory& apps, const Scheduler& clock,
                                   std::filesystem::path reportsFolder) {
    return {.openLink = [&workspace](const std::string& url) { workspace.openLink(url); },
            .copyText = [&workspace](const std::string& text) { workspace.copyText(text); },
            .rendererLine = [] { return QuickRenderer::reportLine(); },
            .crashReportLine =
                [&clock, reportsFolder = std::move(reportsFolder)] {
                    // The wall time is read at each call too, so both arguments belong to the same
                    // moment.
                    return CrashReportSummary::line(CrashReportFile::list(reportsFolder), clock.wallTime());
                },
            .describeApp = [&apps](const std::string& key) { return apps.describe(key); }};
}

}  // namespace lq
