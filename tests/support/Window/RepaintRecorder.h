#pragma once

#include <QRegion>
#include <QtGlobal>

#include <vector>

namespace lq {

/// What the software renderer paints again in each frame, in window pixels, for as long as it lives. A frame in which
/// nothing changed paints an empty region. Main thread; one at a time.
class RepaintRecorder {
public:
    RepaintRecorder();
    RepaintRecorder(const RepaintRecorder&) = delete;
    RepaintRecorder& operator=(const RepaintRecorder&) = delete;
    ~RepaintRecorder();

    /// Forgets what was recorded.
    void clear() {
        frames_.clear();
        pointerLooks_ = 0;
    }

    [[nodiscard]] const std::vector<QRegion>& frames() const { return frames_; }
    /// The frames that painted anything.
    [[nodiscard]] std::vector<QRegion> paintedFrames() const;
    /// All that they painted.
    [[nodiscard]] QRegion painted() const;
    /// How many frames looked again at what lies under a resting pointer, as a window does for a frame in which an
    /// item changed, in case something moved there.
    [[nodiscard]] int pointerLooks() const { return pointerLooks_; }

    /// The region that one line of the renderer's log names. Public for its own test.
    [[nodiscard]] static QRegion regionIn(const QString& line);

private:
    static void take(QtMsgType type, const QMessageLogContext& context, const QString& message);

    std::vector<QRegion> frames_;
    int pointerLooks_ = 0;
    QtMessageHandler previous_;
};

}  // namespace lq
