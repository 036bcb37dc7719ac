#include "database/SkillEdits.h"

#include "common/IniBatch.h"
#include "common/IniReadBatch.h"
#include "database/DatabaseFormat.h"
#include "database/ReservedNames.h"
#include "database/SectionKinds.h"
#include "database/SectionName.h"

#include <utility>

using namespace DatabaseFormat;

SkillEdits::SkillEdits(QString file) : m_file(std::move(file)) {}

bool SkillEdits::acceptableName(const QString& trimmedName) const
{
    if (!SectionName::storable(trimmedName) || ReservedNames::contains(trimmedName))
        return false;
    const IniReadBatch reads;
    return !NumberedList::allCharacters(m_file).contains(trimmedName) &&
           !NumberedList::teams(m_file).contains(trimmedName);
}

bool SkillEdits::deletable(const QString& trimmedName)
{
    return SectionName::storable(trimmedName) && !ReservedNames::contains(trimmedName);
}

SkillEdits::Listing SkillEdits::save(const QString& name, const DataInformation& information,
                                     const SkillDetails& details, const QString& position,
                                     const QString& positionLink) const
{
    Listing listing;
    listing.change = DatabaseChange::run(m_file, [&] {
        information.store();
        Batched::WriteIni(name, MustHaveKey, details.mustHave);
        Batched::WriteIni(name, KindKey, details.kind);
        Batched::WriteIni(name, SkillPositionKey, details.positions);
        Batched::WriteIni(name, SkillLevelKey, details.level);
        Batched::WriteIni(name, SkillPriceKey, details.price);
        Batched::WriteIni(name, SkillTriggerKey, details.trigger);
        Batched::WriteIni(name, SkillNotesKey, details.notes);
        Batched::WriteIni(position, PositionLinkKey, positionLink);
        listing.registration = NumberedList::positionList(m_file, position, details.kind).registerName(name);
    });
    if (!listing.change.stored())
        listing.registration = NumberedList::Registration::WriteFailed;
    return listing;
}

SkillEdits::Listing SkillEdits::addToPosition(const QString& name, const QString& position,
                                              const QString& kind) const
{
    Listing listing;
    listing.change = DatabaseChange::run(m_file, [&] {
        listing.registration = NumberedList::positionList(m_file, position, kind).registerName(name);
    });
    if (!listing.change.stored())
        listing.registration = NumberedList::Registration::WriteFailed;
    return listing;
}

SkillEdits::Removal SkillEdits::remove(const QString& name, const QString& position,
                                       const QString& kind) const
{
    Removal removal;
    removal.change = DatabaseChange::run(m_file, [&] {
        removal.removed = NumberedList::positionList(m_file, position, kind).removeName(name);
        if (removal.removed == 0)
            return;
        for (const QString& other : Positions) {
            if (NumberedList::positionSkills(m_file, other).contains(name) ||
                NumberedList::positionMoves(m_file, other).contains(name))
                return;
        }
        // A delete the file refuses refuses the whole change, which the
        // caller hears of from the change itself.
        (void)SectionKinds::removeSkillDetails(m_file, name);
    });
    if (!removal.change.stored())
        removal.removed = 0;
    return removal;
}
