/*
 * Learns what was painted by listening to Qt's own debug log. While a recorder lives, it is the
 * process's message handler: renderer lines become regions in `frames_`, hover lines raise a
 * counter, and other messages go on to the handler that was there before.
 */
#include "support/Window/RepaintRecorder.h"

#include <QLoggingCategory>
#include <QRegularExpression>

#include <cstring>

namespace lq {
namespace {

/// The renderer says, after each frame, which region it painted.
constexpr auto category = "qt.scenegraph.softwarecontext.renderer";
/// The window's pointer delivery tells of each look under the pointer that a frame brings.
constexpr auto hoverCategory = "qt.quick.hover.trace";

// Qt's message handler is a plain function without a context argument, so `take` reaches the
// recorder through this pointer.
RepaintRecorder* current = nullptr;

}  // namespace

RepaintRecorder::RepaintRecorder() {
    Q_ASSERT(current == nullptr);
    current = this;
    previous_ = qInstallMessageHandler(take);
    QLoggingCategory::setFilterRules(QString{category} + ".debug=true\n" + hoverCategory + ".debug=true");
}

RepaintRecorder::~RepaintRecorder() {
    // The categories fall silent before the handler goes, and `current` is cleared last, because
    // `take` uses it without a check.
    QLoggingCategory::setFilterRules({});
    qInstallMessageHandler(previous_);
    current = nullptr;
}

void RepaintRecorder::take(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (context.category != nullptr && std::strcmp(context.category, category) == 0) {
        if (message.startsWith("render "))
            current->frames_.push_back(regionIn(message));
        // Lines of this category end here, whether or not they named a region, and do not reach
        // the previous handler.
        return;
    }
    if (context.category != nullptr && std::strcmp(context.category, hoverCategory) == 0) {
        if (message.contains("delivering frame-sync hover"))
            ++current->pointerLooks_;
        return;
    }
    if (current->previous_ != nullptr)
        current->previous_(type, context, message);
}

QRegion RepaintRecorder::regionIn(const QString& line) {
    // "QRegion(x,y wxh)" for one rectangle; for several, their bounds and then "- [(x,y wxh), ...]".
    const qsizetype list = line.indexOf(" - [");
    static const QRegularExpression rectangle{R"((-?\d+),(-?\d+) (\d+)x(\d+))"};
    // Two squares may read "QRegion(0,0 30x10) - [(0,0 10x10), (20,0 10x10)]". Matching starts at
    // the list, so the bounds are passed over and the gap from 10 to 20 stays out of the region.
    // Without a list only the first match counts. A line without a rectangle gives an empty
    // region.
    QRegion region;
    for (const QRegularExpressionMatch& match : rectangle.globalMatch(line, list < 0 ? 0 : list)) {
        region += QRect{match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt(),
                        match.captured(4).toInt()};
        if (list < 0)
            break;
    }
    return region;
}

std::vector<QRegion> RepaintRecorder::paintedFrames() const {
    std::vector<QRegion> painted;
    for (const QRegion& frame : frames_) {
        if (!frame.isEmpty())
            painted.push_back(frame);
    }
    return painted;
}

QRegion RepaintRecorder::painted() const {
    QRegion all;
    for (const QRegion& frame : frames_)
        all += frame;
    return all;
}

}  // namespace lq
