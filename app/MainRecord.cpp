/*
 * Loads the stored record of the chosen character from the database file into Main's labels and
 * record fields. It then compares each ability value and the total with the reference row of the
 * record's class, which sets the mark captions and their colours. Database() reuses a read session
 * that is open and otherwise opens the database path. CharacterSection() takes the section from
 * the selected item's data and falls back to the typed text. ShowAbilities and HideAbilities
 * switch the value labels, the mark labels, Zonghe and ZH on or off together and keep
 * AbilitiesShown in step. PadAbilityCaptions rewrites only the captions that padding changes.
 */
#include "app/Main.h"

#include "app/core/CaptionArithmetic.h"
#include "app/core/ClassMarks.h"
#include "app/core/ClassReferenceValues.h"
#include "common/Ini.h"
#include "common/IniReadBatch.h"
#include "database/DatabaseFormat.h"
#include "forms/Colors.h"

// Record loading: the stored record of the character named by Xingming into
// the labels and form variables of Main, with the class reference marks.

void Main::LoadCharacterRecord()
{
    namespace Db = DatabaseFormat;
    // Nineteen reads of one file: it is read once.
    const IniReadBatch database(Database());
    // No default: a key stored with an empty value is removed by its read.
    const QString section = CharacterSection();
    auto read = [&](const QString& key) { return ReadIni(database, section, key); };

    Qiudui2->setCaption(read(Db::TeamKey));
    Xingbie->setCaption(read(Db::GenderKey));
    Zhiye->setCaption(read(Db::ClassKey));
    RecordRecommendedPosition = read(Db::RecommendedPositionKey);
    Shengao->setCaption(read(Db::HeightKey));
    // Holds the twelve texts as they were read; both the sum and the marks below use these texts.
    std::array<QString, 12> values;
    for (size_t i = 0; i < AbilityValueLabels.size(); ++i) {
        values[i] = read(Db::AbilityKeys.at(int(i)));
        AbilityValueLabels[i]->setCaption(values[i]);
    }
    RecordLink = read(Db::LinkKey);
    RecordSpecial = read(Db::SpecialKey);

    // Kept in a field as well as shown, because other code of Main reads RecordTotal after the
    // load.
    RecordTotal = BaseSettings::CaptionSum(values);
    Zonghe->setCaption(RecordTotal);

    // The row is chosen by the class caption that was just set from ClassKey, so the class must be
    // read before this point.
    const ClassReferenceRow& row = ClassReferenceRowFor(Zhiye->caption());
    for (size_t i = 0; i < AbilityMarkLabels.size(); ++i) {
        const ClassMark mark = AbilityClassMark(values[i], row.values[i]);
        AbilityMarkLabels[i]->setCaption(mark.caption);
        AbilityMarkLabels[i]->setForeColor(Colors::fromBgr(ClassMarkForeColor(mark.kind)));
    }
    const ClassMark sumMark = SumClassMark(RecordTotal, row.total);
    ZH->setCaption(sumMark.caption);
    ZH->setForeColor(Colors::fromBgr(ClassMarkForeColor(sumMark.kind)));
}

IniFile Main::Database() const
{
    // Inside an open read session the batch already held is reused; otherwise a fresh IniFile is
    // opened on the database path.
    return DatabaseReads.inReadSession() ? DatabaseReads : IniFile(DatabaseFormat::databasePath());
}

QString Main::CharacterSection() const
{
    const int index = Xingming->listIndex();
    // Item data is used only when an item is selected and carries valid data. A typed name that
    // matches no item (index -1) uses the text itself.
    const QVariant exact = index >= 0 ? Xingming->itemData(index) : QVariant();
    return exact.isValid() ? exact.toString() : Xingming->text();
}

void Main::ShowAbilities()
{
    for (size_t i = 0; i < AbilityValueLabels.size(); ++i) {
        AbilityValueLabels[i]->setVisible(true);
        AbilityMarkLabels[i]->setVisible(true);
        // Black again: the red of values changed by the last build's options goes.
        AbilityValueLabels[i]->setForeColor(Colors::fromBgr(0));
    }
    Zonghe->setVisible(true);
    ZH->setVisible(true);
    Label_FZNL->setEnabled(true);
    Label_FZNL->setTag(QStringLiteral("1"));
    Label_NLDB->setTag(QStringLiteral("1"));
    Timer4->setEnabled(true);
    Timer5->setEnabled(true);
    AbilitiesShown = true;
}

void Main::HideAbilities()
{
    for (size_t i = 0; i < AbilityValueLabels.size(); ++i) {
        AbilityValueLabels[i]->setVisible(false);
        AbilityMarkLabels[i]->setVisible(false);
    }
    Zonghe->setVisible(false);
    ZH->setVisible(false);
    Label_FZNL->setEnabled(false);
    // Unlike ShowAbilities, this leaves Timer4, Timer5, the two tags and the fore colours as they
    // are.
    AbilitiesShown = false;
}

void Main::PadAbilityCaptions()
{
    BaseSettings::AbilityCaptions captions;
    for (std::size_t i = 0; i < captions.size(); ++i)
        captions[i] = AbilityValueLabels[i]->caption();
    const BaseSettings::AbilityCaptions padded = BaseSettings::PadCaptions(captions);
    for (std::size_t i = 0; i < padded.size(); ++i) {
        // Only the captions that padding alters are set again; the labels whose text stays the
        // same are not touched.
        if (padded[i] != captions[i])
            AbilityValueLabels[i]->setCaption(padded[i]);
    }
}
