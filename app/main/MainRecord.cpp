#include "app/main/Main.h"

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
    const QString section = Frame1->CharacterSection();
    auto read = [&](const QString& key) { return ReadIni(database, section, key); };

    Frame1->Qiudui2->setCaption(read(Db::TeamKey));
    Frame1->Xingbie->setCaption(read(Db::GenderKey));
    Frame1->Zhiye->setCaption(read(Db::ClassKey));
    RecordRecommendedPosition = read(Db::RecommendedPositionKey);
    Frame1->Shengao->setCaption(read(Db::HeightKey));
    std::array<QString, Db::AbilityCount> values;
    for (size_t i = 0; i < Frame4->AbilityValueLabels.size(); ++i) {
        values[i] = read(Db::AbilityKeys.at(int(i)));
        Frame4->AbilityValueLabels[i]->setCaption(values[i]);
    }
    RecordLink = read(Db::LinkKey);
    RecordSpecial = read(Db::SpecialKey);

    RecordTotal = BaseSettings::CaptionSum(values);
    Frame4->Zonghe->setCaption(RecordTotal);

    const ClassReferenceRow& row = ClassReferenceRowFor(Frame1->Zhiye->caption());
    for (size_t i = 0; i < Frame4->AbilityMarkLabels.size(); ++i) {
        const ClassMark mark = AbilityClassMark(values[i], row.values[i]);
        Frame4->AbilityMarkLabels[i]->setCaption(mark.caption);
        Frame4->AbilityMarkLabels[i]->setForeColor(Colors::fromBgr(ClassMarkForeColor(mark.kind)));
    }
    const ClassMark sumMark = SumClassMark(RecordTotal, row.total);
    Frame4->ZH->setCaption(sumMark.caption);
    Frame4->ZH->setForeColor(Colors::fromBgr(ClassMarkForeColor(sumMark.kind)));
}

IniFile Main::Database() const
{
    return DatabaseReads.inReadSession() ? DatabaseReads : IniFile(DatabaseFormat::databasePath());
}

void Main::ShowAbilities()
{
    for (size_t i = 0; i < Frame4->AbilityValueLabels.size(); ++i) {
        Frame4->AbilityValueLabels[i]->setVisible(true);
        Frame4->AbilityMarkLabels[i]->setVisible(true);
        // Black again: the red of values changed by the last build's options goes.
        Frame4->AbilityValueLabels[i]->setForeColor(Colors::fromBgr(0));
    }
    Frame4->Zonghe->setVisible(true);
    Frame4->ZH->setVisible(true);
    Frame4->Label_FZNL->setEnabled(true);
    Frame4->Label_FZNL->setTag(QStringLiteral("1"));
    Frame4->Label_NLDB->setTag(QStringLiteral("1"));
    Timer4->setEnabled(true);
    Timer5->setEnabled(true);
    AbilitiesShown = true;
}

void Main::HideAbilities()
{
    for (size_t i = 0; i < Frame4->AbilityValueLabels.size(); ++i) {
        Frame4->AbilityValueLabels[i]->setVisible(false);
        Frame4->AbilityMarkLabels[i]->setVisible(false);
    }
    Frame4->Zonghe->setVisible(false);
    Frame4->ZH->setVisible(false);
    Frame4->Label_FZNL->setEnabled(false);
    AbilitiesShown = false;
}
