#include "Platform/Audio/PipeWire/ApplicationInspector.h"
#include "support/ScopedEnvironment.h"
#include "support/TemporaryFolder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace lq::pipewire {
namespace {

namespace fs = std::filesystem;

/// A process as the kernel shows it under its process folder.
struct RunningProgram {
    ProcessID pid = 0;
    std::string executable;
    ProcessID parent = 1;
};

/// Processes, the desktop's installed applications, and what the server says about the clients, all made up.
class ApplicationInspection : public ::testing::Test {
protected:
    void run(const RunningProgram& program) {
        const fs::path folder = processes_ / std::to_string(program.pid);
        fs::create_directories(folder);
        fs::create_symlink(program.executable, folder / "exe");
        processes_.write(fs::path(std::to_string(program.pid)) / "status",
                         fmt::format("Name:\t{}\nUmask:\t0022\nState:\tS (sleeping)\nPPid:\t{}\n",
                                     fs::path(program.executable).filename().string(), program.parent));
    }

    void install(const std::string& id, const std::string& contents) {
        applications_.write(fmt::format("applications/{}.desktop", id),
                            "[Desktop Entry]\nType=Application\n" + contents);
    }

    /// A native client, whose process the server has seen.
    void play(ProcessID pid, ClientIdentity identity = {}) {
        identity.localProcess = pid;
        clients_[pid] = std::move(identity);
    }

    std::optional<std::string> keyOf(ProcessID pid) const { return inspector_.applicationKey(pid); }

    TemporaryFolder processes_;
    TemporaryFolder applications_;
    ScopedEnvironment dataHome_{"XDG_DATA_HOME", applications_.path()};
    ScopedEnvironment dataFolders_{"XDG_DATA_DIRS", (applications_ / "none").string()};
    std::map<ProcessID, ClientIdentity> clients_;
    ApplicationInspector inspector_{[this](ProcessID pid) -> std::optional<ClientIdentity> {
                                        const auto found = clients_.find(pid);
                                        return found == clients_.end() ? std::nullopt : std::optional(found->second);
                                    },
                                    processes_.path()};
};

TEST_F(ApplicationInspection, GivesEachAppAKeyThatDoesNotDependOnHowItRuns) {
    install("org.videolan.VLC", "Name=VLC\nExec=/usr/bin/vlc --started-from-file %U\n");
    install("firefox-esr", "Name=Firefox\nExec=/usr/lib/firefox-esr/firefox-esr %u\n");
    install("org.gnome.Epiphany", "Name=Web\nExec=epiphany %U\n");
    install("com.spotify.Client", "Name=Spotify\nExec=/usr/bin/spotify-launcher %U\nStartupWMClass=Spotify\n");
    install("org.gnome.Rhythmbox3", "Name=Rhythmbox\nExec=rhythmbox %U\nIcon=org.gnome.Rhythmbox3\n");
    install("app-vlc-page", "Name=A page as an app\nExec=vlc https://example.invalid\nNoDisplay=true\n");

    struct Case {
        std::string_view what;
        RunningProgram program;
        ClientIdentity identity;
        std::string key;
    };
    const Case cases[] = {
        {"a Flatpak, by its sandbox's id",
         {100, "/usr/bin/bwrap"},
         {.sandboxID = "org.mozilla.firefox", .applicationID = "firefox"},
         "org.mozilla.firefox"},
        {"an app that gives itself an id",
         {101, "/usr/bin/pw-play"},
         {.applicationID = "org.example.Player"},
         "org.example.Player"},
        {"an app by the desktop entry that runs it",
         {102, "/usr/bin/vlc"},
         {.applicationName = "VLC media player"},
         "org.videolan.VLC"},
        {"an app whose program was updated while it ran", {103, "/usr/bin/vlc (deleted)"}, {}, "org.videolan.VLC"},
        {"an entry named like its program", {104, "/usr/lib/firefox-esr/firefox-esr"}, {}, "firefox-esr"},
        {"an entry by its window class, for a program that runs as name-bin",
         {105, "/usr/share/spotify/spotify-bin"},
         {},
         "com.spotify.Client"},
        {"an entry by the icon that the app names",
         {106, "/usr/bin/rhythmbox"},
         {.iconName = "org.gnome.Rhythmbox3"},
         "org.gnome.Rhythmbox3"},
        {"an app that is not installed, by its program",
         {107, "/usr/bin/paplay"},
         {.applicationName = "paplay"},
         "paplay"},
        {"a script, by the name that it gives, not its interpreter",
         {108, "/usr/bin/python3.11"},
         {.applicationName = "Quod Libet"},
         "Quod Libet"},
        {"an id that would be a path",
         {109, "/usr/bin/pw-play"},
         {.applicationID = "org.example/Player"},
         "org.example-Player"},
    };
    for (const Case& entry : cases) {
        run(entry.program);
        play(entry.program.pid, entry.identity);
        EXPECT_EQ(keyOf(entry.program.pid), entry.key) << entry.what;
    }

    // The same app, started again, is a new process with the same key; what the cache held for the old one is gone.
    clients_.erase(102);
    run({110, "/usr/bin/vlc"});
    play(110);
    EXPECT_EQ(keyOf(110), "org.videolan.VLC");
    EXPECT_EQ(keyOf(102), std::nullopt) << "no audio process";

    // Mixer rules find the key as the identifier of the bundle around the executable.
    const fs::path executable = *inspector_.executablePath(110);
    EXPECT_EQ(inspector_.bundleIdentifier(executable.parent_path()), "org.videolan.VLC");
    EXPECT_EQ(inspector_.bundleIdentifier("/usr/bin"), std::nullopt);
}

TEST_F(ApplicationInspection, CountsABrowsersHelpersAsTheBrowser) {
    install("chromium", "Name=Chromium\nExec=/usr/bin/chromium %U\n");
    install("org.gnome.Epiphany", "Name=Web\nExec=epiphany %U\n");

    // The launcher script is replaced by the browser, which starts its helpers from its own folder.
    run({200, "/usr/lib/chromium/chromium", 50});
    run({201, "/usr/lib/chromium/chromium", 200});  // the zygote
    run({202, "/usr/lib/chromium/chromium", 201});  // a page, playing a video
    run({203, "/usr/lib/chromium/chromium", 200});  // the audio service
    run({204, "/usr/lib/chromium/chrome_crashpad_handler", 200});
    // A web engine that plays for whichever app shows the page.
    run({300, "/usr/bin/epiphany", 60});
    run({301, "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/WebKitNetworkProcess", 300});
    run({302, "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/WebKitWebProcess", 300});
    // Programs that share the system's folder of programs are unrelated.
    run({400, "/usr/bin/bash", 60});
    run({401, "/usr/bin/paplay", 400});

    struct Case {
        ProcessID helper;
        ProcessID responsible;
        std::string key;
    };
    for (const auto& [helper, responsible, key] :
         {Case{202, 200, "chromium"}, Case{203, 200, "chromium"}, Case{204, 200, "chromium"},
          Case{302, 300, "org.gnome.Epiphany"}, Case{401, 401, "paplay"}}) {
        // A PulseAudio client names itself, but its helpers do not all say the same.
        play(helper, {.applicationName = fmt::format("helper {}", helper)});
        EXPECT_EQ(inspector_.responsibleProcess(helper), responsible) << helper;
        EXPECT_EQ(keyOf(helper), key) << helper;
    }
    EXPECT_EQ(inspector_.responsibleProcess(999), std::nullopt) << "a process that has gone";
}

}  // namespace
}  // namespace lq::pipewire
