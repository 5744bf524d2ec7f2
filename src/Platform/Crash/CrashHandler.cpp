#include "Platform/Crash/CrashHandler.h"

#include "Platform/Crash/CrashReportFile.h"
#include "Platform/Crash/InterruptedStack.h"
#include "Platform/Runtime/ApplicationIdentity.h"
#include "Platform/Runtime/FileDescriptor.h"
#include "Platform/Text/Json.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <atomic>
#include <charconv>
#include <climits>
#include <csignal>

namespace lq {
namespace {

constexpr std::array fatalSignals{SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT, SIGTRAP, SIGSYS};
constexpr std::size_t handlerStackBytes = std::size_t{128} * 1024;

/// Text that is put together without the heap. What does not fit is cut off.
class FixedText {
public:
    FixedText& operator<<(std::string_view text) {
        size_ += text.copy(bytes_.data() + size_, bytes_.size() - 1 - size_);
        return *this;
    }

    FixedText& operator<<(std::integral auto number) {
        std::array<char, 24> digits{};
        return *this << std::string_view{digits.data(), std::to_chars(digits.begin(), digits.end(), number).ptr};
    }

    [[nodiscard]] const char* terminated() const { return bytes_.data(); }
    [[nodiscard]] std::string_view view() const { return {bytes_.data(), size_}; }

private:
    std::array<char, PATH_MAX> bytes_{};
    std::size_t size_ = 0;
};

bool writeText(const FileDescriptor& file, std::string_view text) {
    return ::write(file.get(), text.data(), text.size()) == std::ssize(text);
}

/// Everything that needs the heap is made ready when it is constructed.
class CrashReportWriter {
public:
    CrashReportWriter(const std::filesystem::path& folder, const MainImage& image) : folder_(folder), image_(image) {
        for (std::filesystem::path above = folder; above.has_relative_path(); above = above.parent_path())
            foldersFromRoot_.insert(foldersFromRoot_.begin(), above);
        const Json header{{"bug_type", CrashReportFile::bugType},
                          {"bundleID", applicationIdentifier},
                          {"build_version", image.build}};
        const Json usedImage{
            {"name", applicationName}, {"arch", image.architecture}, {"uuid", image.uuid.value_or("")}};
        header_ = jsonText(header) + "\n";
        usedImage_ = jsonText(usedImage);
    }

    /// Safe in a signal handler.
    void write(int signal) const {
        const FileDescriptor file = createReport();
        // The header goes first: should the stack be too damaged to walk, the crash is on record all the same.
        if (!file || !writeText(file, header_))
            return;
        const InterruptedStack stack = InterruptedStack::capture(image_);
        FixedText body;
        body << R"({"signal":)" << signal << R"(,"usedImages":[)" << usedImage_
             << R"(],"threads":[{"triggered":true,"frames":[)";
        std::string_view separator;
        for (const std::uintptr_t offset : stack.offsets())
            body << std::exchange(separator, ",") << R"({"imageIndex":0,"imageOffset":)" << offset << "}";
        body << "]}]}\n";
        writeText(file, body.view());
    }

private:
    [[nodiscard]] FileDescriptor createReport() const {
        for (const std::filesystem::path& folder : foldersFromRoot_)
            ::mkdir(folder.c_str(), S_IRWXU);
        FixedText path;
        path << folder_.native() << "/" << CrashReportFile::namePrefix << std::time(nullptr) << "-" << ::getpid()
             << CrashReportFile::nameSuffix;
        return FileDescriptor{::open(path.terminated(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR)};
    }

    std::filesystem::path folder_;
    std::vector<std::filesystem::path> foldersFromRoot_;
    MainImage image_;
    std::string header_;
    std::string usedImage_;
};

/// Never destroyed: the process may still crash while it exits.
const CrashReportWriter* writer = nullptr;
pid_t installingProcess = 0;
std::atomic_flag isReporting;

void handleFatalSignal(int signal) {
    // A child between its fork and its exec is not the application.
    if (::getpid() == installingProcess) {
        // When two threads crash at once, the first one ends the process.
        while (isReporting.test_and_set())
            ::pause();
        writer->write(signal);
    }
    // It stays blocked until this handler returns, so a core dump shows the fault itself.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

}  // namespace

void installCrashHandler(const std::filesystem::path& folder, const MainImage& image) {
    writer = new CrashReportWriter(folder, image);
    installingProcess = ::getpid();
    InterruptedStack::prepare();

    static std::array<std::byte, handlerStackBytes> handlerStack;
    const stack_t stack{.ss_sp = handlerStack.data(), .ss_size = handlerStack.size()};
    ::sigaltstack(&stack, nullptr);

    struct sigaction action {};
    action.sa_handler = handleFatalSignal;
    action.sa_flags = SA_ONSTACK;
    // With these blocked, a fault inside the handler ends the process at once.
    ::sigemptyset(&action.sa_mask);
    for (const int signal : fatalSignals)
        ::sigaddset(&action.sa_mask, signal);
    for (const int signal : fatalSignals)
        ::sigaction(signal, &action, nullptr);
}

}  // namespace lq
