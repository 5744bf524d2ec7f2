// The network module's entry: the updater's HTTPS, and with it Qt Network; and the unpacking and checking of a release,
// and with them libarchive and libsodium.

#include "Lumaquintrel/Windows/WindowFactories.h"
#include "Platform/Update/Qt/QtUpdateTransport.h"

namespace lq {
namespace {

std::shared_ptr<UpdateTransport> makeTransport() {
    return std::make_shared<QtUpdateTransport>();
}

}  // namespace
}  // namespace lq

extern "C" [[gnu::visibility("default")]] const lq::NetworkFactories lumaquintrelNetworkFactories{
    .makeTransport = lq::makeTransport,
    .releaseFiles = &lq::releaseFiles,
};
