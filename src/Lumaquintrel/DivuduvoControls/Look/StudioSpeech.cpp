/*
 * Joins separate phrases into one string for speech, and supplies the short state words that go
 * into it; the QML entry point converts its list and leaves the joining to `spokenSentences`.
 */
#include "Lumaquintrel/DivuduvoControls/Look/StudioSpeech.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace lq {

namespace {

bool endsSentence(std::string_view part) {
    return part.ends_with('.') || part.ends_with('?') || part.ends_with('!') || part.ends_with("…");
}

}  // namespace

std::string spokenSentences(std::span<const std::string_view> parts) {
    std::string spoken;
    for (const std::string_view part : parts) {
        if (part.empty())
            continue;
        // Looks at the text so far, not at the next part: "Ready?" and "Go" give "Ready? Go",
        // while "On" and "Go" give "On. Go".
        if (!spoken.empty())
            spoken += endsSentence(spoken) ? " " : ". ";
        spoken += part;
    }
    return spoken;
}

QString StudioSpeech::sentences(const QStringList& parts) {
    std::vector<std::string> texts;
    texts.reserve(static_cast<std::size_t>(parts.size()));
    std::ranges::transform(parts, std::back_inserter(texts), &QString::toStdString);
    // The views point into `texts`, which must stay unchanged until the call below returns.
    const std::vector<std::string_view> views(texts.begin(), texts.end());
    return QString::fromStdString(spokenSentences(views));
}

QString StudioSpeech::onOff(bool isOn) {
    return isOn ? QStringLiteral("On") : QStringLiteral("Off");
}

QString StudioSpeech::selection(bool isSelected) {
    return isSelected ? QStringLiteral("Selected") : QString{};
}

}  // namespace lq
