#pragma once

#include <QApplication>

#include <memory>

namespace lq {

/// Qt's application object, named as the desktop knows us, and living on when its last window closes. Where there is no
/// display it draws to nowhere, so that the sound still works. The arguments must outlive it.
[[nodiscard]] std::unique_ptr<QApplication> makeDesktopApplication(int& argumentCount, char** arguments);

}  // namespace lq
