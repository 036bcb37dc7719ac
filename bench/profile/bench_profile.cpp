// Times ReadIni on a full database (61 characters, 21 teams, five positions
// with 35 skills and 35 fancy moves each and a detail section per skill)
// against the least a reader must do: read the whole file and decode it once.
// Also times WriteIni, which rewrites the file through a temporary file.
//
// Usage: bench_profile [folder]   (default: a temporary folder)

#include "common/Ini.h"
#include "profile/Codepage.h"
#include "profile/ProfileFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

const char* const Abilities[] = {"跑动", "弹跳", "对抗", "传球", "运球", "篮板",
                                 "盖帽", "抢断", "中投", "三分", "灌篮", "近投"};
const char* const Positions[] = {"C", "PF", "SF", "SG", "PG"};

// Chinese names from a pool of common characters, so the file holds the
// mix of lead and trail bytes a real one does.
std::string chineseName(int n, int length)
{
    static const char* const pool[] = {"岳", "珀", "德", "维", "拉", "琳", "妮", "罗",
                                       "克", "安", "霄", "溟", "砚", "澄", "飞", "龙",
                                       "虎", "风", "云", "雷", "乚", "丄", "乤", "星"};
    std::string out;
    // Each round takes pool[n % 24] and moves n on. For n = 31 and length 3, the indexes are 7,
    // then 4 (n becomes 31/24 + 0 + 3 = 4), then 10 (n becomes 4/24 + 7 + 3 = 10).
    for (int i = 0; i < length; ++i) {
        out += pool[n % 24];
        n = n / 24 + i * 7 + 3;
    }
    return out;
}

// The UTF-8 text of the database, with each key's section and name recorded in the order written,
// so the probes can be taken from any point in the file.
struct Database {
    std::string utf8;
    std::vector<std::pair<std::string, std::string>> keys; // every key in file order
};

Database makeDatabase()
{
    Database db;
    std::string& f = db.utf8;
    auto section = [&](const std::string& name) { f += "[" + name + "]\r\n"; };
    // Every key line ends in CRLF and is also recorded in keys; section headers and comment lines
    // are not.
    auto key = [&](const std::string& s, const std::string& k, const std::string& v) {
        f += k + "=" + v + "\r\n";
        db.keys.emplace_back(s, k);
    };
    // Comment and loose lines before the first section, which the reader must pass over.
    f += ";此为霄溟砚澄KVT2012数据库文件\r\n原作者：墨石匠\r\n;官方数据库下载地址：http://example.invalid/"
         "thread-150-1-1.html\r\n";
    section("数据信息");
    key("数据信息", "升级日期", "2012/05/01");
    key("数据信息", "修改者", "墨石匠");
    key("数据信息", "变更内容", "……");

    std::vector<std::string> teams;
    // Team 0 has a fixed name; the others get three generated characters and a suffix.
    for (int t = 0; t <= 20; ++t)
        teams.push_back(t == 0 ? "【无所属球队】" : chineseName(t * 31, 3) + "队");
    section("所有球队");
    for (int t = 0; t <= 20; ++t)
        key("所有球队", "球队" + std::to_string(t), teams[t]);

    std::vector<std::string> characters;
    // Character 0 has a fixed name; the others are 2 to 4 characters long, by 2 + c % 3.
    for (int c = 0; c <= 60; ++c)
        characters.push_back(c == 0 ? "普通角色" : chineseName(c * 17 + 5, 2 + c % 3));
    section("所有角色");
    for (int c = 0; c <= 60; ++c)
        key("所有角色", "角色" + std::to_string(c), characters[c]);

    for (int p = 0; p < 5; ++p) {
        const std::string name = std::string("角色") + Positions[p];
        section(name);
        for (int i = 1; i <= 12; ++i)
            key(name, "角色" + std::to_string(i), characters[(p * 12 + i) % 61]);
    }
    for (int t = 0; t <= 20; ++t) {
        section(teams[t]);
        for (int i = 1; i <= 3; ++i)
            key(teams[t], "角色" + std::to_string(i), characters[(t * 3 + i) % 61]);
    }
    for (int c = 0; c <= 60; ++c) {
        const std::string& s = characters[c];
        section(s);
        key(s, "性别", c % 2 ? "男" : "女");
        key(s, "职业", c % 3 == 0 ? "C" : (c % 3 == 1 ? "F" : "G"));
        // Every third character has an empty value here, which is why the probe check in main lets
        // this key read empty.
        key(s, "推荐职业", c % 3 == 0 ? "" : (c % 3 == 1 ? "PF" : "SG"));
        key(s, "身高", c % 5 ? std::to_string(190 + c % 30) + " cm" : "可设置");
        key(s, "球队", teams[c % 21]);
        for (int a = 0; a < 12; ++a) {
            // v stays in 10..89: 10 plus a remainder of 80.
            const int v = 10 + (c * 7 + a * 13) % 80;
            key(s, Abilities[a], (v < 10 ? "0" : "") + std::to_string(v));
        }
        key(s, "链接", "http://example.invalid/thread-" + std::to_string(1000 + c) + "-1-1.html");
        // Only every seventh character (0, 7, 14, …) gets this extra key.
        if (c % 7 == 0)
            key(s, "特殊", "1");
    }
    std::vector<std::string> skills;
    for (int p = 0; p < 5; ++p) {
        section(Positions[p]);
        for (int kind = 0; kind < 2; ++kind) {
            for (int i = 1; i <= 35; ++i) {
                // For each position, 35 skills are followed by 35 fancy moves, so skills ends up
                // holding 70 names per position.
                const std::string name = chineseName(p * 1000 + kind * 100 + i, 4) + Positions[p];
                skills.push_back(name);
                key(Positions[p], (kind ? "花式动作" : "技能") + std::to_string(i), name);
            }
        }
        key(Positions[p], "链接", "http://example.invalid/forum-" + std::to_string(p) + ".html");
    }
    // The detail sections follow the order of skills: i / 70 gives the position, and i % 70 below
    // 35 marks a skill. For example, i = 105 is a move of position 1.
    for (std::size_t i = 0; i < skills.size(); ++i) {
        const std::string& s = skills[i];
        section(s);
        key(s, "必备指数", "★★★☆☆");
        key(s, "类型", i % 70 < 35 ? "技能" : "花式动作");
        key(s, "职业", Positions[i / 70]);
        key(s, "等级", std::to_string(1 + i % 50) + "级");
        key(s, "价格", std::to_string(100 + i * 10) + "点券");
        key(s, "触发条件", "持球突破时按下加速键");
        key(s, "其他说明", "与队友配合效果更佳");
    }
    return db;
}

using Clock = std::chrono::steady_clock;

// Median time per call over several rounds of calls, in microseconds.
template <typename F> double timePerCall(int calls, F&& f)
{
    // Seven rounds; the sort puts the median at rounds[3], so one slow round from machine load
    // does not move the figure.
    std::vector<double> rounds;
    for (int r = 0; r < 7; ++r) {
        const auto start = Clock::now();
        for (int i = 0; i < calls; ++i)
            f(i);
        rounds.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count() / calls);
    }
    std::sort(rounds.begin(), rounds.end());
    return rounds[rounds.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir temp;
    // With no argument, the file goes in a temporary folder that is removed when temp goes out of
    // scope.
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : temp.path();
    const QString path = folder + "/KVTdata.dat";

    const Database db = makeDatabase();
    // The file on disk holds GBK bytes, while the UTF-8 copy is kept for counting keys and
    // sections.
    const std::string gbk = *Codepage::utf8ToGbk(db.utf8);
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        f.write(gbk.data(), static_cast<qint64>(gbk.size()));
    }
    const IniFile ini(path);

    // Keys spread evenly through the whole file, first to last.
    std::vector<std::pair<QString, QString>> probes;
    const std::size_t count = 200;
    for (std::size_t i = 0; i < count; ++i) {
        // Index i * (N - 1) / 199 runs from 0 for i = 0 to N - 1 for i = 199, so the first and
        // last keys are both probed.
        const auto& k = db.keys[i * (db.keys.size() - 1) / (count - 1)];
        probes.emplace_back(QString::fromStdString(k.first), QString::fromStdString(k.second));
    }
    for (const auto& [s, k] : probes) {
        // Runs each probe once before timing and stops if any key other than the known empty one
        // reads empty.
        if (ReadIni(ini, s, k).isEmpty() && k != "推荐职业") {
            std::fprintf(stderr, "probe %s/%s read empty\n", qPrintable(s), qPrintable(k));
            return 1;
        }
    }
    // The first ReadIni of an empty key removed it; from here the file stays as it is.
    const std::string filePath = QFile::encodeName(path).toStdString();

    // Every timed call adds to sink, and main returns 1 when sink is 0, so the results are used.
    std::size_t sink = 0;
    const int calls = 2000;
    // The least a reader can do: read every byte and decode it once, without looking for a key.
    const double baseline = timePerCall(calls, [&](int) {
        std::string bytes;
        ProfileFile::readAll(filePath, bytes);
        sink += Codepage::gbkToUtf8(bytes).size();
    });
    const double baselineQString = timePerCall(calls, [&](int) {
        std::string bytes;
        ProfileFile::readAll(filePath, bytes);
        sink += QString::fromStdString(Codepage::gbkToUtf8(bytes)).size();
    });
    const double read = timePerCall(calls, [&](int i) {
        // Cycles through the 200 probes, so one round of 2000 calls reads each probe ten times.
        const auto& [s, k] = probes[static_cast<std::size_t>(i) % probes.size()];
        sink += static_cast<std::size_t>(ReadIni(ini, s, k).size());
    });
    const double readMissing = timePerCall(
        calls, [&](int) { sink += static_cast<std::size_t>(ReadIni(ini, "不存在的角色", "性别").size()); });
    const double readFirst = timePerCall(calls, [&](int i) {
        // i % 61 walks keys 角色0 to 角色60 of a section written near the start.
        sink += static_cast<std::size_t>(ReadIni(ini, "所有角色", "角色" + QString::number(i % 61)).size());
    });

    const QString mid = probes[probes.size() / 2].first;
    const double writeChange = timePerCall(50, [&](int i) {
        // Alternates the value so every call changes the file. In each round of 50, the last call
        // (i = 49) writes 甲, so the first write 乙 below still changes it, and the rest find the
        // same value.
        sink += static_cast<bool>(WriteIni(ini, mid, "备注", i % 2 ? "甲" : "乙")) ? 1 : 0;
    });
    const double writeSame =
        timePerCall(500, [&](int) { sink += static_cast<bool>(WriteIni(ini, mid, "备注", "乙")) ? 1 : 0; });

    std::printf("database: %zu bytes, %zu keys, %zu sections\n", gbk.size(), db.keys.size(),
                static_cast<std::size_t>(std::count(db.utf8.begin(), db.utf8.end(), '[')));
    std::printf("baseline, read + decode whole file (UTF-8):   %9.1f us\n", baseline);
    std::printf("baseline, read + decode whole file (QString): %9.1f us\n", baselineQString);
    std::printf("ReadIni, keys spread through the file:        %9.1f us   ratio %.2f (%.2f vs QString)\n",
                read, read / baseline, read / baselineQString);
    std::printf("ReadIni, missing section (whole-file scan):   %9.1f us   ratio %.2f\n", readMissing,
                readMissing / baseline);
    std::printf("ReadIni, the character list near the start:   %9.1f us   ratio %.2f\n", readFirst,
                readFirst / baseline);
    std::printf("WriteIni, value changed (file rewritten):     %9.1f us\n", writeChange);
    std::printf("WriteIni, same value again (no write):        %9.1f us\n", writeSame);
    // Exits with 1 if sink is 0, meaning no timed call produced anything.
    return sink == 0 ? 1 : 0;
}
