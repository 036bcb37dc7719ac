#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

// The parts of a generated character database, each appended as lines to a
// list, so that a benchmark puts them in the order it means to measure. The
// listed characters come from a name function: the c-th listed character
// (0 ... 60) may be any record of the file.
namespace BenchDatabase {

using Listed = std::function<QString(int)>;

extern const char* const Positions[5];

QString record(int r);
QString team(int t);
QString entry(const char* position, const char* kind, int i);

// The file's opening comment and its [数据信息].
void addHeader(QStringList& lines);
// Whole records of the characters 0 ... count-1 (record()), classes and teams in turn.
void addRecords(QStringList& lines, int count);
// The details of every skill and move, details of each per position and kind.
void addDetails(QStringList& lines, int details);
// [所有球队] with 21 teams, [所有角色] with 61 characters, twenty characters
// in each class list and up to five members in each team.
void addLists(QStringList& lines, const Listed& listed);
// Each position's skill and move lists, details long, and its link.
void addPositionLists(QStringList& lines, int details);

// The lines as GBK with CR LF; the program ends on a text GBK cannot hold.
QByteArray gbk(const QStringList& lines);

} // namespace BenchDatabase
