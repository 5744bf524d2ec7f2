// A Qt Quick window and nothing else: a plain background of the size given, and a card of the Studio's output panel's
// size whose bar changes 60 times a second, drawn with the software scene graph. What any Qt Quick window that draws so
// little so often costs on this machine, for the benchmarks to set beside the Studio in the same moments.
//
//     BareQuickWindow WIDTH HEIGHT

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTimer>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

namespace {

constexpr double frameMilliseconds = 1000 / 60.0;

constexpr auto scene = R"(
import QtQuick

Rectangle {
    id: root

    property int level: 0

    color: "#1d1e20"

    Rectangle {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 20
        width: 104
        height: 44
        radius: 9
        color: "#101113"

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            x: 4
            width: 96
            height: 2 + root.level % 38
            color: "#4fb3ff"
        }
    }
}
)";

}  // namespace

int main(int argumentCount, char** arguments) {
    if (argumentCount != 3) {
        std::fputs("Usage: BareQuickWindow WIDTH HEIGHT\n", stderr);
        return 2;
    }
    const int width = std::stoi(arguments[1]);
    const int height = std::stoi(arguments[2]);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    const QGuiApplication application(argumentCount, arguments);

    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(scene, QUrl{});
    const std::unique_ptr<QQuickItem> root{qobject_cast<QQuickItem*>(component.create())};
    if (!root) {
        std::fputs(qPrintable(component.errorString()), stderr);
        return 1;
    }
    QQuickWindow window;
    window.setTitle("Bare Qt Quick window");
    window.resize(width, height);
    root->setParentItem(window.contentItem());
    root->setSize(window.size());
    window.show();

    // On the grid of sixtieths of a second from the start, as the Studio's output panel is drawn.
    QElapsedTimer clock;
    clock.start();
    QTimer frame;
    frame.setTimerType(Qt::PreciseTimer);
    frame.setSingleShot(true);
    int level = 0;
    QObject::connect(&frame, &QTimer::timeout, [&] {
        root->setProperty("level", ++level);
        const double now = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        const double next = (std::floor(now / frameMilliseconds) + 1) * frameMilliseconds;
        frame.start(static_cast<int>(std::ceil(next - now)));
    });
    frame.start(0);
    return QGuiApplication::exec();
}
