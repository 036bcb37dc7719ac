#pragma once

#include "common/Addresses.h"
#include "platform/Environment.h"

#include <QString>
#include <array>
#include <cstddef>

// Names of the settings file KVTconfig.ini: where it is, and the section and
// keys of each part of KVT2012 that keeps something there, with the default
// of a key that has one. Every part owns its section; no two share one.
namespace SettingsFormat {

inline const QString FileName = QStringLiteral("KVTconfig.ini");

// Full path of the settings file in the program folder.
inline QString settingsPath()
{
    return Environment::current().programFolder() + QLatin1Char('/') + FileName;
}

// The program's own section: the version that last ran ("fver"), which the
// start writes as FirstVersion when the file or the key is missing.
inline const QString ProgramSection = QStringLiteral("kvt");
inline const QString VersionKey = QStringLiteral("fver");
inline const QString FirstVersion = QStringLiteral("1.0");

// The comparison grid: one key per cell, the row's stem followed by the
// column's digit 1 to 5 ("juese1" ... "Zonghe5"). The stems are the grid's
// rows top to bottom, pinyin in lower case but for Zonghe's capital, which
// files written by earlier versions carry. The comparison window checks
// them against its rows.
inline const QString ComparisonSection = QStringLiteral("wza");
inline constexpr std::array ComparisonRowStems = {
    "juese",    "zhiye",   "shengao",  "dengji", "xunlian", "vip",    "paodong",
    "tantiao",  "duikang", "chuanqiu", "yunqiu", "lanban",  "gaimao", "qiangduan",
    "zhongtou", "sanfen",  "guanlan",  "jintou", "Zonghe",
};
// row counts from 0 (top), column from 0 (left).
inline QString comparisonKey(int row, int column)
{
    return QLatin1String(ComparisonRowStems.at(static_cast<std::size_t>(row))) + QString::number(column + 1);
}

// The browser: the address its shared window showed last, the network
// bookmark page, and the ten local bookmarks ("name1"/"url1" ... "name10"/"url10").
inline const QString BrowserSection = QStringLiteral("wzi");
// A last address that reads empty opens the forum's home page; nothing is
// written back.
inline const QString LastAddressKey = QStringLiteral("lurl");
inline QString lastAddressDefault(const Addresses::WebRoots& roots)
{
    return roots.forumPage("");
}
// A network bookmark page that reads empty is the forum's thread of them,
// which the browser writes back, so that the file holds it for a player to
// change.
inline const QString NetworkBookmarksKey = QStringLiteral("iurl");
inline QString networkBookmarksDefault(const Addresses::WebRoots& roots)
{
    return roots.forumPage(Addresses::NetworkBookmarksPath);
}
inline constexpr int BookmarkCount = 10;
// number counts from 1.
inline QString bookmarkNameKey(int number)
{
    return QStringLiteral("name") + QString::number(number);
}
inline QString bookmarkAddressKey(int number)
{
    return QStringLiteral("url") + QString::number(number);
}

// The levelling calculator: its two boxes as they stand.
inline const QString LevellingSection = QStringLiteral("wzu");
inline const QString ExperienceKey = QStringLiteral("exp");
inline const QString RateKey = QStringLiteral("speed");

// The team assistant: its six names ("dy1" ... "dy6") and its two result
// lines ("dw1", "dw2").
inline const QString TeamSection = QStringLiteral("wzt");
// place counts from 1.
inline QString teamNameKey(int place)
{
    return QStringLiteral("dy") + QString::number(place);
}
inline QString teamLineKey(int line)
{
    return QStringLiteral("dw") + QString::number(line);
}

} // namespace SettingsFormat
