#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// One list of names kept under numbered keys of a database section: the key is
// a fixed prefix followed by the decimal index without leading zeros ("角色0",
// "技能35"). There is no count key; every operation walks the whole range, and
// nothing is renumbered, so a removal leaves a gap for the next registration.
//
// A list belongs to one file, named when the list is made. Every operation
// reads and writes that file through the settings-file routines, reading it
// once (an IniReadBatch); inside an IniBatch on the file it works on the
// batch's copy.
// Reads pass no default, so a key whose value is empty disappears from the
// file the first time it is read.
class NumberedList {
public:
    enum class Registration {
        AlreadyListed, // some index already holds the name; nothing written
        Added,         // written into the first empty index
        Full,          // every index taken; nothing written
        WriteFailed,   // the file could not be written
    };

    NumberedList(QString file, QString section, QString prefix, int first, int last);

    // "所有球队", indexes 0 to 20.
    static NumberedList teams(const QString& file);
    // "所有角色" as both programs list it, indexes 0 to 60.
    static NumberedList allCharacters(const QString& file);
    // "所有角色" as the editor registers and removes names, indexes 0 to 50. Names
    // at 51 to 60 are listed but never found, written or removed by the editor.
    static NumberedList allCharactersForEditing(const QString& file);
    // The characters of a position class ("C" ... "PG"): section "角色" + class, indexes 1 to 20;
    // also the class list that KVT2012's message line shows.
    static NumberedList classMembers(const QString& file, const QString& positionClass);
    // The members of a team: the team's own section, indexes 1 to 5.
    static NumberedList teamMembers(const QString& file, const QString& team);
    // The skills of a position ("C" ... "PG"), indexes 1 to 35.
    static NumberedList positionSkills(const QString& file, const QString& position);
    // The fancy moves of a position, indexes 1 to 35.
    static NumberedList positionMoves(const QString& file, const QString& position);
    // The skill or move list of a position by kind ("技能" or "花式动作").
    static NumberedList positionList(const QString& file, const QString& position, const QString& kind);

    const QString& file() const { return m_file; }
    const QString& section() const { return m_section; }
    const QString& prefix() const { return m_prefix; }
    int first() const { return m_first; }
    int last() const { return m_last; }
    QString keyAt(int index) const;

    // One name of the list and the index of its key.
    struct Entry {
        int index;
        QString name;
    };
    // The names of the range with their indexes, in index order, empty
    // indexes skipped.
    std::vector<Entry> entries() const;
    // The same names without their indexes.
    QStringList scan() const;
    // The same names as the file holds them (ReadIniExact): a name with bytes
    // GBK cannot decode keeps them as byte escapes. Removes no empty key.
    QStringList scanExact() const;
    // The lowest index whose value is exactly the name, or -1.
    int indexOf(const QString& name) const;
    bool contains(const QString& name) const { return indexOf(name) >= 0; }
    // Writes the name into the first empty index unless some index already holds it.
    Registration registerName(const QString& name) const;
    // Deletes every index whose value is exactly the name (or, for a name
    // holding byte escapes, exactly its bytes); returns how many were deleted,
    // a delete the file refused not counted.
    int removeName(const QString& name) const;

private:
    QString m_file;
    QString m_section;
    QString m_prefix;
    int m_first;
    int m_last;
};
