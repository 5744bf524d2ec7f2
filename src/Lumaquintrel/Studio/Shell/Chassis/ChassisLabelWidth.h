#pragma once

#include <QString>

namespace lq {

/// The width of one of the chassis's small headings, in whole points. Main thread.
[[nodiscard]] double chassisLabelWidth(const QString& text);

}  // namespace lq
