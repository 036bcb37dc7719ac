#pragma once

// A real Main driven through the outfit wizard by the user's picks, and the
// checks made after each pick: the twelve captions, which value labels are
// tagged and which red, the result labels, the one list open and focused,
// the panel on show, the message line with its ticker restart, the horn
// memos, the sum and the class marks.

#include "app/core/BaseSteps.h"
#include "app/core/OutfitControls.h"
#include "app/main/Main.h"
#include "forms/Colors.h"
#include "forms/FormRegistry.h"
#include "forms/Twips.h"
#include "tests/support/DialogRecorder.h"
#include "tests/support/FakeEnvironment.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPointer>
#include <QTest>

namespace OutfitTexts {

inline QString clothingPrompt()
{
    return QStringLiteral("设定角色的衣物能力。[ 双击“角色能力设定”可切换查看㈠㈡㈢㈣ ]");
}
inline QString decorationPrompt()
{
    return QStringLiteral("设定角色的装饰和附属能力。[ 双击“角色能力设定”可切换查看㈠㈡㈢ ]");
}
inline QString finalPrompt()
{
    return QStringLiteral("请查看设定后的最终能力值。[ 点击能力值可查看说明 ]");
}

} // namespace OutfitTexts

// The captions as a record and the base settings leave them at the VIP step
// ("无VIP"): padded values stay padded. Their sum is 520.
inline const BaseSettings::AbilityCaptions StartCaptions{
    QStringLiteral("08"), QStringLiteral("99"), QStringLiteral("45"), QStringLiteral("06"),
    QStringLiteral("30"), QStringLiteral("52"), QStringLiteral("41"), QStringLiteral("77"),
    QStringLiteral("60"), QStringLiteral("55"), QStringLiteral("38"), QStringLiteral("09"),
};
inline const QString StartSum = QStringLiteral("520");

inline QString joined(const BaseSettings::AbilityCaptions& captions)
{
    return QStringList(captions.begin(), captions.end()).join(u' ');
}

// What the message line does at a pick.
enum class TipAfter { Unchanged, Decoration, Final };

// One pick and what must hold after it. Names are control names; lists of
// them are separated by commas, result labels by semicolons (a garment's
// result holds a blank).
struct Pick {
    Pick() = default;
    Pick(OutfitList picked, QString pickedText, QString raisedLabels, QString resultLabels, QString openList,
         QString panelShown, TipAfter tipAfter = TipAfter::Unchanged, bool refusedPick = false,
         QString memosWritten = QString())
        : list(picked), text(std::move(pickedText)), raised(std::move(raisedLabels)),
          results(std::move(resultLabels)), open(std::move(openList)), panel(std::move(panelShown)),
          tip(tipAfter), refused(refusedPick), memos(std::move(memosWritten))
    {}

    OutfitList list = OutfitList::Youxie1;
    QString text;
    // Value labels this pick raises, with their new captions ("Zhongtou=71,Tantiao=109")
    // or by how much ("Zhongtou+11,Tantiao+10").
    QString raised;
    // Every result label on show, in row order: "Youxie=不选择;Shangyi=中投+7 近投+2".
    QString results;
    // The list of panels ㈡ to ㈣ shown and enabled, which has the focus; empty at the end.
    QString open;
    QString panel;
    TipAfter tip = TipAfter::Unchanged;
    bool refused = false;
    // Memos this pick writes: "TeammateAHorn=传球角".
    QString memos;
};
using Walk = QList<Pick>;
Q_DECLARE_METATYPE(Walk)
Q_DECLARE_METATYPE(OutfitList)

class OutfitWindow {
public:
    // The program folder holds the database lines given (GBK), or none.
    explicit OutfitWindow(const QStringList& database = {})
    {
        if (!database.isEmpty())
            env.folder().writeGbk(QStringLiteral("KVTdata.dat"), database);
        main = new Main;
        main->load();
        main->show();
        main->activateWindow();
        if (!QTest::qWaitForWindowActive(main))
            qWarning("the main window did not become active: focus checks will fail");
        // Faded in to the end, so that screenshots show the window as a user sees it.
        while (main->Timer2->tick()) {
        }
    }
    ~OutfitWindow() { delete main.data(); }
    OutfitWindow(const OutfitWindow&) = delete;
    OutfitWindow& operator=(const OutfitWindow&) = delete;

    DropDownList* list(OutfitList l) const
    {
        return main->findChild<DropDownList*>(QString::fromLatin1(OutfitListName(l)));
    }
    Label* result(OutfitResultLabel r) const
    {
        return main->findChild<Label*>(QString::fromLatin1(OutfitResultLabelName(r)));
    }

    // The panels as the panel reset and then the VIP step leave them: panel
    // ㈡ on show, every list of panels ㈡ to ㈣ emptied and filled again with
    // the level's items (the filling raises no step), the first lists shown
    // and disabled but Youxie1, enabled and focused; the second lists and the
    // result labels hidden; the values on show, black and unmarked; the memos
    // at their reset values; the outfit prompt in the message line.
    void startWizard(QStringView level, const BaseSettings::AbilityCaptions& captions = StartCaptions)
    {
        main->Frame2->setVisible(false);
        main->Frame2_2->setVisible(true);
        main->Frame2_3->setVisible(false);
        main->Frame2_4->setVisible(false);
        main->HornMemos = OutfitHornMemos{};
        for (int i = 0; i < OutfitListCount; ++i) {
            DropDownList* l = list(static_cast<OutfitList>(i));
            l->clear();
            l->setEnabled(false);
        }
        for (const auto second : {OutfitList::Youxie2, OutfitList::Shangyi2, OutfitList::Xiayi2,
                                  OutfitList::Xiezi2, OutfitList::Jiaqiangbao2})
            list(second)->setVisible(false);
        for (int i = 0; i < OutfitResultLabelCount; ++i)
            result(static_cast<OutfitResultLabel>(i))->setVisible(false);
        for (std::size_t i = 0; i < captions.size(); ++i) {
            Label* value = main->Frame4->AbilityValueLabels.at(i);
            value->setCaption(captions.at(i));
            value->setForeColor(Qt::black);
            value->setTag(QString());
            value->setVisible(true);
            Label* mark = main->Frame4->AbilityMarkLabels.at(i);
            mark->setCaption(i % 2 ? QStringLiteral("+3") : QStringLiteral("-2"));
            mark->setVisible(true);
        }
        main->Frame4->Zonghe->setCaption(StartSum);
        main->Frame4->Zonghe->setVisible(true);
        main->Frame4->ZH->setCaption(QStringLiteral("+7"));
        main->Frame4->ZH->setVisible(true);
        main->Frame6->Tip->setCaption(OutfitTexts::clothingPrompt());
        list(OutfitList::Youxie1)->setEnabled(true);
        list(OutfitList::Youxie1)->setFocus();
        for (const auto& entry : BaseSettings::OutfitLists(level))
            main->findChild<DropDownList*>(entry.list.toString())->addItems(entry.items);

        adoptBuild();
    }

    // What the window shows now becomes what the checks of the picks start
    // from: the captions, the sum, the marks; nothing red, the memos reset.
    void adoptBuild()
    {
        for (std::size_t i = 0; i < expectedCaptions.size(); ++i)
            expectedCaptions.at(i) = main->Frame4->AbilityValueLabels.at(i)->caption();
        expectedRed.clear();
        expectedSum = main->Frame4->Zonghe->caption();
        expectedMarks = marks();
        expectedMemos = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
    }

    // Whether the user could pick in the list now: on show in the panel on
    // show, and enabled.
    bool reachable(OutfitList l) const { return reachable(list(l)); }
    bool reachable(const QWidget* control) const
    {
        return control->isVisibleTo(main) && control->isEnabled();
    }

    // A user's pick through the opened list (also of the item already shown).
    // Fails when the list cannot be reached or lacks the text.
    bool pick(OutfitList l, const QString& text) { return pick(list(l), text); }
    bool pick(DropDownList* box, const QString& text)
    {
        if (!reachable(box)) {
            qWarning("%s cannot be picked in now", qPrintable(box->objectName()));
            return false;
        }
        const int index = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index < 0) {
            qWarning("%s does not offer %s", qPrintable(box->objectName()), qPrintable(text));
            return false;
        }
        box->showPopup();
        QAbstractItemView* view = box->view();
        view->setCurrentIndex(view->model()->index(index, 0));
        QTest::keyClick(view, Qt::Key_Return);
        return true;
    }

    // ---- What the checks read -------------------------------------------------

    static QStringList items(const DropDownList* box)
    {
        QStringList texts;
        for (int i = 0; i < box->listCount(); ++i)
            texts << box->itemText(i);
        return texts;
    }

    QString captions() const
    {
        QStringList all;
        for (const Label* value : main->Frame4->AbilityValueLabels)
            all << value->caption();
        return all.join(u' ');
    }
    QString tagged() const
    {
        QStringList names;
        for (const Label* value : main->Frame4->AbilityValueLabels)
            if (value->tag() == u"1")
                names << value->objectName();
        return names.join(u',');
    }
    QString red() const
    {
        QStringList names;
        for (const Label* value : main->Frame4->AbilityValueLabels)
            if (value->foreColor() == Colors::fromBgr(255))
                names << value->objectName();
        return names.join(u',');
    }
    QString results() const
    {
        QStringList shown;
        for (int i = 0; i < OutfitResultLabelCount; ++i) {
            const Label* label = result(static_cast<OutfitResultLabel>(i));
            if (!label->isHidden())
                shown << label->objectName() + u'=' + label->caption();
        }
        return shown.join(u';');
    }
    // Lists of panels ㈡ to ㈣ that are shown and enabled. A hidden list keeps
    // whatever enabled state it had, and is out of reach.
    QString open() const
    {
        QStringList names;
        for (int i = 0; i < OutfitListCount; ++i) {
            const DropDownList* l = list(static_cast<OutfitList>(i));
            if (!l->isHidden() && l->isEnabled())
                names << l->objectName();
        }
        return names.join(u',');
    }
    // The drop-down list of the window with the focus (after the last step
    // none: not Xingming or ZYe either), or empty.
    QString focus() const
    {
        const auto* focused = qobject_cast<const DropDownList*>(QApplication::focusWidget());
        return focused && main->isAncestorOf(focused) ? focused->objectName() : QString();
    }
    QString panels() const
    {
        QStringList names;
        for (const Frame* panel : main->SettingPanels)
            if (!panel->isHidden())
                names << panel->objectName();
        return names.join(u',');
    }
    QString marks() const
    {
        QStringList all;
        for (const Label* mark : main->Frame4->AbilityMarkLabels)
            all << mark->caption();
        return all.join(u' ') + u' ' + main->Frame4->ZH->caption();
    }
    QString memos() const
    {
        return main->HornMemos.HairstyleHorn + u'|' + main->HornMemos.TeammateAHorn + u'|' +
               main->HornMemos.TeammateBHorn;
    }

    // ---- The checks --------------------------------------------------------------

    // Makes the pick and compares everything a step may change with what the
    // pick must leave. The blink of the pick is ended afterwards (Timer5's
    // tick), so each pick's tags are its own.
    void check(const Pick& step, DialogRecorder& dialogs)
    {
        const QString tipBefore = main->Frame6->Tip->caption();
        const qsizetype boxesBefore = dialogs.boxes().size();
        // The strip stopped at the far left: a restart moves it and runs Timer1 again.
        main->Frame6->Timer1->setEnabled(false);
        Twips::setLeft(main->Frame6, 0);
        if (step.refused)
            dialogs.answerMessage(MsgResult::Ok);

        const QString what = QStringLiteral("%1 %2").arg(QLatin1String(OutfitListName(step.list)), step.text);
        QVERIFY2(pick(step.list, step.text), qPrintable(what));

        // "Name=caption", or "Name+amount" on what the label held.
        for (const QString& change : step.raised.split(u',', Qt::SkipEmptyParts)) {
            const bool relative = !change.contains(u'=');
            const QChar separator = relative ? u'+' : u'=';
            const QString name = change.section(separator, 0, 0);
            const auto row =
                std::find_if(main->Frame4->AbilityValueLabels.begin(), main->Frame4->AbilityValueLabels.end(),
                             [&](const Label* l) { return l->objectName() == name; });
            QVERIFY2(row != main->Frame4->AbilityValueLabels.end(), qPrintable(name));
            const auto index = static_cast<std::size_t>(row - main->Frame4->AbilityValueLabels.begin());
            if (relative)
                expectedCaptions.at(index) = QString::number(expectedCaptions.at(index).toInt() +
                                                             change.section(separator, 1).toInt());
            else
                expectedCaptions.at(index) = change.section(separator, 1);
            expectedRed.insert(index);
        }
        for (const QString& memo : step.memos.split(u',', Qt::SkipEmptyParts)) {
            const QString name = memo.section(u'=', 0, 0);
            const int at = name == u"HairstyleHorn" ? 0 : name == u"TeammateAHorn" ? 1 : 2;
            expectedMemos[at] = memo.section(u'=', 1);
        }
        QStringList allExpected;
        QStringList redExpected;
        for (std::size_t i = 0; i < expectedCaptions.size(); ++i) {
            allExpected << expectedCaptions.at(i);
            if (expectedRed.contains(i))
                redExpected << main->Frame4->AbilityValueLabels.at(i)->objectName();
        }
        QStringList taggedExpected;
        for (const QString& change : step.raised.split(u',', Qt::SkipEmptyParts))
            taggedExpected << change.section(change.contains(u'=') ? u'=' : u'+', 0, 0);
        std::sort(taggedExpected.begin(), taggedExpected.end(),
                  [this](const QString& a, const QString& b) { return rowOf(a) < rowOf(b); });

        QCOMPARE(captions(), allExpected.join(u' '));
        QCOMPARE(tagged(), taggedExpected.join(u','));
        QCOMPARE(red(), redExpected.join(u','));
        const bool blinkExpected = !step.raised.isEmpty();
        QCOMPARE(main->Timer4->isEnabled(), blinkExpected);
        QCOMPARE(main->Timer5->isEnabled(), blinkExpected);
        QCOMPARE(results(), step.results);
        QCOMPARE(open(), step.open);
        QCOMPARE(focus(), step.open);
        QCOMPARE(panels(), step.panel);
        QCOMPARE(list(step.list)->text(), step.text);
        QCOMPARE(memos(), expectedMemos.join(u'|'));

        switch (step.tip) {
        case TipAfter::Unchanged:
            QCOMPARE(main->Frame6->Tip->caption(), tipBefore);
            break;
        case TipAfter::Decoration:
            QCOMPARE(main->Frame6->Tip->caption(), OutfitTexts::decorationPrompt());
            break;
        case TipAfter::Final:
            QCOMPARE(main->Frame6->Tip->caption(), OutfitTexts::finalPrompt());
            break;
        }
        const bool restarted = step.tip != TipAfter::Unchanged;
        QCOMPARE(main->Frame6->Timer1->isEnabled(), restarted);
        QCOMPARE(Twips::left(main->Frame6) != 0, restarted);
        if (restarted)
            QCOMPARE(Twips::width(main->Frame6), Twips::width(main->Frame6->Tip));

        QCOMPARE(dialogs.boxes().size(), boxesBefore + (step.refused ? 1 : 0));
        if (step.refused) {
            const DialogRecorder::Box& box = dialogs.boxes().last();
            QCOMPARE(box.text, QStringLiteral("无法再叠加相同能力！请重新选择！"));
            QCOMPARE(box.title, QStringLiteral("砚澄提示："));
            QCOMPARE(box.style.buttons, MsgButtons::Ok);
            QCOMPARE(box.style.icon, MsgIcon::Exclamation);
        }

        // Never touched by the wizard.
        QCOMPARE(main->Frame4->Zonghe->caption(), expectedSum);
        QCOMPARE(main->Frame4->Zonghe->tag(), QString());
        QCOMPARE(marks(), expectedMarks);

        main->Timer5->tick();
    }

    // Walks the picks in order, stopping at the first failed check.
    void walk(const Walk& picks, DialogRecorder& dialogs)
    {
        for (const Pick& step : picks) {
            check(step, dialogs);
            if (QTest::currentTestFailed()) {
                qWarning("after the pick %s %s", OutfitListName(step.list), qPrintable(step.text));
                return;
            }
        }
    }

    // An empty program folder: the window's loading finds no database.
    FakeEnvironment env;
    QPointer<Main> main;
    BaseSettings::AbilityCaptions expectedCaptions;
    QSet<std::size_t> expectedRed;
    QString expectedSum;
    QString expectedMarks;
    QStringList expectedMemos;

private:
    int rowOf(const QString& name) const
    {
        for (std::size_t i = 0; i < main->Frame4->AbilityValueLabels.size(); ++i)
            if (main->Frame4->AbilityValueLabels.at(i)->objectName() == name)
                return static_cast<int>(i);
        return -1;
    }
};
