#pragma once

#include "Lumaquintrel/Studio/Presets/List/PresetsListRow.h"

#include <QAbstractListModel>

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace lq {

/// The rows of the Presets page's list for one ListView, which builds delegates only for the rows near its view. A
/// change tells the view of the one stretch of rows that differs, so an unfolded brand keeps the rows around it, and
/// their scroll position, where they are. The texts and curves of the catalog's rows are made when a row is drawn.
///
/// Main thread.
class PresetsListModel : public QAbstractListModel {
public:
    enum Role {
        key = Qt::UserRole,
        title,
        subtitle,
        curve,
        isHighlighted,
        isPlaying,
        isOpen,
        countText,
        spokenName,
        /// What a screen reader says after the row's name: "Playing" or its second line, then what the row does.
        spokenDescription,
        /// The tool tip of a preset's or a correction's row: its two lines.
        help,
        /// From the list's leading edge to the row's words: deeper inside a brand's group.
        leadingInset,
        /// Of the brand that a brand's header folds.
        brandID,
        /// In points; 0 for a message, which is as tall as its wrapped words.
        rowHeight,
        /// The row's kind and key, "kind:key": the name that finds its delegate.
        viewName,
        // The row's kind, each as a flag, so that the delegate tells the kinds apart without comparing words.
        isPreset,
        isCorrection,
        isBrand,
        isDivider,
        isHeader,
        isCredit,
        isMessage,
    };
    /// Every role, as bits from `key` up.
    static constexpr std::uint32_t allRoles = (1U << (isMessage - key + 1)) - 1;

    [[nodiscard]] const std::vector<PresetsListRow>& rows() const { return rows_; }
    /// Takes the rows out of `wanted`, which is left empty with its storage, to be filled again.
    void setRows(std::vector<PresetsListRow>& wanted);
    void setRows(std::vector<PresetsListRow>&& wanted) { setRows(wanted); }
    /// Marks the row drawn as chosen and the rows of what plays, telling the view of the rows whose marks changed
    /// only.
    void mark(const std::optional<std::string>& highlightedRow, const std::string& playingPresetID);
    /// Forgets the corrections' curves drawn so far, which point into a catalog that goes.
    void forgetCurves() { correctionCurves_.clear(); }
    /// The place of the row, or −1.
    [[nodiscard]] int indexOf(std::string_view key) const;

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

private:
    [[nodiscard]] PresetCurve correctionCurve(const PresetsListRow& row) const;

    std::vector<PresetsListRow> rows_;
    /// The curves of corrections already drawn, for the rate that they were drawn for: a correction that comes into
    /// view again, as the user types and erases, is not computed anew. A few hundred at most are kept.
    mutable std::unordered_map<const AutoEqCatalogProfile*, PresetCurve> correctionCurves_;
    mutable double curvesRate_ = 0;
};

}  // namespace lq
