#include "Lumaquintrel/DivuduvoControls/Look/StudioFont.h"

#include "Lumaquintrel/DivuduvoControls/Look/TabularFigures.h"

#include <QFontDatabase>
#include <QRawFont>
#include <QtMath>

#include <algorithm>
#include <map>

namespace lq {
namespace {

constexpr auto interfaceFamily = "Inter";

/// The family that holds one weight with tabular figures, made when first asked for.
QString tabularFamily(QFont::Weight weight) {
    static std::map<QFont::Weight, QString> families;
    const auto [entry, isNew] = families.try_emplace(weight, interfaceFamily);
    if (isNew) {
        const QRawFont face = QRawFont::fromFont(QFont{interfaceFamily, -1, weight});
        const QString family = QStringLiteral("Lumaquintrel Figures %1").arg(weight);
        // A stand-in for a missing Inter may lack the feature; most such fonts have digits of one width anyway.
        if (const auto file = withTabularFigures(face, family);
            file && QFontDatabase::addApplicationFontFromData(*file) >= 0)
            entry->second = family;
    }
    return entry->second;
}

}  // namespace

QFont StudioFont::font(double size, int weight, bool monospacedDigits, double tracking, bool isShaped) {
    const auto fontWeight = static_cast<QFont::Weight>(weight);
    QFont font{monospacedDigits ? tabularFamily(fontWeight) : interfaceFamily, -1, fontWeight};
    // Qt sets text in whole pixel sizes only. A half goes down, because Inter runs wide.
    font.setPixelSize(std::max(1, qCeil(size - 0.5)));
    // Without hinting, text is equally wide on every desktop and at every scale.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(isShaped ? QFont::NoSubpixelAntialias
                                   : QFont::StyleStrategy(QFont::NoSubpixelAntialias | QFont::PreferNoShaping));
    if (tracking != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, tracking);
    return font;
}

}  // namespace lq
