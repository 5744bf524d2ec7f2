#pragma once

#include "Platform/Runtime/EventLoop.h"
#include "support/Server/ChildProcess.h"
#include "support/TemporaryFolder.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace lq {

/// An X server with a window manager, worked from outside with a real pointer and keyboard.
///
///     PrivateDisplay display(rig.loop);
///     display.addTo(rig.environment);
///     RunningProgram program = rig.launch();
///     const auto studio = display.waitForWindow("Lumaquintrel");
///     display.click(studio.at(120, 40));
///
/// Waiting runs `loop`, and throws when it is in vain.
class PrivateDisplay {
public:
    struct Point {
        int x = 0;
        int y = 0;
    };

    /// As it was when it was asked for.
    struct Window {
        std::string id;
        Point origin;
        int width = 0;
        int height = 0;

        [[nodiscard]] Point at(int x, int y) const { return {origin.x + x, origin.y + y}; }
        [[nodiscard]] Point center() const { return at(width / 2, height / 2); }
    };

    /// A part of the screen, in its coordinates.
    struct Patch {
        Point origin;
        int width = 0;
        int height = 0;
        int pixels = 0;  ///< Those of the colour.

        [[nodiscard]] Point center() const { return {origin.x + width / 2, origin.y + height / 2}; }
        [[nodiscard]] int area() const { return width * height; }
    };

    enum class Button { left = 1, right = 3 };

    explicit PrivateDisplay(EventLoop& loop, int width = 1600, int height = 1000);
    ~PrivateDisplay();

    /// The value for `DISPLAY`.
    [[nodiscard]] const std::string& name() const { return name_; }
    /// Makes a program with this environment show its windows here.
    void addTo(std::map<std::string, std::string>& environment) const;
    [[nodiscard]] std::unique_ptr<ChildProcess> launch(const std::vector<std::string>& command) const;

    /// A visible window of exactly that title.
    [[nodiscard]] std::optional<Window> findWindow(const std::string& title);
    Window waitForWindow(const std::string& title);
    /// Gives it the keyboard.
    void activate(const Window& window);

    void click(Point point, Button button = Button::left);
    void drag(Point from, Point to);
    /// A drag in parts, to be heard or seen between them: a press, glides with the button held, and the release. A
    /// glide moves in small steps, as a hand does.
    void press(Point point);
    void glide(Point from, Point to);
    void release();
    /// Such as "ctrl+alt+e" or "Return".
    void key(const std::string& keys);
    /// Any other command, and what it printed.
    std::string xdotool(std::vector<std::string> arguments);

    /// The bounds of the largest patch within the window that is painted in about that colour, 0xRRGGBB; none where
    /// no pixel is. It needs ImageMagick.
    [[nodiscard]] std::optional<Patch> findPatch(const Window& window, std::uint32_t rgb, int tolerance = 12);
    /// Every such patch, in the order of their first pixels, row by row.
    [[nodiscard]] std::vector<Patch> findPatches(const Window& window, std::uint32_t rgb, int tolerance = 12);
    /// Until there is such a patch of at least this area, as where a button of that colour is drawn.
    Patch waitForPatch(const Window& window, std::uint32_t rgb, int minimumArea, int tolerance = 12);

    /// The colours of a part of the screen, row by row, as 0xRRGGBB. It needs ImageMagick.
    [[nodiscard]] std::vector<std::uint32_t> pixels(Point origin, int width, int height);
    /// Saves the screen as `name`.png in the folder that LUMAQUINTREL_SCREENSHOTS names, if it is set. It needs
    /// ImageMagick.
    void screenshot(const std::string& name);

private:
    void waitFor(const std::string& what, const std::function<bool()>& isDone);
    std::string run(const std::vector<std::string>& command);
    [[nodiscard]] ChildProcess::Options clientOptions() const;

    EventLoop& loop_;
    TemporaryFolder folder_;
    std::string name_;
    int width_ = 0;
    int height_ = 0;
    std::unique_ptr<ChildProcess> server_;
    std::unique_ptr<ChildProcess> windowManager_;
};

}  // namespace lq
