// Character editing: save, delete, refresh, the removals from a team and from
// a class, and the input guards of the character editor.

#include "common/Gbk.h"
#include "database/CharacterEdits.h"
#include "database/DatabaseFormat.h"
#include "database/SectionName.h"
#include "dbtool/EditorDialogs.h"
#include "dbtool/KVT_data.h"
#include "forms/CheckBox.h"
#include "forms/Dialogs.h"
#include "forms/EditableCombo.h"
#include "forms/ListBox.h"
#include "forms/TextBox.h"

using namespace DatabaseFormat;

QString KVT_data::EditedPositionClass() const
{
    return CharacterEdits::positionClass(zhiye->text(), tuijianzhiye->text());
}

DataInformation KVT_data::EditedInformation() const
{
    return {Update->text(), Redactor->text(), Change->text()};
}

void KVT_data::baocun_Click()
{
    // First the focus: an ability box being left pads its value before the checks.
    xingming->setFocus();
    const CharacterEdits edits(Database());

    const QString name = TrimmedName(xingming);
    CharacterRecord record;
    record.gender = xingbie->text();
    record.characterClass = zhiye->text();
    record.recommendedPosition = tuijianzhiye->text();
    record.height = shengao->text();
    record.team = SectionName::trimmed(qiudui->text());
    const QList<TextBox*> abilities = abilityBoxes();
    for (TextBox* box : abilities)
        record.abilities << box->text();
    record.link = lianjie->text();
    record.special = Teshu->value();

    using Field = CharacterEdits::SaveField;
    const CharacterEdits::SaveCheck check = edits.checkSave(name, record, tuijianzhiye->isEnabled());
    // The team box shows the team trimmed once the checks have come to it.
    if (check.field == Field::Team || check.field == Field::Ability || check.field == Field::PositionClass ||
        check.field == Field::Passed)
        TrimmedName(qiudui);
    switch (check.field) {
    case Field::Name:
        return Refuse(xingming);
    case Field::Gender:
        return Refuse(xingbie);
    case Field::Class:
        return Refuse(zhiye);
    case Field::RecommendedPosition:
        return Refuse(tuijianzhiye);
    case Field::Height:
        return Refuse(shengao);
    case Field::Team:
        return Refuse(qiudui);
    case Field::Ability:
        return Refuse(abilities.at(check.ability));
    case Field::PositionClass:
        // 性别 changed away from "可选择" leaves 推荐职业 disabled until the
        // class rule runs again; the class would then be empty and the name
        // registered into a section "角色". The rule runs now and the user
        // picks a position.
        zhiye_Change();
        return Refuse(tuijianzhiye);
    case Field::Passed:
        break;
    }

    if (!EditorDialogs::confirm(QStringLiteral("将要保存“") + name + QStringLiteral("”的数据，是否继续？")))
        return;

    const DatabaseChange change = edits.save(name, EditedInformation(), record);
    if (!change.stored())
        return EditorDialogs::writeFailed(QStringLiteral("保存"), change.failure(), edits.file());
    EditorDialogs::result(QStringLiteral("保存完毕！"));
}

void KVT_data::shanchu_Click()
{
    xingming->setFocus();
    // A picked name the box cannot show is deleted as the file holds it.
    const bool picked = CharacterSection() != xingming->text();
    const QString name = picked ? CharacterSection() : TrimmedName(xingming);
    if (name.isEmpty())
        return;
    if (!CharacterEdits::deletable(name, picked))
        return Refuse(xingming);
    if (!EditorDialogs::confirm(QStringLiteral("将要删除角色“") + ShownText(name) +
                                QStringLiteral("”的数据，是否继续？")))
        return;

    const CharacterEdits edits(Database());
    const CharacterEdits::Removal removal = edits.remove(name, EditedPositionClass());
    if (!removal.change.stored())
        return EditorDialogs::writeFailed(QStringLiteral("删除"), removal.change.failure(), edits.file());
    // A team's or a skill's name is listed as no character and has no record.
    if (removal.removed == 0) {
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
    if (!CharacterEdits::removableFromTeam(team)) {
        Dialogs::current().beep();
        return;
    }
    if (!EditorDialogs::confirm(QStringLiteral("将“") + team + QStringLiteral("”中的“") + member +
                                QStringLiteral("”移除吗？")))
        return;

    const CharacterEdits edits(Database());
    const DatabaseChange change = edits.removeFromTeam(team, member);
    if (!change.stored())
        return EditorDialogs::writeFailed(QStringLiteral("移除"), change.failure(), edits.file());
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

    const CharacterEdits edits(Database());
    const DatabaseChange change = edits.removeFromClass(positionClass, name);
    if (!change.stored())
        return EditorDialogs::writeFailed(QStringLiteral("移除"), change.failure(), edits.file());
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
    const QString settled = CharacterEdits::settledHeight(shengao->text());
    if (settled != shengao->text()) {
        shengao->setText(settled);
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
    const QString padded = CharacterEdits::paddedAbility(box->text());
    if (padded != box->text())
        box->setText(padded);
}
