/*
 * Picks the colours and edge of each sample in the graph's key; only the curve's takes the accent.
 */
#include "Lumaquintrel/Studio/Shell/Shared/StudioKeySwatch.h"

#include "Lumaquintrel/DivuduvoControls/Look/StudioPalette.h"

namespace lq {

StudioKeySwatch StudioKeySwatch::forEntry(SpectrumWords::KeyEntry::Kind kind, const QColor& accent, bool isBypassed) {
    using Kind = SpectrumWords::KeyEntry::Kind;
    switch (kind) {
    case Kind::curve: return {accent, Curve{isBypassed ? QColor{Qt::transparent} : StudioPalette::curveHighlight}};
    case Kind::input: return {StudioPalette::graphKeyFill, Veil{StudioPalette::graphKeyStroke, 0.7}};
    case Kind::output: return {StudioPalette::graphKeyFillStrong, Veil{StudioPalette::graphKeyStrokeStrong, 1.1}};
    }
    // A kind outside the cases above is drawn as a curve with its highlight, bypassed or not.
    return {accent, Curve{StudioPalette::curveHighlight}};
}

}  // namespace lq
