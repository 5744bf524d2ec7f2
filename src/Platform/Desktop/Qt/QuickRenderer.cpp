#include "Platform/Desktop/Qt/QuickRenderer.h"

#include "Platform/Runtime/Log.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QProcess>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <optional>
#include <utility>

namespace lq::QuickRenderer {
namespace {

constexpr std::string_view describeArgument = "--describe-opengl";
/// Seen here at about 100 ms; a helper that takes far longer has met a driver that is no use to the window either.
constexpr int patienceMilliseconds = 3000;
/// How long a helper that no window waits for may take before it is ended, lest one that hangs on its driver stay for
/// as long as the Studio is never opened. More than a window's patience, for a start at login on a busy machine.
constexpr int lifetimeMilliseconds = 10'000;

constexpr Logger log{"desktop"};

struct Choice {
    GraphicsFacts facts;
    std::unique_ptr<QProcess> helper;
    /// Once the answer is in, or none is asked.
    std::optional<SceneGraph> sceneGraph;
};

Choice& choice() {
    static Choice instance{.facts = {.quickBackend = qEnvironmentVariable("QT_QUICK_BACKEND").toStdString(),
                                     .rhiBackend = qEnvironmentVariable("QSG_RHI_BACKEND").toStdString()}};
    return instance;
}

/// With the helper's answer, or without one.
void apply() {
    Choice& chosen = choice();
    if (chosen.sceneGraph)
        return;
    if (chosen.helper) {
        const bool isAnswered = chosen.helper->exitStatus() == QProcess::NormalExit && chosen.helper->exitCode() == 0;
        const QString renderer = QString::fromUtf8(chosen.helper->readAllStandardOutput()).trimmed();
        if (isAnswered && !renderer.isEmpty())
            chosen.facts.openGLRenderer = renderer.toStdString();
        chosen.helper.release()->deleteLater();
    }
    chosen.sceneGraph = chooseSceneGraph(chosen.facts);
    log.info("{}", rendererReportLine(chosen.facts));
}

/// Ends a helper that is still out: its end makes the choice, without its answer.
void endHelper() {
    if (const std::unique_ptr<QProcess>& helper = choice().helper) {
        helper->kill();
        helper->waitForFinished();
    }
    apply();
}

void giveUp(int waitedMilliseconds) {
    if (!choice().helper)
        return;
    log.notice("renderer: OpenGL did not answer within {} ms", waitedMilliseconds);
    choice().facts.isOpenGLSilent = true;
    endHelper();
}

}  // namespace

void beginChoosing(const std::filesystem::path& executable) {
    Choice& chosen = choice();
    if (chosen.helper || chosen.sceneGraph)
        return;
    if (chosen.facts.isChosenByUser()) {
        chosen.sceneGraph = SceneGraph::usersOwn;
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
    QTimer::singleShot(lifetimeMilliseconds, chosen.helper.get(), [] { giveUp(lifetimeMilliseconds); });
    // A program that quits before the answer takes its helper with it.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, chosen.helper.get(), [] { endHelper(); });
    chosen.helper->start(QString::fromStdString(executable.native()),
                         {QString::fromUtf8(describeArgument.data(), std::ssize(describeArgument))});
}

SceneGraph settle() {
    Choice& chosen = choice();
    if (!chosen.helper)
        return chosen.sceneGraph.value_or(SceneGraph::accelerated);
    if (!chosen.helper->waitForFinished(patienceMilliseconds))
        giveUp(patienceMilliseconds);
    apply();
    return *chosen.sceneGraph;
}

void noteGraphicsInUse(std::string name) {
    GraphicsFacts& facts = choice().facts;
    facts.graphicsInUse = std::move(name);
    // Otherwise what is in use is what was chosen, as the line logged then says.
    if (facts.isChosenByUser())
        log.info("{}", rendererReportLine(facts));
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
