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

/// Only a pipe in a folder that no other user may enter or own is asked: anyone else's would stop this launch.
bool askToComeForward(const std::filesystem::path& channelFile) {
    if (SingleInstanceLock::refusalOfFolder(channelFile.parent_path()) || !ReopenChannel::request(channelFile))
        return false;
    log.info("launch: already running, and asked to come forward");
    return true;
}

}  // namespace

std::optional<SingleInstance> SingleInstance::claim(Scheduler& scheduler) {
    const auto lockFile = SingleInstanceLock::lockFileURL(applicationIdentifier);
    const auto channelFile = lockFile.parent_path() / "instance.reopen";
    // Earlier versions left the folder open to everyone.
    makeFolderPrivate(lockFile.parent_path());

    // A copy that holds the lock but does not listen is either starting or quitting, so both are tried again.
    for (const Instant start = scheduler.now(); scheduler.now() - start < patienceWithOtherCopy;) {
        SingleInstanceLock::Outcome outcome = SingleInstanceLock::acquire(lockFile, ::getpid());
        if (std::holds_alternative<SingleInstanceLock::HeldElsewhere>(outcome)) {
            if (askToComeForward(channelFile))
                return std::nullopt;
            scheduler.blockFor(retryInterval);
            continue;
        }
        // Also with the lock: a copy that runs without it (where it was a folder, or the disk was full) lets this one
        // take it, and listens all the same.
        if (askToComeForward(channelFile))
            return std::nullopt;
        SingleInstance instance;
        if (auto* lock = std::get_if<SingleInstanceLock>(&outcome))
            instance.lock_ = std::move(*lock);
        else
            log.error("launch: running without the instance lock: {}",
                      std::get<SingleInstanceLock::Unavailable>(outcome).reason);
        // What the lock cannot tell, the server's nodes tell later.
        if (!SingleInstanceLock::refusalOfFolder(channelFile.parent_path())) {
            instance.channel_ = ReopenChannel::listen(channelFile);
            // One that started at the same moment listens already.
            if (!instance.channel_ && askToComeForward(channelFile))
                return std::nullopt;
        }
        return instance;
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
