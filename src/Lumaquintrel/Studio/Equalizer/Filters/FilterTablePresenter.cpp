/*
 * Lists the curve's bands as finished texts and colours. The rows are rebuilt whole on each change
 * of curve or status and handed to rows_.
 */
#include "Lumaquintrel/Studio/Equalizer/Filters/FilterTablePresenter.h"

#include "Lumaquintrel/Audio/AudioController.h"
#include "Lumaquintrel/DivuduvoControls/Look/StudioPalette.h"
#include "Lumaquintrel/Studio/Equalizer/Filters/FilterWords.h"
#include "Lumaquintrel/Studio/Equalizer/Graph/StudioEQGraph.h"
#include "Lumaquintrel/Studio/Shell/Shared/StudioWords.h"

namespace lq {

FilterTableRow filterTableRow(int index, const EqualizerBand& band, bool isBypassed) {
    // The bypass outranks the sign, and a gain of 0 counts with the boosts.
    const QColor gainColor = isBypassed        ? StudioPalette::inactive
                             : band.gainDb < 0 ? StudioPalette::cut
                                               : StudioPalette::accent;
    return {.key = index,
            .type = toQt(filterTypeName(band.type)),
            .frequency = toQt(StudioEQGraph::frequencyText(band.freqHz)),
            .q = toQt(qText(band.q)),
            .gain = toQt(signedDecibelText(band.gainDb)),
            .gainColor = gainColor};
}

void FilterTablePresenter::appear() {
    observe(audio().curveChanged, [this] { publish(); });
    // The status alone can turn the gains grey, with no change of the curve.
    observe(audio().statusChanged, [this] { publish(); });
    // The signals tell only of later changes, so the first rows are published here.
    publish();
}

void FilterTablePresenter::publish() {
    const bool isBypassed = soundStatus().isEqualizerInactive() || soundCurve().isAuditioningBypass();
    std::vector<FilterTableRow> rows;
    // The size before each push serves as the key, so keys run 0, 1, 2 by position, and removing a
    // band shifts those after it.
    for (const EqualizerBand& band : soundCurve().bands())
        rows.push_back(filterTableRow(static_cast<int>(rows.size()), band, isBypassed));
    rows_.setRows(rows);
}

}  // namespace lq
