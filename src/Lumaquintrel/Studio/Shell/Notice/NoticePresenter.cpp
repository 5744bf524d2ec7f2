/*
 * Mirrors the sound status's notice for the strip and carries out the notice's action. Whether a
 * notice is present is asked of the status each time, while the texts come from the copy in
 * `latest_`.
 */
#include "Lumaquintrel/Studio/Shell/Notice/NoticePresenter.h"

#include "Lumaquintrel/Audio/AudioController.h"
#include "Lumaquintrel/Studio/Shell/StudioHost.h"

#include <QAccessible>

namespace lq {

void NoticePresenter::appear() {
    // The notice that already stands is taken here; the subscription covers later ones.
    take(soundStatus().notice());
    observe(audio().noticeChanged, [this](const auto& notice) { take(notice); });
}

void NoticePresenter::take(const std::optional<StudioNotice>& notice) {
    latest_ = notice.value_or(latest_);
    Q_EMIT changed();
}

bool NoticePresenter::isPresent() const {
    return soundStatus().notice().has_value();
}

QString NoticePresenter::actionLabel() const {
    return latest_.action ? toQt(lq::title(*latest_.action)) : QString{};
}

void NoticePresenter::act() {
    // `latest_` may still hold the action of a notice that has gone, so presence is checked first
    // and a late click does nothing.
    if (!isPresent() || !latest_.action)
        return;
    switch (*latest_.action) {
    case StudioNotice::Action::restartAudio: soundStatus().restartAudio(); break;
    case StudioNotice::Action::openSystemAudioSettings: services().host.systemAudioSettingsRequested(); break;
    case StudioNotice::Action::showSavedSettings:
        if (const auto file = soundStatus().quarantinedStateURL())
            services().host.revealRequested(*file);
        break;
    }
}

void NoticePresenter::announce(QObject* strip) {
    // This Qt has no announcements. Screen readers speak an alert or a notification when they hear that it shows.
    for (const QAccessible::Event kind : {QAccessible::ObjectShow, QAccessible::Alert}) {
        QAccessibleEvent event{strip, kind};
        QAccessible::updateAccessibility(&event);
    }
}

}  // namespace lq
