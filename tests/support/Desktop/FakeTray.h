#pragma once

#include "Platform/Desktop/Qt/Tray.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace lq {

/// A tray that keeps what it is shown, and whose menu is worked by title.
struct FakeTray : Tray {
    bool hasTray = true;
    bool hasAnsweredYet = true;
    QIcon icon;
    int iconsSet = 0;
    std::string toolTip;
    std::vector<MenuItem> menu;

    [[nodiscard]] bool isShown() const override { return hasTray; }
    [[nodiscard]] bool hasAnswered() const override { return hasAnsweredYet; }
    void setIcon(const QIcon& shown) override {
        icon = shown;
        ++iconsSet;
    }
    void setToolTip(const std::string& text) override { toolTip = text; }
    void setMenu(std::vector<MenuItem> items) override { menu = std::move(items); }

    void setShown(bool isShown) {
        hasTray = isShown;
        hasAnsweredYet = true;
        shownChanged();
    }

    [[nodiscard]] std::vector<std::string> titles() const {
        std::vector<std::string> shown;
        std::ranges::transform(menu, std::back_inserter(shown), &MenuItem::title);
        return shown;
    }

    [[nodiscard]] std::optional<MenuItem> item(const std::string& title) const {
        const auto found = std::ranges::find(menu, title, &MenuItem::title);
        return found == menu.end() ? std::nullopt : std::optional(*found);
    }

    /// As the user does: an item that cannot be chosen ends the test.
    void choose(const std::string& title) const {
        const auto chosen = item(title);
        if (!chosen || !chosen->action)
            throw std::logic_error("the menu has no item to choose called " + title);
        chosen->action();
    }
};

}  // namespace lq
