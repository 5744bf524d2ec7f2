/*
 * Waits for the tray's answer or the deadline, whichever is first, and then opens the Studio if no
 * tray shows and the user made the start.
 */
#include "Lumaquintrel/App/TraylessLaunch.h"

#include "Platform/Desktop/Qt/Tray.h"
#include "Platform/Runtime/Log.h"
#include "Platform/Runtime/Scheduler.h"

namespace lq {
namespace {

constexpr Logger log{"app"};

}  // namespace

TraylessLaunch::TraylessLaunch(Scheduler& scheduler, Tray& tray, bool isStartedAtLogin,
                               std::function<void()> openStudio)
    : tray_(tray), isStartedAtLogin_(isStartedAtLogin), openStudio_(std::move(openStudio)) {
    // An answer already given is acted on at once, so `openStudio` may run inside the constructor.
    if (tray.hasAnswered()) {
        decide();
        return;
    }
    answer_ = tray.shownChanged.connect([this] {
        if (tray_.hasAnswered())
            decide();
    });
    deadline_ = scheduler.after(patience, [this] { decide(); });
}

void TraylessLaunch::decide() {
    // Both waits end here, so the later one cannot decide a second time.
    answer_ = {};
    deadline_.cancel();
    if (tray_.isShown()) {
        log.info("launch: the tray shows the application");
    } else if (isStartedAtLogin_) {
        log.info("launch: no tray; started at login, so the Studio stays closed");
    } else {
        log.notice("launch: no tray, so the Studio opens");
        openStudio_();
    }
}

}  // namespace lq
