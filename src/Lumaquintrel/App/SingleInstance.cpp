#include "Lumaquintrel/App/SingleInstance.h"

#include "Platform/Desktop/Qt/WatchDescriptor.h"
#include "Platform/Runtime/ApplicationIdentity.h"
#include "Platform/Runtime/Log.h"
#include "Platform/Runtime/Scheduler.h"
#include "Platform/Storage/Files.h"

namespace lq {
namespace {

constexpr Logger log{"app"};

constexpr Duration patienceWithOtherCopy = 2s;
constexpr Duration retryInterval = 20ms;

}  // namespace

std::optional<SingleInstance> SingleInstance::claim(Scheduler& scheduler) {
    const auto lockFile = SingleInstanceLock::lockFileURL(applicationIdentifier);
    const auto channelFile = lockFile.parent_path() / "instance.reopen";
    // Earlier versions left the folder open to everyone.
    makeFolderPrivate(lockFile.parent_path());

    // A copy that holds the lock but does not listen is either starting or quitting, so both are tried again.
    for (const Instant start = scheduler.now(); scheduler.now() - start < patienceWithOtherCopy;) {
        SingleInstanceLock::Outcome outcome = SingleInstanceLock::acquire(lockFile, ::getpid());
        if (auto* lock = std::get_if<SingleInstanceLock>(&outcome)) {
            SingleInstance instance;
            instance.lock_ = std::move(*lock);
            instance.channel_ = ReopenChannel::listen(channelFile);
            return instance;
        }
        if (const auto* unavailable = std::get_if<SingleInstanceLock::Unavailable>(&outcome)) {
            // A copy that runs may still listen, and what the lock cannot tell the server's nodes tell later.
            if (ReopenChannel::request(channelFile)) {
                log.info("launch: already running, and asked to come forward");
                return std::nullopt;
            }
            log.error("launch: running without the instance lock: {}", unavailable->reason);
            SingleInstance instance;
            instance.channel_ = ReopenChannel::listen(channelFile);
            return instance;
        }
        if (ReopenChannel::request(channelFile)) {
            log.info("launch: already running, and asked to come forward");
            return std::nullopt;
        }
        scheduler.blockFor(retryInterval);
    }
    log.notice("launch: already running, but it does not answer");
    return std::nullopt;
}

Subscription SingleInstance::onLaterLaunch(std::function<void()> call) {
    if (!channel_)
        return {};
    return watchDescriptor(channel_->descriptor(), [this, call = std::move(call)] {
        channel_->takeRequests();
        call();
    });
}

}  // namespace lq
