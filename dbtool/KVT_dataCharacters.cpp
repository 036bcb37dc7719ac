// Character editing: save, delete, refresh, the removals from a team and from
// a class, and the input guards of the character editor.

#include "common/Gbk.h"
#include "common/Ini.h"
#include "common/IniBatch.h"
#include "database/DatabaseFormat.h"
#include "database/NumberedList.h"
#include "database/PositionClass.h"
#include "database/ReservedNames.h"
#include "database/SectionKinds.h"
#include "database/SectionName.h"
#include "dbtool/EditorDialogs.h"
#include "dbtool/KVT_data.h"
#include "forms/CheckBox.h"
#include "forms/Dialogs.h"
#include "forms/EditableCombo.h"
#include "forms/ListBox.h"
#include "forms/TextBox.h"

using namespace DatabaseFormat;

namespace {

// A refused field gets the focus and a beep; no message.
void refuse(QWidget* box)
{
    box->setFocus();
    Dialogs::current().beep();
}

// The name in a box, trimmed as the file trims names, and shown so: a name
// with blanks around it would be written trimmed as a section but listed
// with its blanks, and never be found again.
QString trimmedName(EditableCombo* box)
{
    const QString name = SectionName::trimmed(box->text());
    if (name != box->text())
        box->setText(name);
    return name;
}

// A character may take any name that reads back as written, except the fixed
// sections and the name of a skill, whose details would share its section
// ("职业" is a key of both).
bool acceptableCharacterName(const QString& name)
{
    return SectionName::storable(name) && !ReservedNames::contains(name) &&
           !SectionKinds::holdsSkillDetails(databasePath(), name);
}

// A team is a section of member keys "角色1" ... "角色5": none of the fixed
// sections but the team of characters without a team, and not the marker of
// a character removed from its team.
bool acceptableTeamName(const QString& team)
{
    if (!SectionName::storable(team) || SectionName::same(team, RemovedFromTeam))
        return false;
    return !ReservedNames::contains(team) || SectionName::same(team, NoTeam);
}

// An ability is stored as one or two digits ("7", "07" ... "99"); the other
// program counts a value that is no number as 0. A value loaded from a
// damaged file is shown as it is, so the save is the last place to stop it.
bool abilityValue(const QString& text)
{
    if (text.isEmpty() || text.size() > 2)
        return false;
    for (QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

} // namespace

QString KVT_data::EditedPositionClass() const
{
    const QString positionClass = PositionClass::of(zhiye->text(), tuijianzhiye->text());
    return Positions.contains(positionClass) ? positionClass : QString();
}

void KVT_data::baocun_Click()
{
    // First the focus: an ability box being left pads its value before the checks.
    xingming->setFocus();
    const IniPathScope database(databasePath());

    const QString name = trimmedName(xingming);
    if (name.isEmpty() || !acceptableCharacterName(name))
        return refuse(xingming);
    for (EditableCombo* box : {xingbie, zhiye}) {
        if (box->text().isEmpty())
            return refuse(box);
    }
    if (tuijianzhiye->isEnabled() && tuijianzhiye->text().isEmpty())
        return refuse(tuijianzhiye);
    if (shengao->text().isEmpty())
        return refuse(shengao);
    const QString team = trimmedName(qiudui);
    if (team.isEmpty() || !acceptableTeamName(team))
        return refuse(qiudui);
    for (TextBox* box : abilityBoxes()) {
        if (!abilityValue(box->text()))
            return refuse(box);
    }

    // 性别 changed away from "可选择" leaves 推荐职业 disabled until the class
    // rule runs again; the class would then be empty and the name registered
    // into a section "角色". The rule runs now and the user picks a position.
    const bool inAClass = PositionClass::isRegistered(xingbie->text());
    const QString positionClass = EditedPositionClass();
    if (inAClass && positionClass.isEmpty()) {
        zhiye_Change();
        return refuse(tuijianzhiye);
    }

    if (!EditorDialogs::confirm(QStringLiteral("将要保存“") + name + QStringLiteral("”的数据，是否继续？")))
        return;

    const bool stored = IniBatch::run([&] {
        Batched::WriteIni(InfoSection, InfoDateKey, Update->text());
        Batched::WriteIni(InfoSection, InfoEditorKey, Redactor->text());
        Batched::WriteIni(InfoSection, InfoChangeKey, Change->text());
        // Full lists are skipped without a word: the record is still written.
        NumberedList::teams(databasePath()).registerName(team);
        NumberedList::allCharactersForEditing(databasePath()).registerName(name);
        if (inAClass)
            NumberedList::classMembers(databasePath(), positionClass).registerName(name);
        NumberedList::teamMembers(databasePath(), team).registerName(name);

        Batched::WriteIni(name, GenderKey, xingbie->text());
        Batched::WriteIni(name, ClassKey, zhiye->text());
        Batched::WriteIni(name, RecommendedPositionKey, tuijianzhiye->text());
        Batched::WriteIni(name, HeightKey, shengao->text());
        Batched::WriteIni(name, TeamKey, team);
        const QList<TextBox*> boxes = abilityBoxes();
        for (int i = 0; i < boxes.size(); ++i)
            Batched::WriteIni(name, AbilityKeys.at(i), boxes.at(i)->text());
        Batched::WriteIni(name, LinkKey, lianjie->text());
        // An unticked box writes nothing: a stored "1" stays.
        if (Teshu->value())
            Batched::WriteIni(name, SpecialKey, SpecialValue);
    });
    if (!stored)
        return EditorDialogs::writeFailed(QStringLiteral("保存"));
    EditorDialogs::result(QStringLiteral("保存完毕！"));
}

void KVT_data::shanchu_Click()
{
    xingming->setFocus();
    const IniPathScope database(databasePath());
    // A picked name the box cannot show is deleted as the file holds it.
    const bool picked = CharacterSection() != xingming->text();
    const QString name = picked ? CharacterSection() : trimmedName(xingming);
    if (name.isEmpty())
        return;
    // A fixed section is never deleted as a character.
    if ((!picked && !SectionName::storable(name)) || ReservedNames::contains(name))
        return refuse(xingming);
    if (!EditorDialogs::confirm(QStringLiteral("将要删除角色“") + ShownText(name) +
                                QStringLiteral("”的数据，是否继续？")))
        return;

    const QString positionClass = EditedPositionClass();
    int removed = 0;
    const bool stored = IniBatch::run([&] {
        removed = NumberedList::allCharactersForEditing(databasePath()).removeName(name);
        // The team the record names, whatever the team box shows.
        const QString team = ReadIni(name, TeamKey);
        if (!team.isEmpty())
            removed += NumberedList::teamMembers(databasePath(), team).removeName(name);
        if (!positionClass.isEmpty())
            removed += NumberedList::classMembers(databasePath(), positionClass).removeName(name);
        // Only a character's record goes; a team or a skill of that name stays.
        if (SectionKinds::removeCharacterRecord(databasePath(), name))
            ++removed;
    });
    if (!stored)
        return EditorDialogs::writeFailed(QStringLiteral("删除"));
    // A team's or a skill's name is listed as no character and has no record.
    if (removed == 0) {
        EditorDialogs::result(QStringLiteral("数据库中没有角色“") + name +
                              QStringLiteral("”，未删除任何数据！"));
        return;
    }
    EditorDialogs::result(QStringLiteral("已成功删除该角色数据。"));
}

void KVT_data::shuaxin_Click()
{
    xingming->setFocus();
    if (EditorDialogs::confirm(QStringLiteral("刷新将不更改“") + xingming->text() +
                               QStringLiteral("”的数据，是否继续？")))
        OpenDatabase();
}

void KVT_data::ListQiudui_DblClick()
{
    const QString member = ListQiudui->text();
    const QString team = SectionName::trimmed(qiudui->text());
    // Without a selection, or while the box names no team, there is nothing to remove.
    if (member.isEmpty() || team.isEmpty())
        return;
    // Only a team's own section holds members; a fixed section is not touched.
    if (ReservedNames::contains(team) && !SectionName::same(team, NoTeam)) {
        Dialogs::current().beep();
        return;
    }
    if (!EditorDialogs::confirm(QStringLiteral("将“") + team + QStringLiteral("”中的“") + member +
                                QStringLiteral("”移除吗？")))
        return;

    const IniPathScope database(databasePath());
    const bool stored = IniBatch::run([&] {
        const NumberedList members = NumberedList::teamMembers(databasePath(), team);
        for (int i = members.first(); i <= members.last(); ++i) {
            if (ReadIni(team, members.keyAt(i)) != member)
                continue;
            // A member who has moved to another team keeps it.
            if (SectionName::same(ReadIni(member, TeamKey), team))
                Batched::WriteIni(member, TeamKey, RemovedFromTeam);
            Batched::DeleteIniKey(team, members.keyAt(i));
        }
    });
    if (!stored)
        return EditorDialogs::writeFailed(QStringLiteral("移除"));
    EditorDialogs::result(QStringLiteral("已成功移除。注意：“") + member +
                          QStringLiteral("”需要重新选择球队！"));
    qiudui_Change();
}

void KVT_data::ListJuese_DblClick()
{
    if (xingbie->text() == Selectable)
        return;
    const QString name = ListJuese->text();
    const QString positionClass = EditedPositionClass();
    if (name.isEmpty() || positionClass.isEmpty())
        return;
    if (!EditorDialogs::confirm(QStringLiteral("将职业分类“") + positionClass + QStringLiteral("”中的“") +
                                name + QStringLiteral("”移除吗？")))
        return;

    const IniPathScope database(databasePath());
    // The name's record is not changed.
    const bool stored =
        IniBatch::run([&] { NumberedList::classMembers(databasePath(), positionClass).removeName(name); });
    if (!stored)
        return EditorDialogs::writeFailed(QStringLiteral("移除"));
    EditorDialogs::result(QStringLiteral("已成功移除！"));
    FillSameClassList();
}

void KVT_data::xingbie_KeyUp(int, Qt::KeyboardModifiers)
{
    xingbie->setText(Selectable);
    Dialogs::current().beep();
}

void KVT_data::zhiye_KeyUp(int, Qt::KeyboardModifiers)
{
    // The text's change handling runs the recommended-position rule.
    zhiye->setText(Selectable);
    Dialogs::current().beep();
}

void KVT_data::tuijianzhiye_KeyUp(int, Qt::KeyboardModifiers)
{
    // The text's change handling refills the same-class list.
    tuijianzhiye->setText(QString());
    Dialogs::current().beep();
}

void KVT_data::shengao_KeyUp(int, Qt::KeyboardModifiers)
{
    if (shengao->text() == QLatin1String("0")) {
        shengao->setText(SettableHeight);
        Dialogs::current().beep();
    }
    if (shengao->text().isEmpty()) {
        shengao->setText(SettableHeight);
        Dialogs::current().beep();
    }
}

void KVT_data::Ability_KeyPress(TextBox*, int& keyAscii)
{
    constexpr int Backspace = 8;
    if ((keyAscii >= '0' && keyAscii <= '9') || keyAscii == Backspace)
        return;
    keyAscii = 0;
    Dialogs::current().beep();
}

void KVT_data::Ability_LostFocus(TextBox* box)
{
    const QString text = box->text();
    if (text == QLatin1String("0"))
        box->setText(QString());
    else if (text.size() == 1 && text.at(0) >= u'1' && text.at(0) <= u'9')
        box->setText(QLatin1Char('0') + text);
}
