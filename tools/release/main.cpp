// sign-release: makes the key pair that signs releases, and the signed feed of a release. See docs/releasing.md.
//
//     sign-release keys <secret-key-file>
//     sign-release sign <secret-key-file> <version> <build> <archive> <archive-address> [<notes-file>]

#include "Platform/Storage/Base64.h"
#include "Platform/Storage/Files.h"
#include "ReleaseSigning.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <string>

namespace {

// Status 2 marks a wrong call, as distinct from 1 for a command that failed.
int usage() {
    std::cerr << "usage: sign-release keys <secret-key-file>\n"
                 "       sign-release sign <secret-key-file> <version> <build> <archive> <archive-address> "
                 "[<notes-file>]\n";
    return 2;
}

int makeKeys(const char* secretFile) {
    const auto keys = lq::makeReleaseKeys();
    // Only its owner may read the secret key, and an existing one is never overwritten.
    const int descriptor = ::open(secretFile, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    // O_EXCL makes the call fail when the name is taken, even by a link that points nowhere.
    if (descriptor < 0) {
        std::perror(secretFile);
        return 1;
    }
    const std::string text = lq::encodeBase64(keys.secretKey) + "\n";
    const bool isWritten = ::write(descriptor, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    // close() comes first in the condition so that the descriptor is released even after a failed
    // write. It can also report a write error that appears late. A partial write counts as a
    // failure.
    if (::close(descriptor) != 0 || !isWritten) {
        std::perror(secretFile);
        return 1;
    }
    // The public key is printed last, so it is shown only once its secret key has been stored.
    std::cout << lq::encodeBase64(keys.publicKey) << "\n";
    return 0;
}

// Here arguments[0] is the secret key's file and arguments[4] the address. The function relies on
// main for a count of 5, or 6 with notes.
int sign(char** arguments, int count) {
    std::string secretText = lq::readFile(arguments[0], 4096);
    // makeKeys ends the file with a newline, and an editor may leave "\r\n"; neither belongs to
    // the base64 text.
    while (!secretText.empty() && (secretText.back() == '\n' || secretText.back() == '\r'))
        secretText.pop_back();
    const auto secretKey = lq::decodeBase64(secretText);
    if (!secretKey) {
        std::cerr << arguments[0] << ": not a key in base64\n";
        return 1;
    }
    lq::ReleaseToSign release{arguments[1], arguments[2], arguments[3], arguments[4], {}};
    if (count > 5)
        release.notes = lq::readFile(arguments[5], 1 << 16);
    // signedFeed throws before anything is printed, so a refused release leaves stdout empty. The
    // feed brings its own final newline.
    std::cout << lq::signedFeed(release, *secretKey);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        // Without arguments the command is empty, matches neither name and leads to the usage
        // text.
        const std::string command = argc > 1 ? argv[1] : "";
        if (command == "keys" && argc == 3)
            return makeKeys(argv[2]);
        // Skipping the program's name and the command turns 7 or 8 arguments into the 5 or 6 that
        // sign expects.
        if (command == "sign" && (argc == 7 || argc == 8))
            return sign(argv + 2, argc - 2);
        return usage();
    } catch (const std::exception& error) {
        // Errors go to stderr, so they never mix with a feed redirected to a file.
        std::cerr << "sign-release: " << error.what() << "\n";
        return 1;
    }
}
