#pragma once

#include <QQmlEngine>

namespace lq {

/// A QML engine that finds the application's modules. Make it before the first window.
class StudioEngine : public QQmlEngine {
public:
    explicit StudioEngine(QObject* parent = nullptr);
};

}  // namespace lq
