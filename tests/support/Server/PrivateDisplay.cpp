/*
 * Starts an X server and a window manager as child processes and works them through command-line
 * tools, xdotool for windows and input and ImageMagick's import for pixels. A tool call goes
 * through run(), which starts the program, runs the event loop until it has ended and returns what
 * it printed. The order in the constructor matters: the server first, then the display name read
 * from its output, then the window manager, which gets that name through clientOptions() and
 * addTo(). Waits go through waitFor(), which throws with the log's text when patience runs out.
 */
#include "support/Server/PrivateDisplay.h"

#include "support/Server/PrivateSoundServer.h"

#include <fmt/core.h>

#include <algorithm>
#include <csignal>
#include <sstream>

namespace lq {

using std::to_string;

PrivateDisplay::PrivateDisplay(EventLoop& loop, int width, int height) : loop_(loop), width_(width), height_(height) {
    // The server picks a free number, and prints it when it is ready.
    const std::filesystem::path numberFile = folder_.write("number", "");
    // Descriptor 1 is the standard output, which goes to numberFile. Without -noreset the server
    // would reset itself whenever its last client leaves.
    const std::vector<std::string> command{"Xvfb",     "-displayfd", "1",
                                           "-noreset", "-nolisten",  "tcp",
                                           "-screen",  "0",          fmt::format("{}x{}x24", width, height)};
    server_ = std::make_unique<ChildProcess>(
        command, ChildProcess::Options{.output = numberFile, .errors = folder_.write("log", "")});
    // The newline comes after the last digit, so waiting for it keeps a half-written number, such
    // as the 1 of 12, from being taken for the whole.
    waitFor("the X server", [&] { return contentsOf(numberFile).ends_with('\n'); });
    name_ = ":" + to_string(std::stoi(contentsOf(numberFile)));

    const std::filesystem::path ready = folder_ / "ready";
    // openbox runs the startup command once it is up, so the file's existence tells that it is
    // ready. The quotes hold a path with spaces together.
    windowManager_ = launch({"openbox", "--sm-disable", "--startup", fmt::format("touch '{}'", ready.native())});
    waitFor("the window manager", [&] { return std::filesystem::exists(ready); });
}

// The window manager is killed while its server still runs. A server that does not heed SIGTERM in
// time is killed when server_ is destroyed, and folder_, declared before both, outlives them.
PrivateDisplay::~PrivateDisplay() {
    // Only a server that ends in good order removes its socket.
    windowManager_.reset();
    server_->signal(SIGTERM);
    (void)loop_.runUntil([&] { return server_->exitStatus().has_value(); }, PrivateSoundServer::patience);
}

// Replaces what the map already holds. The Wayland name is emptied and Qt held to xcb, so that a
// test run from a Wayland desktop does not open its windows there.
void PrivateDisplay::addTo(std::map<std::string, std::string>& environment) const {
    environment["DISPLAY"] = name_;
    environment["WAYLAND_DISPLAY"] = "";
    environment["QT_QPA_PLATFORM"] = "xcb";
}

std::unique_ptr<ChildProcess> PrivateDisplay::launch(const std::vector<std::string>& command) const {
    return std::make_unique<ChildProcess>(command, clientOptions());
}

std::optional<PrivateDisplay::Window> PrivateDisplay::findWindow(const std::string& title) {
    Window window;
    // xdotool takes the name as a regular expression: the anchors demand the whole title, and
    // special characters in it act as a pattern. Of several matches the first id printed is used;
    // with none the output is empty and the reading fails.
    if (!(std::istringstream(xdotool({"search", "--onlyvisible", "--name", "^" + title + "$"})) >> window.id))
        return std::nullopt;

    std::map<std::string, int> values;
    std::istringstream lines(xdotool({"getwindowgeometry", "--shell", window.id}));
    // The lines read like "X=120". Reading the number leaves its newline behind, which std::ws
    // skips; otherwise the next name would begin with it and not be found below. A name that is
    // absent reads as 0.
    for (std::string name; std::getline(lines >> std::ws, name, '=');)
        lines >> values[name];
    window.origin = {values["X"], values["Y"]};
    window.width = values["WIDTH"];
    window.height = values["HEIGHT"];
    return window;
}

PrivateDisplay::Window PrivateDisplay::waitForWindow(const std::string& title) {
    std::optional<Window> window;
    // Once found, the window is kept, so that another check neither runs xdotool again nor loses
    // it.
    waitFor("the window " + title, [&] { return window || (window = findWindow(title)); });
    return *window;
}

// With --sync the tool ends only when the window is active, so keys sent afterwards reach it.
void PrivateDisplay::activate(const Window& window) {
    xdotool({"windowactivate", "--sync", window.id});
}

void PrivateDisplay::click(Point point, Button button) {
    // The values of Button are the X server's button numbers.
    xdotool({"mousemove", to_string(point.x), to_string(point.y), "click", to_string(static_cast<int>(button))});
}

void PrivateDisplay::drag(Point from, Point to) {
    press(from);
    glide(from, to);
    release();
}

void PrivateDisplay::press(Point point) {
    xdotool({"mousemove", to_string(point.x), to_string(point.y), "mousedown", "1"});
}

void PrivateDisplay::glide(Point from, Point to) {
    constexpr int steps = 8;
    for (int step = 1; step <= steps; ++step) {
        // Multiplying before dividing keeps the steps even and ends exactly on the target: from 0
        // to 100 the stops are 12, 25, 37 and so on up to 100.
        xdotool({"mousemove", to_string(from.x + (to.x - from.x) * step / steps),
                 to_string(from.y + (to.y - from.y) * step / steps)});
    }
}

void PrivateDisplay::release() {
    xdotool({"mouseup", "1"});
}

void PrivateDisplay::key(const std::string& keys) {
    xdotool({"key", keys});
}

std::string PrivateDisplay::xdotool(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "xdotool");
    return run(arguments);
}

void PrivateDisplay::screenshot(const std::string& name) {
    if (const char* folder = std::getenv("LUMAQUINTREL_SCREENSHOTS"))
        run({"import", "-window", "root", std::filesystem::path(folder) / (name + ".png")});
}

std::optional<PrivateDisplay::Patch> PrivateDisplay::findPatch(const Window& window, std::uint32_t rgb, int tolerance) {
    const std::vector<Patch> patches = findPatches(window, rgb, tolerance);
    // Size here means painted pixels, not bounds. Of equal patches the first one wins, and an
    // empty list gives end().
    const auto largest =
        std::ranges::max_element(patches, std::less<>(), [](const Patch& patch) { return patch.pixels; });
    if (largest == patches.end())
        return std::nullopt;
    return *largest;
}

std::vector<PrivateDisplay::Patch> PrivateDisplay::findPatches(const Window& window, std::uint32_t rgb, int tolerance) {
    const std::filesystem::path file = folder_ / "screen.rgb";
    // The rgb format is bare bytes without a header, three to a pixel, so a screen of 1600 by 1000
    // must give 4,800,000. The check below keeps channel() from reading beyond a shorter file.
    run({"import", "-window", "root", "-depth", "8", "rgb:" + file.native()});
    const std::string pixels = contentsOf(file);
    if (std::ssize(pixels) != 3L * width_ * height_)
        throw std::runtime_error("the screen could not be read");

    const auto channel = [&](int x, int y, int offset) {
        // A plain char may be signed, and then 0xFF would read as -1 instead of 255.
        return static_cast<int>(static_cast<unsigned char>(pixels[3 * (y * width_ + x) + offset]));
    };
    const auto matches = [&](int x, int y) {
        // The tolerance holds for each channel by itself, limits included: for 0xFF8000 and 12,
        // red may be 243 to 255, green 116 to 140 and blue 0 to 12.
        return std::abs(channel(x, y, 0) - static_cast<int>(rgb >> 16 & 0xFF)) <= tolerance &&
               std::abs(channel(x, y, 1) - static_cast<int>(rgb >> 8 & 0xFF)) <= tolerance &&
               std::abs(channel(x, y, 2) - static_cast<int>(rgb & 0xFF)) <= tolerance;
    };

    // Each patch is filled from its first pixel, four ways; its size is the pixels it holds.
    const int left = std::max(window.origin.x, 0);
    const int top = std::max(window.origin.y, 0);
    // A window may reach beyond the screen, so the search is cut to what both share: at x = -10
    // and 100 wide, columns 0 to 89 remain. With nothing shared the loops do not run.
    const int right = std::min(window.origin.x + window.width, width_);
    const int bottom = std::min(window.origin.y + window.height, height_);
    std::vector<bool> seen(static_cast<std::size_t>(width_) * height_);
    std::vector<Patch> patches;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            if (seen[y * width_ + x] || !matches(x, y))
                continue;
            // A list of open pixels takes the place of recursion, which a patch of many thousand
            // pixels could drive too deep.
            std::vector<Point> open{{x, y}};
            seen[y * width_ + x] = true;
            Point low{x, y};
            Point high{x, y};
            int count = 0;
            while (!open.empty()) {
                const Point point = open.back();
                open.pop_back();
                ++count;
                low = {std::min(low.x, point.x), std::min(low.y, point.y)};
                high = {std::max(high.x, point.x), std::max(high.y, point.y)};
                for (const Point next : {Point{point.x + 1, point.y}, Point{point.x - 1, point.y},
                                         Point{point.x, point.y + 1}, Point{point.x, point.y - 1}}) {
                    // The bounds are tested first, since the lookups after them need a pixel
                    // inside the screen.
                    if (next.x >= left && next.x < right && next.y >= top && next.y < bottom &&
                        !seen[next.y * width_ + next.x] && matches(next.x, next.y)) {
                        // Marked when it is put on the list, not when it is taken off; otherwise
                        // several neighbours could add the same pixel and it would be counted more
                        // than once.
                        seen[next.y * width_ + next.x] = true;
                        open.push_back(next);
                    }
                }
            }
            // Both corners belong to the patch, hence the 1: columns 10 to 14 are 5 wide.
            patches.push_back({low, high.x - low.x + 1, high.y - low.y + 1, count});
        }
    }
    return patches;
}

PrivateDisplay::Patch PrivateDisplay::waitForPatch(const Window& window, std::uint32_t rgb, int minimumArea,
                                                   int tolerance) {
    std::optional<Patch> patch;
    waitFor(fmt::format("a patch of #{:06X}", rgb), [&] {
        patch = findPatch(window, rgb, tolerance);
        // The candidate is the patch with the most pixels, but its bounds are what must reach the
        // minimum, so holes such as the letters on a button do not count against it.
        return patch && patch->area() >= minimumArea;
    });
    return *patch;
}

std::vector<std::uint32_t> PrivateDisplay::pixels(Point origin, int width, int height) {
    // After a heading, each line of the text form reads "x,y: (r,g,b)  #RRGGBB  …".
    const std::string text =
        run({"import", "-window", "root", "-crop", fmt::format("{}x{}+{}+{}", width, height, origin.x, origin.y),
             "-depth", "8", "txt:-"});
    std::vector<std::uint32_t> colors;
    // The search starts after the heading's newline, because the heading has a # of its own. From
    // "#FF8000" the six digits become 0xFF8000. Empty output gives an empty list.
    for (std::size_t mark = text.find('#', text.find('\n')); mark != std::string::npos; mark = text.find('#', mark + 1))
        colors.push_back(static_cast<std::uint32_t>(std::stoul(text.substr(mark + 1, 6), nullptr, 16)));
    return colors;
}

void PrivateDisplay::waitFor(const std::string& what, const std::function<bool()>& isDone) {
    if (!loop_.runUntil(isDone, PrivateSoundServer::patience))
        throw std::runtime_error(fmt::format("Waited in vain for {}:\n{}", what, contentsOf(folder_ / "log")));
}

std::string PrivateDisplay::run(const std::vector<std::string>& command) {
    ChildProcess::Options options = clientOptions();
    // ChildProcess appends, so each run needs the file empty at its start. All runs share this one
    // file and so must not overlap.
    options.output = folder_.write("output", "");
    ChildProcess process(command, options);
    waitFor(command.front() + " to end", [&] { return process.exitStatus().has_value(); });
    // Other failures pass, with whatever was printed: findWindow() relies on this, as xdotool's
    // search also fails when no window matches.
    if (process.exitStatus() == ChildProcess::cannotRun)
        throw std::runtime_error(command.front() + " is not installed");
    return contentsOf(options.output);
}

// The home and configuration folders lie in the temporary folder, so the user's own settings do
// not shape the outcome. The errors join those of the X server in the log that waitFor() quotes.
ChildProcess::Options PrivateDisplay::clientOptions() const {
    ChildProcess::Options options{.environment = {{"HOME", folder_.path()},
                                                  {"XDG_CONFIG_HOME", folder_.path()},
                                                  {"XDG_CACHE_HOME", folder_.path()}},
                                  .errors = folder_ / "log"};
    addTo(options.environment);
    return options;
}

}  // namespace lq
