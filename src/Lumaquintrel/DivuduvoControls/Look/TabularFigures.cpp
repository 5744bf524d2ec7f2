/*
 * Rebuilds a font in memory so that its tabular figures are on without being asked for.
 * `withTabularFigures` collects the face's tables, relabels the feature in the substitution table,
 * adds a naming table with the new family and has `fontFile` lay them all out behind a directory.
 * A face without the feature ends the work before any file is made.
 */
#include "Lumaquintrel/DivuduvoControls/Look/TabularFigures.h"

#include <QDataStream>
#include <QIODevice>
#include <QRawFont>
#include <QtEndian>

#include <array>
#include <bit>
#include <map>

namespace lq {
namespace {

/// By tag, in the order that a file lists them.
using Tables = std::map<QByteArray, QByteArray>;

constexpr std::array copiedTables{"CFF ", "GDEF", "GPOS", "GSUB", "OS/2", "cmap", "glyf",
                                  "head", "hhea", "hmtx", "loca", "maxp", "post"};

// Reads 0 past the end, so an empty substitution table yields no feature records and the search
// below finds nothing.
int wordAt(const QByteArray& table, qsizetype offset) {
    return offset + 2 <= table.size() ? qFromBigEndian<quint16>(table.constData() + offset) : 0;
}

/// Relabels "tabular figures" as "required ligatures", a feature that a text shaper never leaves out.
bool requireTabularFigures(QByteArray& substitutions) {
    constexpr int featureListField = 6;
    constexpr int featureRecordSize = 6;
    const int list = wordAt(substitutions, featureListField);
    bool found = false;
    for (int index = 0; index < wordAt(substitutions, list); ++index) {
        const int record = list + 2 + index * featureRecordSize;
        if (substitutions.mid(record, 4) == "tnum") {
            // Both tags are four bytes long, so the table keeps its size and the offsets inside it
            // stay valid.
            substitutions.replace(record, 4, "rlig");
            found = true;
        }
    }
    return found;
}

/// A naming table that gives the family and nothing else.
QByteArray nameTable(const QString& family) {
    constexpr quint16 version = 0;
    constexpr quint16 recordCount = 1;
    // The text follows a header of three 16-bit words and one record of six: 6 + 12 = 18 bytes.
    constexpr quint16 textOffset = 18;
    constexpr quint16 windows = 3;
    constexpr quint16 unicode = 1;
    constexpr quint16 english = 0x409;
    constexpr quint16 familyName = 1;
    constexpr quint16 start = 0;
    // Counted in bytes, two for each UTF-16 unit.
    const auto length = static_cast<quint16>(2 * family.size());

    QByteArray table;
    QDataStream out{&table, QIODevice::WriteOnly};
    out << version << recordCount << textOffset;
    out << windows << unicode << english << familyName << length << start;
    for (const QChar character : family)
        out << character;
    return table;
}

QByteArray fontFile(const Tables& tables) {
    constexpr quint32 postScriptOutlines = 0x4F54544F;
    constexpr quint32 trueTypeOutlines = 0x00010000;
    constexpr quint32 headerSize = 12;
    constexpr quint32 recordSize = 16;
    constexpr quint32 checksum = 0;  // Not read from a font in memory.
    const auto count = static_cast<quint16>(tables.size());
    // These fields describe a binary search over the records: 12 tables give 8 * 16 = 128, then 3,
    // then 192 - 128 = 64.
    const auto searchRange = static_cast<quint16>(std::bit_floor(count) * recordSize);

    QByteArray directory;
    QDataStream out{&directory, QIODevice::WriteOnly};
    out << (tables.contains("CFF ") ? postScriptOutlines : trueTypeOutlines) << count << searchRange
        << static_cast<quint16>(std::bit_width(count) - 1) << static_cast<quint16>(count * recordSize - searchRange);

    QByteArray contents;
    for (const auto& [tag, table] : tables) {
        out.writeRawData(tag.constData(), 4);
        out << checksum << static_cast<quint32>(headerSize + count * recordSize + contents.size())
            << static_cast<quint32>(table.size());
        contents += table;
        // Pads to a multiple of four, so that the next table starts aligned: 5 bytes get 3 more.
        // The directory keeps the unpadded size.
        contents.append(-contents.size() & 3, '\0');
    }
    return directory + contents;
}

}  // namespace

std::optional<QByteArray> withTabularFigures(const QRawFont& face, const QString& family) {
    Tables tables;
    for (const char* tag : copiedTables) {
        if (QByteArray table = face.fontTable(tag); !table.isEmpty())
            tables[tag] = std::move(table);
    }
    if (!requireTabularFigures(tables["GSUB"]))
        return std::nullopt;
    tables["name"] = nameTable(family);
    return fontFile(tables);
}

}  // namespace lq
