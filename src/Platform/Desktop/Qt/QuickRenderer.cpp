#include "Platform/Desktop/Qt/QuickRenderer.h"

#include "Platform/Runtime/Log.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QProcess>
#include <QQuickWindow>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace lq::QuickRenderer {
namespace {

constexpr std::string_view describeArgument = "--describe-opengl";
/// Seen here at about 100 ms; a helper that takes far longer has met a driver that is no use to the window either.
constexpr int patienceMilliseconds = 3000;

constexpr Logger log{"desktop"};

struct Choice {
    GraphicsFacts facts;
    std::unique_ptr<QProcess> helper;
    bool isApplied = false;
};

Choice& choice() {
    static Choice instance{.facts = {.quickBackend = qEnvironmentVariable("QT_QUICK_BACKEND").toStdString(),
                                     .rhiBackend = qEnvironmentVariable("QSG_RHI_BACKEND").toStdString()}};
    return instance;
}

bool hasQuickWindow() {
    const QWindowList windows = QGuiApplication::allWindows();
    return std::ranges::any_of(windows,
                               [](const QWindow* window) { return qobject_cast<const QQuickWindow*>(window); });
}

/// With the helper's answer, or without one.
void apply() {
    Choice& chosen = choice();
    if (std::exchange(chosen.isApplied, true))
        return;
    if (chosen.helper) {
        const bool isAnswered = chosen.helper->exitStatus() == QProcess::NormalExit && chosen.helper->exitCode() == 0;
        const QString renderer = QString::fromUtf8(chosen.helper->readAllStandardOutput()).trimmed();
        if (isAnswered && !renderer.isEmpty())
            chosen.facts.openGLRenderer = renderer.toStdString();
        chosen.helper.release()->deleteLater();
    }
    if (hasQuickWindow()) {
        log.error("renderer: chosen after a window was made, which keeps Qt's default");
        return;
    }
    if (chooseSceneGraph(chosen.facts) == SceneGraph::software)
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    log.info("{}", rendererReportLine(chosen.facts));
}

}  // namespace

void beginChoosing(const std::filesystem::path& executable) {
    Choice& chosen = choice();
    if (chosen.helper || chosen.isApplied)
        return;
    if (chosen.facts.isChosenByUser()) {
        chosen.isApplied = true;
        log.info("{}", rendererReportLine(chosen.facts));
        return;
    }
    chosen.helper = std::make_unique<QProcess>();
    chosen.helper->setProcessChannelMode(QProcess::SeparateChannels);
    chosen.helper->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(chosen.helper.get(), &QProcess::finished, [] { apply(); });
    QObject::connect(chosen.helper.get(), &QProcess::errorOccurred, [](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            apply();
    });
    chosen.helper->start(QString::fromStdString(executable.native()),
                         {QString::fromUtf8(describeArgument.data(), std::ssize(describeArgument))});
}

void settle() {
    Choice& chosen = choice();
    if (chosen.isApplied || !chosen.helper)
        return;
    if (!chosen.helper->waitForFinished(patienceMilliseconds)) {
        log.notice("renderer: OpenGL did not answer within {} ms", patienceMilliseconds);
        chosen.helper->kill();
        chosen.helper->waitForFinished();
    }
    apply();
}

std::string reportLine() {
    return rendererReportLine(choice().facts);
}

bool isDescriptionRequested(std::span<const std::string> arguments) {
    return arguments.size() == 2 && arguments[1] == describeArgument;
}

int describeOpenGL(int& argumentCount, char** arguments) {
    const QGuiApplication application(argumentCount, arguments);
    QOpenGLContext context;
    QOffscreenSurface surface;
    surface.create();
    if (!context.create() || !context.makeCurrent(&surface))
        return 1;
    const auto* renderer = reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER));
    if (!renderer)
        return 1;
    std::printf("%s\n", renderer);
    context.doneCurrent();
    return 0;
}

}  // namespace lq::QuickRenderer
