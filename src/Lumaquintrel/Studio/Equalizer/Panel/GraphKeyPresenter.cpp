#include "Lumaquintrel/Studio/Equalizer/Panel/GraphKeyPresenter.h"

#include "AppState/Rules/Settings/SpectrumWords.h"

#include <QVariantMap>

namespace lq {

QVariantList GraphKeyPresenter::entries() {
    QVariantList entries;
    for (const auto& entry : SpectrumWords::keyEntries) {
        entries.append(QVariantMap{
            {"kind", static_cast<int>(entry.kind)}, {"title", toQt(entry.title)}, {"meaning", toQt(entry.meaning)}});
    }
    return entries;
}

QString GraphKeyPresenter::keyHint() {
    QStringList pieces;
    for (const auto& entry : SpectrumWords::keyEntries)
        pieces.append(toQt(entry.title) + ": " + toQt(entry.meaning));
    return pieces.join(' ');
}

}  // namespace lq
