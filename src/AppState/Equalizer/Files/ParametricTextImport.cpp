/*
 * Reads a whole text file of parametric filters into bands and a preamp, and derives a preset name
 * from the file's name. The bytes are decoded, split into lines and handed one by one to
 * ParametricTextLine, which classifies and reads them; this code keeps what spans several lines,
 * such as the running line number, the single preamp and the filter count.
 */
#include "AppState/Equalizer/Files/ParametricTextImport.h"

#include "AppState/Equalizer/Files/ParametricTextLine.h"
#include "Platform/Text/Encoding.h"
#include "Platform/Text/Folding.h"
#include "Platform/Text/OutsideName.h"
#include "Platform/Text/Strings.h"

#include <utility>

namespace lq::ParametricTextImport {
namespace {

using Error = ParametricTextImportError;

// At most one ending goes, the first that fits. " EQ" stands last, since it would otherwise turn
// "X Parametric EQ" into "X Parametric".
std::string_view withoutFormatName(std::string_view name) {
    for (const std::string_view ending :
         {" ParametricEQ", " Parametric EQ", " ParamEQ", " FixedBandEQ", " Filter Settings", " EQ"}) {
        if (endsWithIgnoringCase(name, ending))
            return name.substr(0, name.size() - ending.size());
    }
    return name;
}

}  // namespace

Parsed parse(std::string_view bytes) {
    const std::optional<std::string> text = decodeText(bytes);
    if (!text)
        throw Error::notText();

    Parsed parsed;
    bool hasPreamp = false;
    std::size_t number = 0;
    for (const std::string_view lineText : splitLines(*text)) {
        const ParametricTextLine line{++number, lineText};
        switch (line.kind()) {
        case ParametricTextLine::Kind::graphicEQ: throw Error::graphicEQNotSupported();
        case ParametricTextLine::Kind::channel:
            if (!line.selectsAllChannels())
                throw Error::channelUnsupported(number);
            break;
        case ParametricTextLine::Kind::preamp:
            // exchange gives the earlier value, so the first preamp passes and the second throws.
            if (std::exchange(hasPreamp, true))
                throw Error::duplicatePreamp(number);
            parsed.preampDb = line.preampDb();
            break;
        case ParametricTextLine::Kind::filter:
            // No band means that the filter is switched off or of type None; it is counted and
            // takes up no section.
            if (const std::optional<EqualizerBand> filter = line.filter())
                parsed.filters.push_back(*filter);
            else
                ++parsed.disabledFilterCount;
            break;
        case ParametricTextLine::Kind::other: break;
        }
    }

    // A file whose filters are all switched off ends here too.
    if (parsed.filters.empty())
        throw Error::noFilters();
    // Tested after the loop, so the message can give the full count, and a faulty line is reported
    // before it.
    if (parsed.filters.size() > maximumFilterCount)
        throw Error::tooManyFilters(parsed.filters.size());
    return parsed;
}

std::string presetName(std::string_view fileName) {
    // Without a dot rfind gives npos and the whole name is kept; "a.b.txt" gives "a.b".
    const std::string_view stem = fileName.substr(0, fileName.rfind('.'));
    const std::string name = trimmed(cleanedName(withoutFormatName(stem)));
    return name.empty() || name.starts_with('.') ? "Imported Correction" : name;
}

}  // namespace lq::ParametricTextImport
