/*
 * Signs a small archive with a fresh key pair, reads the feed back through the updater's own
 * reader and checks the signature against a message spelled out by hand. It then spoils one field
 * at a time and expects signing to throw.
 */
#include "Platform/Update/ReleaseFeed.h"
#include "Platform/Update/ReleaseSignature.h"
#include "ReleaseSigning.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace lq {
namespace {

TEST(ReleaseSigning, SignsAFeedThatTheUpdaterAcceptsAndRefusesOneItWouldNot) {
    const auto keys = makeReleaseKeys();
    const TemporaryFolder folder;
    // This text is 19 bytes long, which is the length the offer must report below.
    const auto archive = folder.write("Lumaquintrel-1.1.0.tar.gz", "the archive's bytes");
    ReleaseToSign release{"1.1.0", "101", archive, "https://example.invalid/Lumaquintrel-1.1.0.tar.gz", "Better."};

    const auto read = readReleaseFeed(signedFeed(release, keys.secretKey));
    ASSERT_TRUE(std::holds_alternative<ReleaseOffer>(read));
    const auto& offer = std::get<ReleaseOffer>(read);
    EXPECT_EQ(offer.build, 101);
    EXPECT_EQ(offer.archiveLength, 19U);
    EXPECT_EQ(offer.notes, "Better.");
    // The message of docs/releasing.md, with the SHA-256 of "the archive's bytes" by sha256sum.
    EXPECT_TRUE(isSignedBy(keys.publicKey, offer.signature,
                           "lumaquintrel-update\n1.1.0\n101\n"
                           "82117bda95f44552198ae4019671a1a940024a1febb87dac519e13b8ef47178d\n"));

    // Each case starts from a copy of the accepted release, so only the changed field can cause
    // the refusal: a build of seven digits, or an address with http instead of https.
    for (const auto& [field, value] :
         {std::pair{"build", "1234567"}, std::pair{"address", "http://example.invalid/a"}}) {
        SCOPED_TRACE(field);
        auto refused = release;
        (std::string_view(field) == "build" ? refused.build : refused.address) = value;
        EXPECT_THROW((void)signedFeed(refused, keys.secretKey), std::invalid_argument);
    }
}

}  // namespace
}  // namespace lq
