#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class QRawFont;

namespace lq {

/// An OpenType file that holds `face` under another family name, with its tabular figures always on; nothing when the
/// face has none. Qt has no way to ask for an OpenType feature before 6.7, so the font itself has to ask.
[[nodiscard]] std::optional<QByteArray> withTabularFigures(const QRawFont& face, const QString& family);

}  // namespace lq
