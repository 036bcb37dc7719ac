#pragma once

// The load and the unload of a tool window over its section of a settings
// file made of arbitrary bytes, for the fuzz targets of those sections.

#include "common/Ini.h"
#include "common/IniBatch.h"
#include "fuzz/support/FuzzFiles.h"
#include "profile/ProfileFile.h"

#include <QStringList>
#include <functional>
#include <limits>
#include <vector>

namespace fuzz {

// Other sections' entries, read before a change, to see that it leaves them alone.
class Probes {
public:
    Probes(FuzzedDataProvider& in, int count)
    {
        for (int i = 0; i < count; ++i) {
            std::string s = name(in);
            std::string k = name(in);
            m_probes.push_back({std::move(s), std::move(k), {}});
        }
    }

    void take(const std::string& bytes)
    {
        for (Probe& p : m_probes)
            p.value = Profile::getString(bytes, p.section, p.key, 144);
    }

    void checkUnchanged(const std::string& bytes, const QString& changedSection) const
    {
        for (const Probe& p : m_probes) {
            if (Profile::sameName(p.section, utf8(changedSection)))
                continue;
            const Profile::Value now = Profile::getString(bytes, p.section, p.key, 144);
            check(now.found == p.value.found && now.text == p.value.text, "other sections stay as they were");
        }
    }

private:
    struct Probe {
        std::string section;
        std::string key;
        Profile::Value value;
    };
    std::vector<Probe> m_probes;
};

inline bool quoted(const QString& text)
{
    return text.size() >= 2 && (text.front() == u'"' || text.front() == u'\'') && text.back() == text.front();
}

// Reads the keys of section from the file at path as a window's load
// does (ReadIni without a default, once each), and checks each against the
// byte layer: the value without spaces at its ends, at most 143 GBK bytes;
// other blanks at its ends only after a cut at 143 bytes or from inside a
// pair of quotes.
inline QStringList checkedLoad(const QString& path, const QString& section, const QStringList& keys)
{
    const std::string before = fileBytes(path).value_or(std::string());
    QStringList texts;
    for (const QString& key : keys) {
        const QString read = ReadIni(IniFile(path), section, key);
        check(read == readAs(Profile::getString(before, utf8(section), utf8(key), 144)),
              "a load reads what the file holds");
        check(Codepage::gbkLength(utf8(read)) <= 143, "a load reads at most 143 GBK bytes");
        if (keptOnWrite(read) != read) {
            // The reader trims the value before it takes off the quotes.
            const Profile::Value whole =
                Profile::getString(before, utf8(section), utf8(key), std::numeric_limits<std::size_t>::max());
            check(whole.length > 143 || Profile::trimBlanks(whole.text) != whole.text,
                  "blanks at the ends of a value read come from a cut or from quotes");
        }
        texts << read;
    }
    return texts;
}

// The window's unload writes back what its load showed (written(i, text) of
// each text read), as the windows do: every key in one change of the file, a
// value the file cannot hold left out alone. What must hold: the unload
// replaces the file once at most; the next load reads what the first did,
// but for a value in a pair of quotes (which the format's reader takes off
// once more) and for blanks other than spaces at the ends of a value (after
// a cut at 143 bytes, or from inside quotes), which the file cannot hold
// (keptOnWrite); a value left out reads exactly as before; other sections
// stay as they were, and the same unload again replaces nothing.
inline void checkUnloadAndLoad(const QString& path, const QString& section, const QStringList& keys,
                               const QStringList& loaded, Probes& probes,
                               const std::function<QString(int, const QString&)>& written)
{
    probes.take(fileBytes(path).value_or(std::string()));
    QList<bool> taken(keys.size(), false);
    const auto unload = [&] {
        [[maybe_unused]] const IniResult stored = IniFile(path).batch([&](const IniFile& file) {
            for (int i = 0; i < keys.size(); ++i)
                taken[i] =
                    Batched::WriteIniUnlessRefused(file, section, keys.at(i), written(i, loaded.at(i)));
        });
    };
    const unsigned long replacedBefore = ProfileFile::replaceCount();
    unload();
    check(ProfileFile::replaceCount() - replacedBefore <= 1, "an unload replaces the file once at most");
    probes.checkUnchanged(fileBytes(path).value_or(std::string()), section);
    const unsigned long replaced = ProfileFile::replaceCount();
    unload();
    check(ProfileFile::replaceCount() == replaced, "the same unload again changes nothing");
    const QStringList again = checkedLoad(path, section, keys);
    for (int i = 0; i < keys.size(); ++i) {
        if (taken.at(i))
            check(again.at(i) == keptOnWrite(loaded.at(i)) || quoted(loaded.at(i)),
                  "the next load reads what the last one did, less the blanks the file cannot hold");
        else
            check(again.at(i) == loaded.at(i), "a value the file cannot hold keeps what the file held");
    }
}

} // namespace fuzz
