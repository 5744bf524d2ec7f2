/*
 * Runs one GET to its end on the calling thread and folds whatever happened into a single
 * `FetchResult`. The reply's signals and a timer are handled inside a local event loop, and they
 * share the result, the file and `endedBy`. The first handler that finds a reason to stop records
 * it through `end`, and that reason outranks the error the reply then reports.
 */
#include "Platform/Update/Qt/QtUpdateTransport.h"

#include "Platform/Update/ReleaseFeed.h"

#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

#include <chrono>

namespace lq {

FetchResult QtUpdateTransport::fetch(const FetchRequest& request) {
    using Outcome = FetchResult::Outcome;
    FetchResult result;
    std::optional<Outcome> endedBy;

    QFile file;
    if (request.into) {
        file.setFileName(QString::fromStdString(request.into->string()));
        // `NewOnly` makes the open fail where a file already exists, so nothing is overwritten.
        // This comes before any network traffic.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            result.outcome = Outcome::notStored;
            result.reason = file.errorString().toStdString();
            return result;
        }
    }

    QNetworkAccessManager network;
    QNetworkRequest get(QUrl(QString::fromStdString(request.address), QUrl::StrictMode));
    // With this policy Qt holds each redirect until `redirectAllowed` is emitted, which the
    // handler below does only after its check.
    get.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    get.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    get.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    get.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Lumaquintrel"));
    get.setTransferTimeout(
        static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(request.stallTimeout).count()));

    QNetworkReply* reply = network.get(get);
    QEventLoop loop;
    const auto end = [&](Outcome outcome, std::string reason) {
        // The first reason wins. `endedBy` is set before `abort`, which emits `finished` and so
        // quits the loop.
        if (endedBy)
            return;
        endedBy = outcome;
        result.reason = std::move(reason);
        reply->abort();
    };

    // Moves along with each hop, so that a redirect is judged against the address that sent it and
    // not the first one.
    std::string current = request.address;
    QObject::connect(reply, &QNetworkReply::redirected, reply, [&](const QUrl& target) {
        std::string next = target.toString(QUrl::FullyEncoded).toStdString();
        if (isAllowedRedirect(current, next)) {
            current = std::move(next);
            Q_EMIT reply->redirectAllowed();
        } else {
            end(Outcome::networkFailed, "a redirect to an address that is not allowed");
        }
    });
    const auto take = [&] {
        const QByteArray bytes = reply->readAll();
        result.received += static_cast<std::uint64_t>(bytes.size());
        // Checked before the bytes are stored, so the block that crosses the limit is dropped; a
        // body of exactly the maximum passes.
        if (result.received > request.maximumByteCount)
            return end(Outcome::tooLarge, "the body is longer than it may be");
        if (request.into) {
            if (file.write(bytes) != bytes.size())
                return end(Outcome::notStored, file.errorString().toStdString());
        } else {
            result.body.append(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        }
    };
    QObject::connect(reply, &QNetworkReply::readyRead, reply, take);
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [&](qint64 received, qint64 total) {
        // Qt gives a total of -1 when the length is unknown; the callback gets 0 instead.
        if (request.progress)
            request.progress(static_cast<std::uint64_t>(received), total > 0 ? static_cast<std::uint64_t>(total) : 0);
    });
    // The flag is set on the main thread, and nothing else would wake this loop while the server is silent.
    QTimer cancelWatch;
    QObject::connect(&cancelWatch, &QTimer::timeout, reply, [&] {
        if (*request.isCancelled)
            end(Outcome::cancelled, "cancelled");
    });
    cancelWatch.start(50);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // If the reply had already finished, `quit` would never come and the loop would not return.
    if (!reply->isFinished())
        loop.exec();
    cancelWatch.stop();
    // Fetches what is still buffered after the last `readyRead`; this may itself end in `tooLarge`
    // or `notStored`.
    if (!endedBy)
        take();

    // Catches a cancellation since the timer's last tick, even if the download is complete.
    if (!endedBy && *request.isCancelled)
        endedBy = Outcome::cancelled;
    result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (endedBy) {
        result.outcome = *endedBy;
    } else if (reply->error() == QNetworkReply::OperationCanceledError ||
               reply->error() == QNetworkReply::TimeoutError) {
        // Our own aborts have set `endedBy`, so a cancelled reply that gets here was ended by the
        // transfer timeout.
        result.outcome = Outcome::stalled;
        result.reason = reply->errorString().toStdString();
    } else if (reply->error() == QNetworkReply::NoError || result.status != 0) {
        // Once a status has arrived, the status and the bytes received tell more than the error: a body that was cut
        // short is caught by its length.
        result.outcome = Outcome::received;
    } else {
        result.outcome = Outcome::networkFailed;
        result.networkCode = static_cast<int>(reply->error());
        result.reason = reply->errorString().toStdString();
    }
    // Buffered writes may fail only now. An earlier failure keeps its own outcome.
    if (request.into && !file.flush() && result.outcome == Outcome::received) {
        result.outcome = Outcome::notStored;
        result.reason = file.errorString().toStdString();
    }
    reply->deleteLater();
    return result;
}

}  // namespace lq
