#pragma once

// The database editor on a small GBK database in a temporary program folder,
// with the outside world and the message boxes stood in for.

#include "dbtool/KVT_data.h"
#include "forms/EditableCombo.h"
#include "forms/ListBox.h"
#include "forms/OptionButton.h"
#include "forms/TextBox.h"
#include "tests/support/DialogRecorder.h"
#include "tests/support/FakeEnvironment.h"

#include <QPointer>
#include <QStringList>
#include <QTest>

namespace editor {

// Nine characters, two teams with members, the classes, and the skills of C.
inline QStringList database()
{
    return {
        QStringLiteral(";测试数据库"),
        QStringLiteral("[数据信息]"),
        QStringLiteral("升级日期=2011/05/04"),
        QStringLiteral("修改者=老王"),
        QStringLiteral("变更内容=新增三名角色"),
        QStringLiteral("[所有球队]"),
        QStringLiteral("球队0=【无所属球队】"),
        QStringLiteral("球队1=风暴队"),
        QStringLiteral("球队3=烈焰队"),
        QStringLiteral("[所有角色]"),
        QStringLiteral("角色0=阿强"),
        QStringLiteral("角色1=阿珍"),
        QStringLiteral("角色2=小岳"),
        QStringLiteral("角色4=百变"),
        QStringLiteral("角色5=无队"),
        QStringLiteral("角色6=全能"),
        QStringLiteral("角色7=半仙"),
        QStringLiteral("角色8=新人"),
        QStringLiteral("[角色C]"),
        QStringLiteral("角色1=小岳"),
        QStringLiteral("[角色PF]"),
        QStringLiteral("角色2=无队"),
        QStringLiteral("[角色SF]"),
        QStringLiteral("角色1=阿强"),
        QStringLiteral("角色3=雷恩"),
        QStringLiteral("[角色SG]"),
        QStringLiteral("角色1=全能"),
        QStringLiteral("[角色PG]"),
        QStringLiteral("角色1=阿珍"),
        QStringLiteral("[风暴队]"),
        QStringLiteral("角色1=阿强"),
        QStringLiteral("角色3=小岳"),
        QStringLiteral("[烈焰队]"),
        QStringLiteral("角色2=阿珍"),
        // A forward, with team, link and all twelve values.
        QStringLiteral("[阿强]"),
        QStringLiteral("性别=男"),
        QStringLiteral("职业=F"),
        QStringLiteral("推荐职业=SF"),
        QStringLiteral("身高=201 cm"),
        QStringLiteral("球队=风暴队"),
        QStringLiteral("跑动=18"),
        QStringLiteral("弹跳=42"),
        QStringLiteral("对抗=28"),
        QStringLiteral("传球=20"),
        QStringLiteral("运球=18"),
        QStringLiteral("篮板=30"),
        QStringLiteral("盖帽=26"),
        QStringLiteral("抢断=16"),
        QStringLiteral("中投=38"),
        QStringLiteral("三分=15"),
        QStringLiteral("灌篮=27"),
        QStringLiteral("近投=25"),
        QStringLiteral("链接=http://bbs.kvt2012.net/thread-302-1-1.html"),
        // A special guard.
        QStringLiteral("[阿珍]"),
        QStringLiteral("性别=女"),
        QStringLiteral("职业=G"),
        QStringLiteral("推荐职业=PG"),
        QStringLiteral("身高=可设置"),
        QStringLiteral("球队=烈焰队"),
        QStringLiteral("跑动=31"),
        QStringLiteral("近投=09"),
        QStringLiteral("特殊=1"),
        // A centre.
        QStringLiteral("[小岳]"),
        QStringLiteral("性别=男"),
        QStringLiteral("职业=C"),
        QStringLiteral("身高=216 cm"),
        QStringLiteral("球队=风暴队"),
        // Any gender and any class.
        QStringLiteral("[百变]"),
        QStringLiteral("性别=可选择"),
        QStringLiteral("职业=可选择"),
        QStringLiteral("球队=【无所属球队】"),
        // A forward of no team.
        QStringLiteral("[无队]"),
        QStringLiteral("性别=男"),
        QStringLiteral("职业=F"),
        QStringLiteral("推荐职业=PF"),
        // Any class with a recommended position.
        QStringLiteral("[全能]"),
        QStringLiteral("性别=男"),
        QStringLiteral("职业=可选择"),
        QStringLiteral("推荐职业=SG"),
        QStringLiteral("球队=风暴队"),
        // A forward of any gender.
        QStringLiteral("[半仙]"),
        QStringLiteral("性别=可选择"),
        QStringLiteral("职业=F"),
        QStringLiteral("球队=烈焰队"),
        // "新人" has no record.
        QStringLiteral("[C]"),
        QStringLiteral("技能1=背身单打"),
        QStringLiteral("技能3=勾手"),
        QStringLiteral("花式动作2=转身"),
        QStringLiteral("链接=http://bbs.kvt2012.net/thread-11-1-1.html"),
        QStringLiteral("[PF]"),
        QStringLiteral("花式动作1=转身"),
        QStringLiteral("[背身单打]"),
        QStringLiteral("必备指数=★★★☆☆"),
        QStringLiteral("类型=技能"),
        QStringLiteral("职业=C"),
        QStringLiteral("等级=10级"),
        QStringLiteral("价格=1200 SP"),
        QStringLiteral("触发条件=背身持球"),
        QStringLiteral("其他说明=无"),
        QStringLiteral("[转身]"),
        QStringLiteral("必备指数=★☆☆☆☆"),
        QStringLiteral("类型=花式动作"),
        QStringLiteral("职业=C/PF"),
        QStringLiteral("等级=5级"),
        QStringLiteral("价格=免费"),
        QStringLiteral("触发条件=运球"),
        QStringLiteral("其他说明=可连招"),
    };
}

inline QStringList items(const EditableCombo* box)
{
    QStringList texts;
    for (int i = 0; i < box->listCount(); ++i)
        texts << box->itemText(i);
    return texts;
}

inline QStringList items(const ListBox* list)
{
    QStringList texts;
    for (int i = 0; i < list->listCount(); ++i)
        texts << list->itemText(i);
    return texts;
}

// Picks a name from the character list as the user does: the text changes, then Click.
inline void pickCharacter(KVT_data* window, const QString& name)
{
    window->xingming->setText(name);
    window->xingming_Click();
}

// A forward of 风暴队 that is in no list yet, typed over the record shown:
// everything but the link and the special mark.
inline void fillNewRecord(KVT_data* w, const QString& name)
{
    w->xingming->setText(name);
    w->xingbie->setText(QStringLiteral("男"));
    w->zhiye->setText(QStringLiteral("F"));
    w->tuijianzhiye->setText(QStringLiteral("SF"));
    w->shengao->setText(QStringLiteral("198 cm"));
    w->qiudui->setText(QStringLiteral("风暴队"));
    const QList<TextBox*> boxes = w->abilityBoxes();
    for (int i = 0; i < boxes.size(); ++i)
        boxes.at(i)->setText(QString::number(10 + i));
}

// A new skill with every detail, on the position shown.
inline void fillNewSkill(KVT_data* w, const QString& name)
{
    w->jinengmingcheng->setText(name);
    w->bibeizhishu->setText(QStringLiteral("★★☆☆☆"));
    w->jineng->setValue(true);
    w->zhiyexianzhi->setText(QStringLiteral("C/PF"));
    w->dengji->setText(QStringLiteral("20级"));
    w->jiage->setText(QStringLiteral("800 SP"));
    w->chufatiaojian->setText(QStringLiteral("篮下卡位"));
    w->qitashuoming->setText(QStringLiteral("被动"));
}

// A window loaded on the fixture database (or on the lines given). The
// environment's today is 2012-05-20.
struct Editor {
    FakeEnvironment env{QDate(2012, 5, 20)};
    DialogRecorder dialogs;
    QPointer<KVT_data> window;

    explicit Editor(const QStringList& lines = database(), bool withFile = true)
    {
        if (withFile)
            env.folder().writeGbk(QStringLiteral("KVTdata.dat"), lines);
    }
    ~Editor() { delete window.data(); }
    Editor(const Editor&) = delete;
    Editor& operator=(const Editor&) = delete;

    KVT_data* load()
    {
        window = new KVT_data;
        window->load();
        return window;
    }
    KVT_data* show()
    {
        window = new KVT_data;
        window->show();
        return window;
    }
};

// The window shown and active, so that focus moves raise their events.
inline KVT_data* shown(Editor& editor)
{
    KVT_data* w = editor.show();
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w))
        QTest::qFail("window not active", __FILE__, __LINE__);
    return w;
}

// The database file as it stands.
inline QByteArray fileOf(Editor& editor)
{
    return editor.env.folder().readBytes(QStringLiteral("KVTdata.dat"));
}

} // namespace editor
