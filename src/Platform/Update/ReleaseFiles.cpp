/*
 * Fills the table of function pointers with the real digest, signature check and unpacking
 * functions.
 */
#include "Platform/Update/ReleaseFiles.h"

#include "Platform/Update/ReleaseArchive.h"
#include "Platform/Update/ReleaseSignature.h"

namespace lq {

const ReleaseFiles releaseFiles{
    .sha256OfFile = sha256OfFile,
    .isSignedBy = isSignedBy,
    .unpack = unpackReleaseArchive,
};

}  // namespace lq
