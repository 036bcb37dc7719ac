/*
 * Each edit runs its writes and list changes as one DatabaseChange, whose lambda gets the file the
 * change works on, so a refused write leaves the database as it was. When the change is not
 * stored, the result is reset afterwards (WriteFailed, or no entries removed) so it never reports
 * what the file did not take. acceptableName and deletable only check names and write nothing.
 */
#include "database/SkillEdits.h"

#include "common/IniBatch.h"
#include "common/IniReadBatch.h"
#include "database/DatabaseFormat.h"
#include "database/ReservedNames.h"
#include "database/SectionKinds.h"
#include "database/SectionName.h"

#include <utility>

using namespace DatabaseFormat;

SkillEdits::SkillEdits(IniFile file) : m_file(std::move(file)) {}

bool SkillEdits::acceptableName(const QString& trimmedName) const
{
    // Both checks need no file, so a name that fails them costs no read.
    if (!SectionName::storable(trimmedName) || ReservedNames::contains(trimmedName))
        return false;
    // One read batch serves both list lookups, so the file is read once for the two.
    const IniReadBatch reads(m_file);
    return !NumberedList::allCharacters(reads).contains(trimmedName) &&
           !NumberedList::teams(reads).contains(trimmedName);
}

// Unlike acceptableName, this does not look at the character and team lists: a section shared with
// a character or team may still lose its skill details, since removeSkillDetails takes only those.
bool SkillEdits::deletable(const QString& trimmedName)
{
    return SectionName::storable(trimmedName) && !ReservedNames::contains(trimmedName);
}

SkillEdits::Listing SkillEdits::save(const QString& name, const DataInformation& information,
                                     const SkillDetails& details, const QString& position,
                                     const QString& positionLink) const
{
    Listing listing;
    // The lambda fills listing by reference, so the registration it sets reflects the change's
    // copy of the file, not yet the file itself.
    listing.change = DatabaseChange::run(m_file, [&](const IniFile& file) {
        information.store(file);
        Batched::WriteIni(file, name, MustHaveKey, details.mustHave);
        Batched::WriteIni(file, name, KindKey, details.kind);
        Batched::WriteIni(file, name, SkillPositionKey, details.positions);
        Batched::WriteIni(file, name, SkillLevelKey, details.level);
        Batched::WriteIni(file, name, SkillPriceKey, details.price);
        Batched::WriteIni(file, name, SkillTriggerKey, details.trigger);
        Batched::WriteIni(file, name, SkillNotesKey, details.notes);
        Batched::WriteIni(file, position, PositionLinkKey, positionLink);
        // Run last, after the details are written, so the name is listed only in the same change
        // that stores them.
        listing.registration = NumberedList::positionList(file, position, details.kind).registerName(name);
    });
    // registerName may have reported success on the change's copy; if that copy never reached the
    // file, the caller must hear WriteFailed instead.
    if (!listing.change.stored())
        listing.registration = NumberedList::Registration::WriteFailed;
    return listing;
}

SkillEdits::Listing SkillEdits::addToPosition(const QString& name, const QString& position,
                                              const QString& kind) const
{
    Listing listing;
    listing.change = DatabaseChange::run(m_file, [&](const IniFile& file) {
        listing.registration = NumberedList::positionList(file, position, kind).registerName(name);
    });
    if (!listing.change.stored())
        listing.registration = NumberedList::Registration::WriteFailed;
    return listing;
}

SkillEdits::Removal SkillEdits::remove(const QString& name, const QString& position,
                                       const QString& kind) const
{
    Removal removal;
    removal.change = DatabaseChange::run(m_file, [&](const IniFile& file) {
        removal.removed = NumberedList::positionList(file, position, kind).removeName(name);
        // A name the list did not hold changes nothing: the details stay and no other list is
        // read.
        if (removal.removed == 0)
            return;
        // Every position is checked, the edited one included, and both its skill and move lists,
        // so the name still listed under the other kind of the same position keeps its details.
        for (const QString& other : Positions) {
            if (NumberedList::positionSkills(file, other).contains(name) ||
                NumberedList::positionMoves(file, other).contains(name))
                return;
        }
        // A delete the file refuses refuses the whole change, which the
        // caller hears of from the change itself.
        (void)SectionKinds::removeSkillDetails(file, name);
    });
    // The count came from the change's copy; unstored, nothing actually left the list.
    if (!removal.change.stored())
        removal.removed = 0;
    return removal;
}
