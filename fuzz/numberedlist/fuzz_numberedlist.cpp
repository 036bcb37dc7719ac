// The numbered lists of the database (database/NumberedList.h) in a file of
// arbitrary bytes, every kind of list, call after call, each checked against
// what the byte layer reads of the file as it was before the call:
// - scan gives the values of the range in index order, empty ones skipped,
//   each without spaces at its ends and at most 143 GBK bytes, and removes
//   the empty keys it meets;
// - scanExact, right after, shows as scan wherever it lists as many names
//   (what both programs rely on to carry a name as the file holds it);
// - indexOf is the lowest index holding the name, or -1;
// - registerName writes a name only into the first empty index, and only
//   when no index holds it yet; a name written reads back;
// - removeName removes no other name, and counts no more than it found.
// An index that read empty may read a later copy of its key once the empty
// one is removed (the first copy of a key counts): only names read before
// are held to stay.

#include "common/Gbk.h"
#include "database/NumberedList.h"
#include "fuzz/support/FuzzFiles.h"

#include <QStringList>
#include <cstdint>

using fuzz::check;

namespace {

NumberedList listOf(FuzzedDataProvider& in, const IniFile& file)
{
    static const char* const Positions[] = {"C", "PF", "SF", "SG", "PG", "c", "X"};
    const QString position =
        QString::fromUtf8(Positions[in.ConsumeIntegralInRange<std::size_t>(0, std::size(Positions) - 1)]);
    switch (in.ConsumeIntegralInRange(0, 6)) {
    case 0:
        return NumberedList::teams(file);
    case 1:
        return NumberedList::allCharacters(file);
    case 2:
        return NumberedList::allCharactersForEditing(file);
    case 3:
        return NumberedList::classMembers(file, position);
    case 4:
        return NumberedList::teamMembers(file, fuzz::text(fuzz::name(in)));
    case 5:
        return NumberedList::positionSkills(file, position);
    default:
        return NumberedList::positionMoves(file, position);
    }
}

// What the reads of the list's range give on these bytes, index by index.
QStringList valuesOf(const NumberedList& list, const std::string& bytes)
{
    QStringList values;
    for (int i = list.first(); i <= list.last(); ++i)
        values << fuzz::readAs(
            Profile::getString(bytes, fuzz::utf8(list.section()), fuzz::utf8(list.keyAt(i)), 144));
    return values;
}

QString nameFor(FuzzedDataProvider& in, const QStringList& values)
{
    // Mostly a name the list holds, so that the calls find something.
    QStringList held;
    for (const QString& v : values)
        if (!v.isEmpty())
            held << v;
    if (!held.isEmpty() && in.ConsumeBool())
        return held.at(in.ConsumeIntegralInRange<qsizetype>(0, held.size() - 1));
    return fuzz::text(fuzz::value(in));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    const QString path = fuzz::scratchFile(QStringLiteral("KVTdata.dat"));
    fuzz::putFile(path, in.ConsumeRandomLengthString(4096));

    const int calls = in.ConsumeIntegralInRange(1, 6);
    for (int c = 0; c < calls && in.remaining_bytes() > 0; ++c) {
        const NumberedList list = listOf(in, IniFile(path));
        const std::string before = fuzz::fileBytes(path).value_or(std::string());
        const QStringList values = valuesOf(list, before);
        QStringList listed;
        for (const QString& v : values)
            if (!v.isEmpty())
                listed << v;

        switch (in.ConsumeIntegralInRange(0, 3)) {
        case 0: {
            const QStringList names = list.scan();
            check(names == listed, "a scan lists the values of the range in index order");
            for (const QString& n : names)
                check(Codepage::gbkLength(fuzz::utf8(n)) <= 143 && !n.startsWith(u' ') && !n.endsWith(u' '),
                      "a listed name is as the reader gives it");
            const QStringList exact = list.scanExact();
            if (exact.size() == names.size())
                for (int i = 0; i < names.size(); ++i)
                    check(ShownText(exact.at(i)) == names.at(i), "the exact names show as the names listed");
            break;
        }
        case 1: {
            const QString name = nameFor(in, values);
            const int index = list.indexOf(name);
            const int expected = static_cast<int>(values.indexOf(name));
            check(index == (expected < 0 ? -1 : list.first() + expected), "indexOf finds the lowest index");
            break;
        }
        case 2: {
            const QString name = nameFor(in, values);
            const NumberedList::Registration r = list.registerName(name);
            const std::string after = fuzz::fileBytes(path).value_or(std::string());
            const QStringList now = valuesOf(list, after);
            const qsizetype firstEmpty = values.indexOf(QString());
            if (values.contains(name)) {
                check(r == NumberedList::Registration::AlreadyListed, "a listed name is not listed again");
            } else if (firstEmpty < 0) {
                check(r == NumberedList::Registration::Full, "a full list takes no name");
            } else {
                check(r != NumberedList::Registration::AlreadyListed && r != NumberedList::Registration::Full,
                      "a name goes into the first empty index");
                if (r == NumberedList::Registration::Added && fuzz::readsBackAsWritten(name))
                    check(now.at(firstEmpty) == name, "a registered name reads back");
            }
            for (int i = 0; i < values.size(); ++i)
                if (!values.at(i).isEmpty())
                    check(now.at(i) == values.at(i), "a registration changes no name listed");
            break;
        }
        default: {
            const QString name = nameFor(in, values);
            const int removed = list.removeName(name);
            const QStringList now = valuesOf(list, fuzz::fileBytes(path).value_or(std::string()));
            check(removed >= 0 && removed <= values.count(name) + values.count(ShownText(name)),
                  "a removal counts what it removed");
            for (int i = 0; i < values.size(); ++i)
                if (!values.at(i).isEmpty() && values.at(i) != name && values.at(i) != ShownText(name))
                    check(now.at(i) == values.at(i), "a removal leaves other names alone");
            break;
        }
        }
    }
    return 0;
}
