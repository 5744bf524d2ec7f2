#include "Lumaquintrel/Studio/Shell/Chassis/OutputZonePresenter.h"

#include "Lumaquintrel/Audio/AudioController.h"
#include "Lumaquintrel/Studio/Shell/Chassis/ChassisLabelWidth.h"
#include "Lumaquintrel/Studio/Shell/Chassis/ChassisPresenter.h"

#include <QLocale>

#include <string>
#include <utility>

namespace lq {
namespace {

/// The system's decimal separator, which comes from the environment that the program started in and stays as it is
/// while it runs. Asked of the locale at every frame of the meters, it cost more than the rest of the texts' checks.
const std::string& systemDecimalPoint() {
    static const std::string decimalPoint = QLocale::system().decimalPoint().toStdString();
    return decimalPoint;
}

}  // namespace

void OutputZonePresenter::appear() {
    observe(soundMeters().meterFeed().changed, [this] { reread(); });
    observe(audio().statusChanged, [this] { reread(); });
    reread();
}

double OutputZonePresenter::labelWidth() {
    static const double width = chassisLabelWidth(label());
    return width;
}

void OutputZonePresenter::reread() {
    const OutputMeterFrame& frame = soundMeters().meterFeed().frame();
    const StudioSafetyState state = lq::safetyState(safetyFactsOf(audio()));
    // The meters change at every frame, the held peak that the texts tell of only now and then: the texts are
    // written again only when what they say may have changed.
    const ReadFrom readFrom{frame.hasSignal, frame.readoutPeakDB, state};
    if (std::exchange(readFrom_, readFrom) == readFrom)
        return;
    const QString peak = toQt(lq::peakText(frame));
    const QString summary = toQt(outputZoneDescription(frame, state, systemDecimalPoint()));
    const int shownState = static_cast<int>(state);
    if (peak == peakText_ && summary == spokenSummary_ && shownState == safetyState_)
        return;
    peakText_ = peak;
    spokenSummary_ = summary;
    safetyState_ = shownState;
    Q_EMIT textsChanged();
}

}  // namespace lq
