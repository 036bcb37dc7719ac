#pragma once

#include "app/main/Main.h"
#include "forms/DropDownList.h"
#include "forms/Label.h"
#include "tests/support/FakeEnvironment.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPointer>
#include <QStringList>
#include <QTest>

#include <memory>

// A real Main over a small database of its own, for walking panel ㈠ step by
// step as a user does: pick a character, then a position, a level, a height,
// a training and VIP.
//
//     BuildWindow w({{"阿可", "可选择", "可设置", "", "02,40,20,05,..."}});
//     QVERIFY(w.loadCharacter("阿可"));
//     QVERIFY(w.pick(w->ZYe, "C"));
//     QCOMPARE(w.values(), "-8,20,40,5,...");
class BuildWindow {
public:
    struct Record {
        QString name;
        QString recordClass; // 职业
        QString height;      // 身高
        QString special;     // 特殊; empty: no key
        QString values;      // the twelve values joined by commas; an empty place: no key
    };

    explicit BuildWindow(const QList<Record>& records)
    {
        QStringList lines{QStringLiteral("[所有球队]"), QStringLiteral("球队0=【无所属球队】"),
                          QStringLiteral("[所有角色]")};
        for (int i = 0; i < records.size(); ++i)
            lines << QStringLiteral("角色%1=%2").arg(i).arg(records[i].name);
        for (const Record& r : records) {
            lines << QStringLiteral("[%1]").arg(r.name) << QStringLiteral("球队=【无所属球队】")
                  << QStringLiteral("性别=男") << QStringLiteral("职业=") + r.recordClass
                  << QStringLiteral("推荐职业=SF") << QStringLiteral("身高=") + r.height;
            const QStringList values = r.values.split(u',');
            for (int i = 0; i < abilityKeys().size(); ++i) {
                if (i < values.size() && !values[i].isEmpty())
                    lines << abilityKeys()[i] + u'=' + values[i];
            }
            if (!r.special.isEmpty())
                lines << QStringLiteral("特殊=") + r.special;
        }
        m_env.folder().writeGbk(QStringLiteral("KVTdata.dat"), lines);
        m_main = new Main;
        m_main->show();
        m_main->activateWindow();
        m_exposed = QTest::qWaitForWindowActive(m_main);
    }

    ~BuildWindow() { delete m_main.data(); }
    BuildWindow(const BuildWindow&) = delete;
    BuildWindow& operator=(const BuildWindow&) = delete;

    bool isActive() const { return m_exposed; }
    Main* operator->() const { return m_main.data(); }
    Main* main() const { return m_main.data(); }

    // The character pick: Xingming gets the name and Xingming_Click runs,
    // which loads the record and offers its positions in ZYe.
    bool loadCharacter(const QString& name)
    {
        if (m_main->Frame1->Xingming->findText(name) < 0)
            m_main->Frame1->Xingming->addItem(name);
        return m_main->Frame1->Xingming->setText(name);
    }

    // A user's pick: only an enabled list on the panel on show can be picked
    // from; the item is picked in the opened list, and the list raises Click.
    static bool pick(DropDownList* list, const QString& text)
    {
        const int index = list->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index < 0 || !list->isEnabled() || !list->isVisible())
            return false;
        list->showPopup();
        QAbstractItemView* view = list->view();
        view->setCurrentIndex(view->model()->index(index, 0));
        QTest::keyClick(view, Qt::Key_Return);
        return true;
    }

    // The twelve value captions joined by commas.
    QString values() const
    {
        QStringList captions;
        for (Label* label : m_main->Frame4->AbilityValueLabels)
            captions << label->caption();
        return captions.join(u',');
    }

    static QStringList items(const DropDownList* list)
    {
        QStringList texts;
        for (int i = 0; i < list->listCount(); ++i)
            texts << list->itemText(i);
        return texts;
    }

    // The one panel on show, by its number 1 to 4; 0 when not exactly one is.
    int panelOnShow() const
    {
        int shown = 0;
        int count = 0;
        for (std::size_t i = 0; i < m_main->SettingPanels.size(); ++i) {
            if (m_main->SettingPanels[i]->isVisible()) {
                shown = static_cast<int>(i) + 1;
                ++count;
            }
        }
        return count == 1 ? shown : 0;
    }

    static QWidget* focused() { return QApplication::focusWidget(); }

private:
    static const QStringList& abilityKeys()
    {
        static const QStringList keys{"跑动", "弹跳", "对抗", "传球", "运球", "篮板",
                                      "盖帽", "抢断", "中投", "三分", "灌篮", "近投"};
        return keys;
    }

    FakeEnvironment m_env;
    QPointer<Main> m_main;
    bool m_exposed = false;
};
