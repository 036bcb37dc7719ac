/*
 * Implements the numbered name lists. The factories fix each list's file, section, key prefix and
 * index range, and every walk builds its keys with keyAt, going from first to last. Each walk
 * opens an IniPathScope on the list's file, so its ReadIni, WriteIni and DeleteIniKey calls, which
 * name no file, use that file. All walks but scanExact also hold an IniReadBatch, so the whole
 * range costs one read of the file. entries feeds scan, while registerName and removeName write
 * through the same scope.
 */
#include "database/NumberedList.h"

#include "common/Ini.h"
#include "common/IniReadBatch.h"
#include "database/DatabaseFormat.h"

#include <utility>

using namespace DatabaseFormat;

NumberedList::NumberedList(QString file, QString section, QString prefix, int first, int last)
    : m_file(std::move(file)), m_section(std::move(section)), m_prefix(std::move(prefix)), m_first(first),
      m_last(last)
{}

// Team keys run from 球队0 to 球队20, which is 21 slots.
NumberedList NumberedList::teams(const QString& file)
{
    return {file, TeamListSection, TeamListPrefix, 0, 20};
}

NumberedList NumberedList::allCharacters(const QString& file)
{
    return {file, CharacterListSection, CharacterKeyPrefix, 0, 60};
}

NumberedList NumberedList::allCharactersForEditing(const QString& file)
{
    return {file, CharacterListSection, CharacterKeyPrefix, 0, 50};
}

// Class lists start at index 1: "PF" gives section 角色PF with keys 角色1 to 角色20, and 角色0 there is
// never walked.
NumberedList NumberedList::classMembers(const QString& file, const QString& positionClass)
{
    return {file, ClassSectionPrefix + positionClass, CharacterKeyPrefix, 1, 20};
}

NumberedList NumberedList::teamMembers(const QString& file, const QString& team)
{
    // The team's name is the section itself, so its member keys 角色1 to 角色5 can sit beside the
    // record or skill keys of a section with the same name.
    return {file, team, CharacterKeyPrefix, 1, 5};
}

NumberedList NumberedList::positionSkills(const QString& file, const QString& position)
{
    return positionList(file, position, SkillKind);
}

NumberedList NumberedList::positionMoves(const QString& file, const QString& position)
{
    return positionList(file, position, MoveKind);
}

NumberedList NumberedList::positionList(const QString& file, const QString& position, const QString& kind)
{
    // The kind names its list: "技能" + index or "花式动作" + index.
    return {file, position, kind, 1, 35};
}

// No padding is added: index 7 gives "角色7", never "角色07".
QString NumberedList::keyAt(int index) const
{
    return m_prefix + QString::number(index);
}

// Each walk reads the file once, however many indexes it looks at.

std::vector<NumberedList::Entry> NumberedList::entries() const
{
    const IniPathScope scope(m_file);
    // One reading of the file serves every index of the range.
    const IniReadBatch reads;
    std::vector<Entry> found;
    for (int i = m_first; i <= m_last; ++i) {
        QString name = ReadIni(m_section, keyAt(i));
        // Empty values are skipped rather than ending the walk, because removals leave gaps
        // anywhere in the range.
        if (!name.isEmpty())
            found.push_back({i, std::move(name)});
    }
    return found;
}

QStringList NumberedList::scan() const
{
    QStringList names;
    for (Entry& entry : entries())
        names << std::move(entry.name);
    return names;
}

QStringList NumberedList::scanExact() const
{
    const IniPathScope scope(m_file);
    QStringList names;
    for (int i = m_first; i <= m_last; ++i) {
        // ReadIniExact keeps undecodable bytes as escapes, so a name from here can be passed back
        // to removeName, which compares the same exact reading.
        const QString name = ReadIniExact(m_section, keyAt(i));
        if (!name.isEmpty())
            names << name;
    }
    return names;
}

int NumberedList::indexOf(const QString& name) const
{
    const IniPathScope scope(m_file);
    const IniReadBatch reads;
    // The walk runs in index order and compares exact text, so the first match is the lowest
    // index, and a value that differs only in case is not found.
    for (int i = m_first; i <= m_last; ++i)
        if (ReadIni(m_section, keyAt(i)) == name)
            return i;
    return -1;
}

NumberedList::Registration NumberedList::registerName(const QString& name) const
{
    // One pass does both scans of the rule: the name anywhere in the range wins
    // over an earlier gap. An empty name "is held" by the first empty index, so
    // it is never written.
    const IniPathScope scope(m_file);
    const IniReadBatch reads;
    int firstEmpty = -1;
    // Example with indexes 1 to 5 holding "A", "", "B", "C", "": index 2 is noted as the first
    // gap, and the name "C" returns AlreadyListed at index 4. The name "D" reaches the end and is
    // written into 角色2.
    for (int i = m_first; i <= m_last; ++i) {
        const QString value = ReadIni(m_section, keyAt(i));
        if (value == name)
            return Registration::AlreadyListed;
        if (value.isEmpty() && firstEmpty < 0)
            firstEmpty = i;
    }
    // Every index held some other name, so nothing is written.
    if (firstEmpty < 0)
        return Registration::Full;
    // A write the file refuses becomes WriteFailed instead of Added.
    return WriteIni(m_section, keyAt(firstEmpty), name) ? Registration::Added : Registration::WriteFailed;
}

int NumberedList::removeName(const QString& name) const
{
    const IniPathScope scope(m_file);
    const IniReadBatch reads;
    int removed = 0;
    for (int i = m_first; i <= m_last; ++i) {
        // Bytes GBK cannot decode read as U+FFFD; only the exact reading
        // tells such a value from another.
        const QString value = ReadIni(m_section, keyAt(i));
        if (value == name ||
            (value.contains(QChar::ReplacementCharacter) && ReadIniExact(m_section, keyAt(i)) == name)) {
            // A delete the file refuses leaves the key in place and is not counted, so the result
            // can be lower than the number of matches.
            if (DeleteIniKey(m_section, keyAt(i)))
                ++removed;
        }
    }
    return removed;
}
