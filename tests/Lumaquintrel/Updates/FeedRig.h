#pragma once

#include "Lumaquintrel/App/MakeUpdater.h"
#include "Lumaquintrel/Updates/UpdateController.h"
#include "Lumaquintrel/Updates/Window/UpdateWindows.h"
#include "Platform/Storage/Base64.h"
#include "Platform/Update/Qt/QtUpdateTransport.h"
#include "support/LoopbackHttpServer.h"
#include "support/TemporaryFolder.h"
#include "support/Window/TestApplication.h"

#include <nlohmann/json.hpp>

namespace lq {

/// A feed on this computer's loopback address that offers nothing newer than the running release until told to, and
/// the application's own updater pointed at it. Every request the updater makes shows in `requests`.
class FeedRig {
public:
    using Query = std::vector<std::pair<std::string, std::string>>;

    static constexpr int build = 100;

    FeedRig() {
        startTestApplication();
        offer(build);
    }

    /// From now on the feed names this build as the newest.
    void offer(int releaseBuild) {
        const nlohmann::json feed = {{"release",
                                      {{"version", releaseBuild == build ? "1.0.0" : "1.1.0"},
                                       {"build", std::to_string(releaseBuild)},
                                       {"url", server.address("/archive.tar.gz")},
                                       {"length", 1},
                                       {"signature", encodeBase64(std::string(64, '\0'))},
                                       {"notes", ""}}}};
        server.serve("/feed", {.body = feed.dump()});
    }

    /// As the application makes it, on `scheduler`.
    [[nodiscard]] UpdateController::MakeUpdater makeUpdater(Scheduler& scheduler) const {
        return [this, &scheduler](UpdaterDelegate& delegate) {
            return lq::makeUpdater(
                scheduler, delegate, settings(), [] {}, std::make_shared<QtUpdateTransport>(),
                std::make_unique<UpdateWindows>(settings().version));
        };
    }

    [[nodiscard]] std::vector<Query> requests() const {
        std::vector<Query> queries;
        for (const std::string& line : server.requestLines())
            queries.push_back(queryItemsOf(line));
        return queries;
    }

    /// The keys of the last request, or none before there was one.
    [[nodiscard]] std::vector<std::string> lastKeys() const {
        const std::vector<Query> all = requests();
        std::vector<std::string> keys;
        if (!all.empty()) {
            for (const auto& [key, value] : all.back())
                keys.push_back(key);
        }
        return keys;
    }

    [[nodiscard]] std::optional<std::string> lastValueOf(std::string_view key) const {
        const std::vector<Query> all = requests();
        if (all.empty())
            return std::nullopt;
        const auto found = std::ranges::find(all.back(), key, &Query::value_type::first);
        return found == all.back().end() ? std::nullopt : std::optional{found->second};
    }

    TemporaryFolder home;
    LoopbackHttpServer server;

private:
    [[nodiscard]] UpdaterSettings settings() const {
        UpdaterSettings settings;
        settings.feedAddress = server.address("/feed");
        settings.publicKey = std::string(32, 'k');
        settings.bundle = home / "Lumaquintrel.app";
        settings.stateFile = home / "updater.json";
        settings.version = "1.0.0";
        settings.build = build;
        return settings;
    }
};

}  // namespace lq
