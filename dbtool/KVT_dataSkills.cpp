// Skill editing: save with the offer of further positions, delete, refresh
// and the guard of the must-have box.

#include "common/IniReadBatch.h"
#include "database/DatabaseFormat.h"
#include "database/SkillEdits.h"
#include "dbtool/EditorDialogs.h"
#include "dbtool/KVT_data.h"
#include "forms/Dialogs.h"
#include "forms/EditableCombo.h"
#include "forms/OptionButton.h"
#include "forms/TextBox.h"

using namespace DatabaseFormat;

// Walks the five options in the order C, PF, SF, SG, PG and returns the caption of the first one
// that is selected, so the caption is what the edits are filed under.
QString KVT_data::CurrentPosition() const
{
    const QList<OptionButton*> positions{C, PF, SF, SG, PG};
    for (OptionButton* option : positions)
        if (option->value())
            return option->caption();
    // One position is always selected from the start on.
    return CenterClass;
}

// Only jineng is read, so when neither kind option is selected this gives MoveKind; baocun2_Click
// checks for that case before it asks for the kind.
QString KVT_data::CurrentKind() const
{
    return jineng->value() ? SkillKind : MoveKind;
}

void KVT_data::baocun2_Click()
{
    // Taking the focus first means a box that had it, such as the must-have box, raises its
    // LostFocus before any value below is read.
    jinengmingcheng->setFocus();
    const SkillEdits edits(Database());

    // The checks run in a fixed order: name, must-have box, kind, then the five detail boxes. The
    // first failure ends the save, so the user is led to one box at a time.
    const QString name = TrimmedName(jinengmingcheng);
    if (name.isEmpty() || !edits.acceptableName(name))
        return Refuse(jinengmingcheng);
    if (bibeizhishu->text().isEmpty())
        return Refuse(bibeizhishu);
    // Without this check, a save with neither option selected would be filed as MoveKind, because
    // CurrentKind reads jineng alone.
    if (!jineng->value() && !huashidongzuo->value()) {
        Dialogs::current().beep();
        Dialogs::current().message(QStringLiteral("请选择技能类型！"),
                                   MsgStyle{MsgButtons::Ok, MsgIcon::None, 1}, QStringLiteral("提示"));
        return;
    }
    const QList<TextBox*> details{zhiyexianzhi, dengji, jiage, chufatiaojian, qitashuoming};
    for (TextBox* box : details) {
        if (box->text().isEmpty())
            return Refuse(box);
    }

    const QString position = CurrentPosition();
    const QString kind = CurrentKind();
    if (!EditorDialogs::confirm(QStringLiteral("将要保存“") + kind + QStringLiteral("：") + name +
                                QStringLiteral("”的数据，是否继续？")))
        return;

    SkillDetails entered;
    entered.mustHave = bibeizhishu->text();
    entered.kind = kind;
    entered.positions = zhiyexianzhi->text();
    entered.level = dengji->text();
    entered.price = jiage->text();
    entered.trigger = chufatiaojian->text();
    entered.notes = qitashuoming->text();
    // The save goes under the selected position and also takes the link text from lianjie2. change
    // reports the file write, and registration reports the position's list.
    const SkillEdits::Listing saved =
        edits.save(name, EditedInformation(), entered, position, lianjie2->text());
    if (!saved.change.stored())
        return EditorDialogs::writeFailed(QStringLiteral("保存"), saved.change.failure(), edits.file());

    // An entry that was already listed was only updated, so there is no offer of other positions;
    // the offer is made only for a new entry.
    if (saved.registration == NumberedList::Registration::AlreadyListed) {
        EditorDialogs::result(QStringLiteral("保存“") + kind + QStringLiteral("：") + name +
                              QStringLiteral("”的数据成功！"));
        return;
    }
    // A full list registers nothing and says nothing; the offer still follows.
    if (saved.registration == NumberedList::Registration::Added)
        EditorDialogs::result(QStringLiteral("新增技能") + name + QStringLiteral("成功，并保存到“") +
                              position + QStringLiteral("”！"));
    OfferOtherPositions(name, kind);
}

// Keeps asking until the answer is empty or cancelled. A wrong position or a duplicate asks again,
// a successful add asks for one more position, and a full list or a failed write ends the offer
// without a message.
void KVT_data::OfferOtherPositions(const QString& name, const QString& kind)
{
    const SkillEdits edits(Database());
    const QString title = QStringLiteral("把“") + name + QStringLiteral("”添加到其他职业下");
    const QString prompt = QStringLiteral("不需要添加则留空点确定或者点取消。\r\n\r\n\r\n"
                                          "请输入一个职业，如“PF”（大写，不含引号）。");
    for (;;) {
        const std::optional<QString> answer = Dialogs::current().input(prompt, title, QString());
        if (!answer || answer->isEmpty())
            return;
        const QString& position = *answer;
        // The match is case-sensitive, so "pf" is refused and "PF" is taken, which is why the
        // prompt asks for upper case.
        if (!Positions.contains(position)) {
            Dialogs::current().message(QStringLiteral("请输入正确的职业！如：PG"),
                                       MsgStyle{MsgButtons::Ok, MsgIcon::Exclamation, 1},
                                       QStringLiteral("输入错误！"));
            continue;
        }
        const SkillEdits::Listing added = edits.addToPosition(name, position, kind);
        if (!added.change.stored())
            return EditorDialogs::writeFailed(QStringLiteral("保存"), added.change.failure(), edits.file());
        switch (added.registration) {
        case NumberedList::Registration::AlreadyListed:
            EditorDialogs::result(position + QStringLiteral("已经存在该") + kind +
                                  QStringLiteral("！请输入其他职业！"));
            break;
        case NumberedList::Registration::Added:
            EditorDialogs::result(QStringLiteral("已成功保存到“") + position + QStringLiteral("”！"));
            break;
        case NumberedList::Registration::Full:
        case NumberedList::Registration::WriteFailed:
            return;
        }
    }
}

// Deletes the entry only from the selected position's list. The same name under other positions
// stays.
void KVT_data::shanchu2_Click()
{
    jinengmingcheng->setFocus();
    const QString name = TrimmedName(jinengmingcheng);
    if (name.isEmpty()) {
        EditorDialogs::result(QStringLiteral("未选中任何技能！"));
        return;
    }
    // A fixed section is never deleted as a skill's details.
    if (!SkillEdits::deletable(name))
        return Refuse(jinengmingcheng);
    const QString position = CurrentPosition();
    const QString kind = CurrentKind();
    const QString entry = kind + QStringLiteral("：") + name;
    if (!EditorDialogs::confirm(QStringLiteral("将要删除“") + position + QStringLiteral("”的“") + entry +
                                QStringLiteral("”，是否继续？")))
        return;

    const SkillEdits edits(Database());
    // A stored change can still remove nothing, when the entry was not in that position's list;
    // removed tells the two cases apart.
    const SkillEdits::Removal removal = edits.remove(name, position, kind);
    if (!removal.change.stored())
        return EditorDialogs::writeFailed(QStringLiteral("删除"), removal.change.failure(), edits.file());
    if (removal.removed == 0) {
        EditorDialogs::result(QStringLiteral("“") + position + QStringLiteral("”中没有“") + entry +
                              QStringLiteral("”，未删除任何数据！"));
        return;
    }
    EditorDialogs::result(QStringLiteral("已删除“") + position + QStringLiteral("”的“") + entry +
                          QStringLiteral("”！"));
}

void KVT_data::shuaxin2_Click()
{
    jinengmingcheng->setFocus();
    if (!EditorDialogs::confirm(QStringLiteral("刷新将不更改“") + jinengmingcheng->text() +
                                QStringLiteral("”的数据，是否继续？")))
        return;
    // Selecting an option that is already selected loads nothing; going
    // through all five ends on C with C's list, whichever was selected.
    const IniReadBatch reads(Database());
    // A fresh batch of reads is stored before the options change, so whatever the selections load
    // is read after this refresh.
    DatabaseReads = reads;
    for (OptionButton* option : {PG, SG, SF, PF, C})
        option->setValue(true);
}

// Any key release in the must-have box sets its text back to the first of MustHaveIndexes and
// beeps, so typing cannot leave another value in it.
void KVT_data::bibeizhishu_KeyUp(int, Qt::KeyboardModifiers)
{
    bibeizhishu->setText(MustHaveIndexes.first());
    Dialogs::current().beep();
}
