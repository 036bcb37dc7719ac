// What the skills reference reads of a database of arbitrary bytes
// (app/tools/SkillsReader.h). What must hold: a position's skills and fancy
// moves are the values of their keys 1 to 35 in key order, empty ones left
// out, each as the reader gives it (at most 143 GBK bytes, no spaces at the
// ends); its link and a skill's details are what their keys hold; the
// details of every name listed can be read.

#include "app/tools/SkillsReader.h"
#include "database/DatabaseFormat.h"
#include "fuzz/support/FuzzFiles.h"

#include <cstdint>

using fuzz::check;

namespace {

QString read(const std::string& bytes, const QString& section, const QString& key)
{
    return fuzz::readAs(Profile::getString(bytes, fuzz::utf8(section), fuzz::utf8(key), 144));
}

QStringList listed(const std::string& bytes, const QString& section, const QString& prefix)
{
    QStringList names;
    for (int i = 1; i <= 35; ++i) {
        const QString name = read(bytes, section, prefix + QString::number(i));
        if (!name.isEmpty())
            names << name;
    }
    return names;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    const QString position = in.ConsumeBool()
                                 ? DatabaseFormat::Positions.at(in.ConsumeIntegralInRange<qsizetype>(0, 4))
                                 : fuzz::text(fuzz::name(in));
    const std::string bytes = in.ConsumeRemainingBytesAsString();
    const QString path = fuzz::scratchFile(QStringLiteral("KVTdata.dat"));
    fuzz::putFile(path, bytes);

    const PositionSkills lists = ReadPositionSkills(IniFile(path), position);
    check(lists.skills == listed(bytes, position, DatabaseFormat::SkillListPrefix),
          "the skills as the file lists them");
    check(lists.moves == listed(bytes, position, DatabaseFormat::MoveListPrefix),
          "the moves as the file lists them");
    check(lists.link == read(bytes, position, DatabaseFormat::PositionLinkKey),
          "the link as the file holds it");
    for (const QString& name : lists.skills + lists.moves)
        check(Codepage::gbkLength(fuzz::utf8(name)) <= 143 && !name.startsWith(u' ') && !name.endsWith(u' '),
              "a listed name is as the reader gives it");

    // The details of a name listed, on the file as the lists left it.
    const QStringList names = lists.skills + lists.moves;
    if (names.isEmpty())
        return 0;
    const QString name = names.at(in.ConsumeIntegralInRange<qsizetype>(0, names.size() - 1));
    const std::string now = fuzz::fileBytes(path).value_or(std::string());
    const std::array<QString, 7> details = ReadSkillDetails(IniFile(path), name);
    for (std::size_t i = 0; i < details.size(); ++i)
        check(details[i] == read(now, name, SkillDetailKeys()[i]), "a detail as the file holds it");
    return 0;
}
