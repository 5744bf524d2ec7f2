#pragma once

#include <QApplication>

#include <memory>

namespace lq {

/// Qt's application object, named as the desktop knows us, and living on when its last window closes. Where there is no
/// display it draws to nowhere, so that the sound still works. The arguments must outlive it.
[[nodiscard]] std::unique_ptr<QApplication> makeDesktopApplication(int& argumentCount, char** arguments);

/// Leaves one of the toolkit's shared threads to paint the bands of a large image, as the application above does.
void limitPaintingThreads();

}  // namespace lq
