/*
 * Converts UTF-8 text to Qt's strings through overloads of one name, with the optional and list
 * forms handing each text to the overload for its type.
 */
#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lq {

[[nodiscard]] inline QString toQt(std::string_view text) {
    // The length is passed because a view need not end in a null character.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

/// No text is the empty one.
template <typename Text>
[[nodiscard]] QString toQt(const std::optional<Text>& text) {
    return text ? toQt(*text) : QString{};
}

[[nodiscard]] inline QStringList toQt(const std::vector<std::string>& texts) {
    QStringList list;
    for (const std::string& text : texts)
        list.append(toQt(text));
    return list;
}

}  // namespace lq
