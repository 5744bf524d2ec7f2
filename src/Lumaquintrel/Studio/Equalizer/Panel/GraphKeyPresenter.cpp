/*
 * Turns one shared table of key entries into values QML can read: a list of maps for the card, a
 * line of text for a screen reader, and the drawing properties of a swatch. The list and the text
 * walk the same table, so they agree in content and order.
 */
#include "Lumaquintrel/Studio/Equalizer/Panel/GraphKeyPresenter.h"

#include "AppState/Rules/Settings/SpectrumWords.h"
#include "Lumaquintrel/Studio/Shell/Shared/StudioKeySwatch.h"

#include <QVariantMap>

namespace lq {

QVariantList GraphKeyPresenter::entries() {
    QVariantList entries;
    for (const auto& entry : SpectrumWords::keyEntries) {
        // The kind travels as a plain int that `swatch` casts back, so `swatch` expects a number
        // handed out here.
        entries.append(QVariantMap{
            {"kind", static_cast<int>(entry.kind)}, {"title", toQt(entry.title)}, {"meaning", toQt(entry.meaning)}});
    }
    return entries;
}

QVariantMap GraphKeyPresenter::swatch(int kind, const QColor& accent, bool isBypassed) {
    const StudioKeySwatch drawn =
        StudioKeySwatch::forEntry(static_cast<SpectrumWords::KeyEntry::Kind>(kind), accent, isBypassed);
    QVariantMap properties{{"color", drawn.color}};
    if (const auto* curve = std::get_if<StudioKeySwatch::Curve>(&drawn.style)) {
        properties.insert(QVariantMap{{"isVeil", false}, {"highlight", curve->highlight}});
    } else {
        const auto& veil = std::get<StudioKeySwatch::Veil>(drawn.style);
        properties.insert(QVariantMap{{"isVeil", true}, {"edgeColor", veil.edge}, {"edgeWidth", veil.edgeWidth}});
    }
    return properties;
}

QString GraphKeyPresenter::keyHint() {
    QStringList pieces;
    for (const auto& entry : SpectrumWords::keyEntries)
        pieces.append(toQt(entry.title) + ": " + toQt(entry.meaning));
    return pieces.join(' ');
}

}  // namespace lq
