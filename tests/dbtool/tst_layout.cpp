/*
 * Checks the editor window against its layout table and against fixed expectations: geometry in
 * twips, containers, captions, colours, fonts, tool tips, maximum lengths, the designed lists and
 * states, and the focus order. Most tests create a bare KVT_data and store it in editor.window, so
 * nothing is loaded and every control stays where it was designed. Others call editor.load() or
 * editor.show() to check the window after loading or on screen. Each data-driven test pairs a
 * _data method that adds rows with a test method that fetches one row per run. named() and
 * ownerName() resolve controls by object name.
 */
#include "EditorFixture.h"

#include "dbtool/KVT_dataLayout.h"
#include "forms/CheckBox.h"
#include "forms/Colors.h"
#include "forms/CommandButton.h"
#include "forms/Frame.h"
#include "forms/Label.h"
#include "forms/ListBox.h"
#include "forms/OptionButton.h"
#include "forms/TextBox.h"
#include "forms/Twips.h"
#include "tests/support/TextFit.h"

#include <QApplication>
#include <QScrollBar>
#include <QTest>

using editor::Editor;
using editor::items;

namespace {

// The window's and frames' background, used by several tests; Colors::rgb builds exact RGB values,
// so any deviation in a channel fails the comparison.
const QColor BackColor = Colors::rgb(204, 232, 207);
const QColor BoxColor = Colors::rgb(255, 255, 192);
const QColor Blue = Colors::rgb(0, 0, 255);
const QColor Red = Colors::rgb(255, 0, 0);
const QColor Teal = Colors::rgb(26, 128, 149);

// findChild searches recursively, so controls inside frames are found as well; it returns null
// when no descendant carries the name.
QWidget* named(KVT_data* window, const QString& name)
{
    return window->findChild<QWidget*>(name);
}

// The control a focus-chain widget belongs to: itself when the layout names
// it, else its named parent (the edit field inside an editable combo box).
QString ownerName(const QWidget* widget)
{
    // Walks from the widget up through its parents and stops at the first name the layout table
    // knows; e.g. the QLineEdit inside xingbie has no row, but its parent does, so "xingbie" is
    // returned. If no ancestor has a row, the result is empty.
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (KVT_dataLayout::find(w->objectName()))
            return w->objectName();
    return {};
}

} // namespace

// QTest runs the slots in declaration order, and each slot builds its own Editor, so no window
// state passes from one test to the next.
class TestLayout : public QObject {
    Q_OBJECT
private slots:
    void everyRowOfTheTableIsPlacedSo();
    void everyNamedControlHasARow();
    void everyControlLiesInsideItsContainer();
    void fourCharacterNamesShowWhole();
    void textsShowWhole_data();
    void textsShowWhole();
    void designedRectangles_data();
    void designedRectangles();
    void designedLabelPlaces_data();
    void designedLabelPlaces();
    void abilityColumn();
    void windowAtDesignAndAfterLoad();
    void captions_data();
    void captions();
    void colours_data();
    void colours();
    void fonts_data();
    void fonts();
    void toolTips_data();
    void toolTips();
    void maximumLengths_data();
    void maximumLengths();
    void designedListsAndStates();
    void dateFitsItsBox();
    void focusOrder();
    void firstFocusAndTabbingThroughTheCharacterEditor();
};

void TestLayout::everyRowOfTheTableIsPlacedSo()
{
    Editor editor;
    // The bare window goes into editor.window, the same member the other tests reach after load().
    auto* w = new KVT_data; // not loaded: every control where it was designed
    editor.window = w;
    for (const KVT_dataLayout::Place& place : KVT_dataLayout::places()) {
        const QString name = QLatin1String(place.name);
        QWidget* control = named(w, name);
        QVERIFY2(control, qPrintable(name));
        QCOMPARE(control->parentWidget()->objectName(), QLatin1String(place.container));
        // An auto-size label's width and height follow its caption, so only its left and top are
        // compared, and the row must name a Label with autoSize set.
        if (place.autoSize()) {
            auto* label = qobject_cast<Label*>(control);
            QVERIFY2(label && label->autoSize(), qPrintable(name));
            QCOMPARE(QPoint(Twips::left(control), Twips::top(control)), QPoint(place.left, place.top));
        } else {
            // Twips::geometry converts the control's pixel geometry to twips so it can be compared
            // with the table's numbers.
            QCOMPARE(Twips::geometry(control), QRect(place.left, place.top, place.width, place.height));
        }
    }
}

void TestLayout::everyNamedControlHasARow()
{
    Editor editor;
    KVT_data* w = editor.load();
    int controls = 0;
    // Unnamed widgets and Qt's internal "qt_" children are not controls and are skipped.
    for (const QWidget* child : w->findChildren<QWidget*>()) {
        const QString name = child->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
            continue;
        QVERIFY2(KVT_dataLayout::find(name), qPrintable(name));
        ++controls;
    }
    // Each named control has a row, and the counts are equal, so the table holds no row without a
    // control as long as its names are unique.
    QCOMPARE(controls, static_cast<int>(KVT_dataLayout::places().size()));
}

void TestLayout::everyControlLiesInsideItsContainer()
{
    Editor editor;
    KVT_data* w = editor.load();
    // Loaded: the labels hold their loaded captions and the skill frame sits
    // on the character frame, inside the narrowed window. Inside a frame a
    // control keeps clear of its border (the red note at the foot of the
    // character editor is a line of the window's font high).
    for (const KVT_dataLayout::Place& place : KVT_dataLayout::places()) {
        QWidget* control = named(w, QLatin1String(place.name));
        const QWidget* container = control->parentWidget();
        const auto* frame = qobject_cast<const Frame*>(container);
        // A frame's interior excludes its border, so a control that touches a frame's border
        // fails; other containers offer their whole rect.
        const QRect room = frame ? frame->interior() : container->rect();
        QVERIFY2(
            room.contains(control->geometry()),
            qPrintable(QStringLiteral("%1 leaves %2").arg(control->objectName(), container->objectName())));
    }
}

void TestLayout::fourCharacterNamesShowWhole()
{
    // A team and a class of four with the longest names the lists were
    // designed for: all four show, whole, without a scroll bar.
    const QStringList four{QStringLiteral("罗德维克"), QStringLiteral("阿尔法德"), QStringLiteral("贝塔维拉"),
                           QStringLiteral("伽马德拉")};
    // A minimal database: bracketed sections holding key=value lines, with one character, one team
    // named 四人队, and the four names in both the team section and [角色SF].
    QStringList lines{QStringLiteral("[所有角色]"), QStringLiteral("角色0=罗德维克"),
                      QStringLiteral("[所有球队]"), QStringLiteral("球队0=四人队"),
                      QStringLiteral("[四人队]")};
    // Member keys count from 1 (角色1 to 角色4), while [所有角色] lists its single character under 角色0.
    for (int i = 0; i < four.size(); ++i)
        lines << QStringLiteral("角色%1=%2").arg(i + 1).arg(four.at(i));
    lines << QStringLiteral("[角色SF]");
    for (int i = 0; i < four.size(); ++i)
        lines << QStringLiteral("角色%1=%2").arg(i + 1).arg(four.at(i));
    // 罗德维克 has 推荐职业=SF and 球队=四人队, so both lists checked below are expected to hold the same four
    // names.
    lines << QStringLiteral("[罗德维克]") << QStringLiteral("性别=男") << QStringLiteral("职业=F")
          << QStringLiteral("推荐职业=SF") << QStringLiteral("球队=四人队");
    Editor editor(lines);
    KVT_data* w = editor.show();
    // The window must be exposed before scroll-bar visibility and font metrics reflect the real
    // layout.
    QVERIFY(QTest::qWaitForWindowExposed(w));
    for (ListBox* list : {w->ListQiudui, w->ListJuese}) {
        QCOMPARE(items(list), four);
        // Each name's advance in the list's own font must fit textWidth, so no name is clipped and
        // four lines need no vertical scroll bar.
        QVERIFY2(!list->verticalScrollBar()->isVisible(), qPrintable(list->objectName()));
        for (const QString& name : four)
            QVERIFY2(list->fontMetrics().horizontalAdvance(name) <= list->textWidth(),
                     qPrintable(list->objectName() + QLatin1Char(' ') + name));
    }
}

// Every text shows whole in the fonts installed here: a character with its
// team, class, values and link on show, and the skill editor on a skill.
void TestLayout::textsShowWhole_data()
{
    // Chooses whether the skill editor is switched to and filled before the fit check.
    QTest::addColumn<bool>("skills");
    QTest::newRow("a character") << false;
    QTest::newRow("a skill") << true;
}

void TestLayout::textsShowWhole()
{
    QFETCH(bool, skills);
    Editor editor;
    KVT_data* w = editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    w->xingming->setText(QStringLiteral("阿强"));
    // Setting the text alone does not load a character; calling xingming_Click as a pick would
    // loads 阿强, and the gender box proves it.
    w->xingming_Click();
    QCOMPARE(w->xingbie->text(), QStringLiteral("男"));
    // Free texts with the letters that reach lowest.
    w->Redactor->setText(QStringLiteral("gypsy"));
    w->Change->setText(QStringLiteral("新增 jpg 与 gif 图片"));
    if (skills) {
        // qiehuan switches to the skill editor, where the first listed skill is picked the same
        // way a character is.
        w->qiehuan->click();
        QVERIFY(w->jinengmingcheng->listCount() > 0);
        w->jinengmingcheng->setText(w->jinengmingcheng->itemText(0));
        w->jinengmingcheng_Click();
        w->chufatiaojian->setText(QStringLiteral("空中 jump 时"));
        w->qitashuoming->setText(QStringLiteral("gypsy"));
    }
    // TextFit::showsTextsWhole checks the whole window at once, character editor and skill editor
    // alike.
    QVERIFY(TextFit::showsTextsWhole(w));
}

void TestLayout::designedRectangles_data()
{
    QTest::addColumn<QString>("name");
    // Rows give left, top, width and height in twips, on the unloaded window.
    QTest::addColumn<QRect>("twips");
    const struct {
        const char* name;
        int l, t, w, h;
    } rows[] = {
        {"Xinxi", 120, 120, 4180, 1220},
        // A little larger than designed where a text would not show whole
        // (1020 wide; 180, 225, 270 and 275 high), the same way.
        {"Update", 990, 375, 1035, 300},
        {"Redactor", 2910, 375, 1050, 300},
        {"Change", 990, 810, 3015, 300},
        // The character editor, its lists and the skill editor in its place
        // are a little larger than designed (5775, 800 x 930, 1035 x 930):
        // the window's font takes 16 pixels a line where the design's took 12.
        {"JSshuju", 120, 1550, 4180, 5790},
        {"xingming", 840, 255, 1335, 300},
        {"xingbie", 840, 645, 1335, 300},
        {"zhiye", 840, 1035, 1335, 300},
        {"tuijianzhiye", 840, 1425, 1335, 300},
        {"shengao", 840, 1815, 1335, 300},
        {"qiudui", 600, 2205, 1575, 300},
        {"ListQiudui", 360, 2640, 810, 1020},
        {"ListJuese", 1380, 2640, 1035, 1020},
        {"lianjie", 120, 3960, 3975, 240},
        {"Teshu", 600, 4200, 2895, 240},
        {"caozuo", 240, 4560, 3735, 915},
        {"qiehuan", 240, 360, 735, 375},
        {"baocun", 1080, 360, 735, 375},
        {"shanchu", 1920, 360, 735, 375},
        {"shuaxin", 2760, 360, 735, 375},
        {"JNshuju", 4560, 1550, 4180, 5790},
        {"Frame1", 120, 240, 3975, 330},
        {"C", 120, 20, 700, 315},
        {"PF", 840, 20, 700, 315},
        {"SF", 1620, 20, 700, 315},
        {"SG", 2370, 20, 700, 315},
        {"PG", 3120, 20, 700, 315},
        {"lianjie2", 120, 850, 3945, 240},
        {"jinengmingcheng", 1320, 1245, 2055, 300},
        {"bibeizhishu", 1320, 1575, 2055, 300},
        {"zhiyexianzhi", 1320, 2270, 2220, 300},
        {"dengji", 1320, 2595, 2220, 300},
        {"jiage", 1320, 2925, 2220, 300},
        {"chufatiaojian", 360, 3500, 3540, 300},
        {"qitashuoming", 360, 4080, 3540, 300},
        {"caozuo2", 240, 4560, 3735, 915},
        {"qiehuan2", 240, 360, 735, 375},
        {"baocun2", 1080, 360, 735, 375},
        {"shanchu2", 1920, 360, 735, 375},
        {"shuaxin2", 2760, 360, 735, 375},
        {"WSXZ", 120, 7560, 4180, 855},
    };
    // Each row is named after its control, so a failing row names the control directly.
    for (const auto& r : rows)
        QTest::newRow(r.name) << QString::fromLatin1(r.name) << QRect(r.l, r.t, r.w, r.h);
}

void TestLayout::designedRectangles()
{
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    Editor editor;
    auto* w = new KVT_data;
    editor.window = w;
    // A fresh unloaded window for each row keeps rows independent.
    QCOMPARE(Twips::geometry(named(w, name)), twips);
}

void TestLayout::designedLabelPlaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("twips");
    const struct {
        const char* name;
        int l, t;
    } rows[] = {
        {"Label18", 180, 420},  {"Label33", 2280, 420}, {"Label34", 180, 840},         {"Label2", 390, 300},
        {"Label14", 390, 690},  {"Label17", 390, 1080}, {"Label19", 390, 1470},        {"Label15", 390, 1860},
        {"Label16", 180, 2250}, {"Label20", 180, 2655}, {"Label31", 1200, 2655},       {"Label21", 180, 3720},
        {"Label32", 240, 5520}, {"Label30", 240, 615},  {"Mingcheng", 315, 1290},      {"Label29", 360, 1620},
        {"Label28", 360, 1965}, {"jineng", 1320, 1950}, {"huashidongzuo", 2280, 1950}, {"Label27", 360, 2295},
        {"Label26", 360, 2610}, {"Label25", 360, 2940}, {"Label23", 360, 3255},        {"Label24", 360, 3840},
        {"Label35", 120, 400},  {"Label36", 1320, 405},
    };
    for (const auto& r : rows)
        QTest::newRow(r.name) << QString::fromLatin1(r.name) << QPoint(r.l, r.t);
}

void TestLayout::designedLabelPlaces()
{
    QFETCH(QString, name);
    QFETCH(QPoint, twips);
    Editor editor;
    // Checked after load, when the labels hold their loaded captions: an auto-size label may
    // change size, but its left and top must stay.
    KVT_data* w = editor.load();
    QWidget* control = named(w, name);
    QCOMPARE(QPoint(Twips::left(control), Twips::top(control)), twips);
}

void TestLayout::abilityColumn()
{
    // Labels at Left 2640 beside boxes at 3120, 735 x 270, from 240 down to
    // 3390 in steps of about 285, each label beside its box.
    Editor editor;
    auto* w = new KVT_data;
    editor.window = w;
    const QList<TextBox*> boxes = w->abilityBoxes();
    // Paired by index with abilityBoxes(): Label1 captions 跑动 and sits beside the first box, and
    // so on down to Label13 and 近投.
    const QList<Label*> labels{w->Label1, w->Label3, w->Label4,  w->Label5,  w->Label6,  w->Label7,
                               w->Label8, w->Label9, w->Label10, w->Label11, w->Label12, w->Label13};
    QCOMPARE(Twips::top(boxes.first()), 240);
    QCOMPARE(Twips::top(boxes.last()), 3390);
    for (int i = 0; i < boxes.size(); ++i) {
        QCOMPARE(Twips::geometry(boxes.at(i)).size(), QSize(735, 270));
        QCOMPARE(Twips::left(boxes.at(i)), 3120);
        QCOMPARE(Twips::left(labels.at(i)), 2640);
        if (i > 0) {
            // With 12 boxes from 240 to 3390 there are 11 steps averaging 3150/11 ≈ 286 twips;
            // e.g. 240 to 525 is a step of 285, inside the 270 to 300 allowed.
            const int step = Twips::top(boxes.at(i)) - Twips::top(boxes.at(i - 1));
            QVERIFY2(step >= 270 && step <= 300, qPrintable(boxes.at(i)->objectName()));
        }
        // In pixels: the label's vertical centre must fall within its box's top and bottom, so
        // each label reads beside its own box.
        const int labelMiddle = labels.at(i)->geometry().center().y();
        QVERIFY(boxes.at(i)->geometry().top() <= labelMiddle &&
                labelMiddle <= boxes.at(i)->geometry().bottom());
    }
}

void TestLayout::windowAtDesignAndAfterLoad()
{
    Editor editor;
    auto* w = new KVT_data;
    editor.window = w;
    QCOMPARE(w->caption(), QStringLiteral("数据库维护工具 - KVT2012"));
    QCOMPARE(w->backColor(), BackColor);
    QCOMPARE(w->borderStyle(), Form::BorderStyle::FixedSingle);
    QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
    // The designed size, 8910 x 8550 twips, is checked after converting the window's pixel size,
    // so it goes through the same rounding as Twips::fromPixels.
    QCOMPARE(QSize(Twips::fromPixels(w->width()), Twips::fromPixels(w->height())), QSize(8910, 8550));

    // Half the designed width, less the border: only the left column shows,
    // the two editors in one place.
    w->load();
    // Load halves the width to 4410 and keeps the height; the skill frame, designed at left 4560,
    // must then share the character frame's geometry.
    QCOMPARE(QSize(Twips::fromPixels(w->width()), Twips::fromPixels(w->height())), QSize(4410, 8550));
    // Both frames sit in one place, so only the visible one is seen in the narrowed window.
    QCOMPARE(Twips::geometry(w->JNshuju), Twips::geometry(w->JSshuju));
}

void TestLayout::captions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    const struct {
        const char* name;
        const char* caption;
    } rows[] = {
        {"Xinxi", "数据信息"},
        {"Label18", "修改日期"},
        {"Label33", "修改者"},
        {"Label34", "变更内容"},
        {"JSshuju", "角色数据"},
        {"Label2", "姓名"},
        {"Label14", "性别"},
        {"Label17", "职业"},
        {"Label19", "推荐"},
        {"Label15", "身高"},
        {"Label16", "球队"},
        {"Label20", "球"},
        {"Label31", "角"},
        {"Label1", "跑动"},
        {"Label3", "弹跳"},
        {"Label4", "对抗"},
        {"Label5", "传球"},
        {"Label6", "运球"},
        {"Label7", "篮板"},
        {"Label8", "盖帽"},
        {"Label9", "抢断"},
        {"Label10", "中投"},
        {"Label11", "三分"},
        {"Label12", "灌篮"},
        {"Label13", "近投"},
        {"Label21", "链接"},
        {"Teshu", "增减身高是否产生特殊能力"},
        {"caozuo", "数据操作"},
        {"qiehuan", "切 换"},
        {"baocun", "保 存"},
        {"shanchu", "删 除"},
        {"shuaxin", "刷 新"},
        {"Label32", "*能力为1级；若职业可选则填写中等身高F能力"},
        {"JNshuju", "技能数据"},
        {"C", "C"},
        {"PF", "PF"},
        {"SF", "SF"},
        {"SG", "SG"},
        {"PG", "PG"},
        {"Label30", "职业技能与动作讨论链接："},
        {"Mingcheng", "技能名称："},
        {"Label29", "必备指数："},
        {"Label28", "所属类型："},
        {"jineng", "技能"},
        {"huashidongzuo", "花式动作"},
        {"Label27", "职业要求："},
        {"Label26", "所需等级："},
        {"Label25", "商城价格："},
        {"Label23", "触发条件："},
        {"Label24", "其他说明："},
        {"caozuo2", "数据操作"},
        {"qiehuan2", "切 换"},
        {"baocun2", "保 存"},
        {"shanchu2", "删 除"},
        {"shuaxin2", "刷 新"},
        {"WSXZ", "网上下载/更新/分享数据库"},
        {"Label35", "官方下载"},
        {"Label36", "第三方数据库分享与下载"},
    };
    // Names are ASCII and read as Latin-1; captions are UTF-8 literals, so they are read with
    // fromUtf8.
    for (const auto& r : rows)
        QTest::newRow(r.name) << QString::fromLatin1(r.name) << QString::fromUtf8(r.caption);
}

void TestLayout::captions()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    Editor editor;
    auto* w = new KVT_data;
    editor.window = w;
    QWidget* control = named(w, name);
    QString shown;
    // Labels and frames expose caption(); command and option buttons expose text() through
    // QAbstractButton. Any other type leaves shown empty, and the comparison fails.
    if (auto* label = qobject_cast<Label*>(control))
        shown = label->caption();
    else if (auto* frame = qobject_cast<Frame*>(control))
        shown = frame->caption();
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        shown = button->text();
    QCOMPARE(shown, caption);
}

void TestLayout::colours_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("what");
    QTest::addColumn<QColor>("colour");

    // The second column selects which accessor colours() reads: a frame's caption colour, a
    // control's backColor, a label's foreColor, or a palette role.
    for (const char* f : {"Xinxi", "caozuo", "caozuo2"})
        QTest::addRow("%s caption", f) << f << "caption" << Teal;
    for (const char* f : {"JSshuju", "JNshuju"})
        QTest::addRow("%s caption", f) << f << "caption" << Red;
    QTest::newRow("WSXZ caption") << "WSXZ"
                                  << "caption" << Colors::rgb(128, 64, 0);
    for (const char* f : {"Xinxi", "JSshuju", "JNshuju", "WSXZ", "caozuo", "caozuo2", "Frame1"})
        QTest::addRow("%s back", f) << f << "back" << BackColor;
    // Text and list boxes carry their background in the palette's Base role rather than in
    // backColor, so these rows are named "back" but check "base".
    for (const char* b : {"Update", "Redactor", "Change", "lianjie", "lianjie2"})
        QTest::addRow("%s back", b) << b << "base" << BackColor;
    for (const char* b : {"xingming", "xingbie", "zhiye", "tuijianzhiye", "shengao", "qiudui", "ListQiudui",
                          "ListJuese", "paodong", "jintou", "jinengmingcheng", "bibeizhishu", "zhiyexianzhi",
                          "dengji", "jiage", "chufatiaojian", "qitashuoming"})
        QTest::addRow("%s back", b) << b << "base" << BoxColor;
    for (const char* b :
         {"qiehuan", "baocun", "shanchu", "shuaxin", "qiehuan2", "baocun2", "shanchu2", "shuaxin2"})
        QTest::addRow("%s back", b) << b << "button" << BackColor;
    QTest::newRow("lianjie text") << "lianjie"
                                  << "text" << Blue;
    QTest::newRow("lianjie2 text") << "lianjie2"
                                   << "text" << Blue;
    QTest::newRow("Label32 text") << "Label32"
                                  << "fore" << Red;
    QTest::newRow("Label35 text") << "Label35"
                                  << "fore" << Blue;
    QTest::newRow("Label36 text") << "Label36"
                                  << "fore" << Blue;
    const struct {
        const char* name;
        int r, g, b;
    } positions[] = {{"C", 255, 100, 35},
                     {"PF", 189, 77, 255},
                     {"SF", 88, 207, 255},
                     {"SG", 255, 185, 58},
                     {"PG", 35, 255, 165}};
    for (const auto& p : positions) {
        // Each position button has its own button colour and shares the dark grey text with the
        // other four.
        QTest::addRow("%s back", p.name) << p.name << "button" << Colors::rgb(p.r, p.g, p.b);
        QTest::addRow("%s text", p.name) << p.name << "buttonText" << Colors::rgb(64, 64, 64);
    }
}

void TestLayout::colours()
{
    QFETCH(QString, name);
    QFETCH(QString, what);
    QFETCH(QColor, colour);
    Editor editor;
    auto* w = new KVT_data;
    editor.window = w;
    QWidget* control = named(w, name);
    QColor actual;
    // The first three kinds are read through the control classes' own properties and the rest from
    // palette roles; an unknown kind leaves actual as an invalid QColor, which fails the
    // comparison.
    if (what == QLatin1String("caption"))
        actual = qobject_cast<Frame*>(control)->captionColor();
    else if (what == QLatin1String("back"))
        actual = qobject_cast<Control*>(control)->backColor();
    else if (what == QLatin1String("fore"))
        actual = qobject_cast<Label*>(control)->foreColor();
    else if (what == QLatin1String("base"))
        actual = control->palette().color(QPalette::Base);
    else if (what == QLatin1String("text"))
        actual = control->palette().color(QPalette::Text);
    else if (what == QLatin1String("button"))
        actual = control->palette().color(QPalette::Button);
    else if (what == QLatin1String("buttonText"))
        actual = control->palette().color(QPalette::ButtonText);
    QCOMPARE(actual, colour);
}

void TestLayout::fonts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<qreal>("points");
    QTest::addColumn<bool>("underline");

    // Points are compared as qreal with exact equality, so 9.0 and 10.5 must match pointSizeF
    // exactly.
    for (const char* n :
         {"Label2", "Label16", "Label21", "Mingcheng", "Teshu", "qiehuan", "baocun", "shanchu", "shuaxin",
          "qiehuan2", "baocun2", "shanchu2", "shuaxin2", "paodong", "jintou"})
        QTest::newRow(n) << n << true << 9.0 << false;
    for (const char* n :
         {"Label14", "xingming", "Update", "ListQiudui", "Label32", "jinengmingcheng", "jineng"})
        QTest::newRow(n) << n << false << 9.0 << false;
    for (const char* n : {"lianjie", "lianjie2"})
        QTest::newRow(n) << n << false << 9.0 << true;
    for (const char* n : {"Label35", "Label36"})
        QTest::newRow(n) << n << false << 10.5 << true;
    for (const char* n : {"C", "PF", "SF", "SG", "PG"})
        QTest::newRow(n) << n << false << 10.5 << false;
}

void TestLayout::fonts()
{
    QFETCH(QString, name);
    QFETCH(bool, bold);
    QFETCH(qreal, points);
    QFETCH(bool, underline);
    Editor editor;
    auto* w = new KVT_data;
    editor.window = w;
    const QFont f = named(w, name)->font();
    QCOMPARE(f.bold(), bold);
    QCOMPARE(f.pointSizeF(), points);
    QCOMPARE(f.underline(), underline);
}

void TestLayout::toolTips_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("tip");
    const struct {
        const char* name;
        const char* tip;
    } rows[] = {
        {"xingming", "输入新的姓名可添加新角色"},
        {"ListQiudui", "双击可移除选定成员"},
        {"ListJuese", "双击可移除选定角色"},
        {"lianjie", "双击可打开链接"},
        {"lianjie2", "双击可打开链接"},
        {"qiehuan", "切换到技能数据"},
        {"qiehuan2", "切换到角色数据"},
        {"jinengmingcheng", "输入新的技能名称可添加新技能"},
        {"Label36", "可分享您修改制作的数据"},
        {"Label35", ""},
        {"baocun", ""},
    };
    for (const auto& r : rows)
        QTest::newRow(r.name) << QString::fromLatin1(r.name) << QString::fromUtf8(r.tip);
}

void TestLayout::toolTips()
{
    QFETCH(QString, name);
    QFETCH(QString, tip);
    Editor editor;
    auto* w = new KVT_data;
    editor.window = w;
    QCOMPARE(named(w, name)->toolTip(), tip);
}

void TestLayout::maximumLengths_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("centred");
    // Each row gives the box's maximum length and whether its text is centred horizontally.
    QTest::newRow("Update") << "Update" << 10 << true;
    QTest::newRow("Redactor") << "Redactor" << 7 << true;
    QTest::newRow("Change") << "Change" << 30 << true;
    for (const char* n : {"paodong", "tantiao", "duikang", "chuanqiu", "yunqiu", "lanban", "gaimao",
                          "qiangduan", "zhongtou", "sanfen", "guanlan", "jintou"})
        QTest::newRow(n) << n << 2 << true;
    for (const char* n : {"zhiyexianzhi", "dengji", "jiage", "chufatiaojian", "qitashuoming"})
        QTest::newRow(n) << n << 20 << false;
    // Rows with length 0 check only the limit and the alignment; the typing check below is skipped
    // for them.
    QTest::newRow("lianjie") << "lianjie" << 0 << true;
    QTest::newRow("lianjie2") << "lianjie2" << 0 << true;
}

void TestLayout::maximumLengths()
{
    QFETCH(QString, name);
    QFETCH(int, length);
    QFETCH(bool, centred);
    Editor editor;
    // Shown, because the typing check needs a visible box that can take the focus.
    KVT_data* w = editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    auto* box = w->findChild<TextBox*>(name);
    QCOMPARE(box->maxLength(), length);
    QCOMPARE(bool(box->alignment() & Qt::AlignHCenter), centred);
    if (length == 0)
        return;
    // The user cannot type past the limit.
    if (w->JNshuju->isAncestorOf(box))
        w->qiehuan->click();
    box->setFocus();
    box->selectAll();
    // Three characters past the limit are typed over the selected text; e.g. Update's limit of 10
    // gets 13 sevens and must keep exactly 10.
    QTest::keyClicks(box, QString(length + 3, QLatin1Char('7')));
    QCOMPARE(box->text(), QString(length, QLatin1Char('7')));
}

void TestLayout::designedListsAndStates()
{
    Editor editor;
    auto* w = new KVT_data;
    editor.window = w;
    // The designed lists, checked on the unloaded window before any loaded data can refill them.
    QCOMPARE(items(w->xingbie), (QStringList{"男", "女", "可选择"}));
    QCOMPARE(items(w->zhiye), (QStringList{"C", "F", "G", "可选择"}));
    QCOMPARE(items(w->shengao), (QStringList{"xxx cm", "可设置"}));
    QCOMPARE(items(w->bibeizhishu), (QStringList{"☆☆☆☆☆", "★☆☆☆☆", "★★☆☆☆", "★★★☆☆", "★★★★☆", "★★★★★"}));
    QCOMPARE(w->tuijianzhiye->listCount(), 0);
    QVERIFY(!w->tuijianzhiye->isEnabled());
    // At design time the skill editor is hidden and the recommended-position box is empty and
    // disabled.
    QVERIFY(w->JNshuju->isHidden());
    QVERIFY(!w->Frame1->border());
    for (const OptionButton* o : {w->C, w->PF, w->SF, w->SG, w->PG}) {
        QVERIFY(o->graphical());
        QVERIFY(!o->value());
    }
    QVERIFY(!w->jineng->graphical());
    QCOMPARE(w->lianjie->text(), QStringLiteral("http://"));
    QCOMPARE(w->lianjie2->text(), QStringLiteral("http://"));
    QVERIFY(!w->lianjie->hasFrame());
    QVERIFY(w->Label20->autoSize() && w->Label31->autoSize());
    QCOMPARE(w->Label30->alignment(), Qt::AlignHCenter);
}

void TestLayout::dateFitsItsBox()
{
    // "YYYY/MM/DD" fills the date box without being cut or scrolled.
    Editor editor;
    KVT_data* w = editor.load();
    // Two pixels of frame and two pixels of margin on each side leave 8 pixels of the box's width
    // unusable for text.
    const int frameAndMargins = 2 * 2 + 2 * 2;
    const int textWidth = QFontMetrics(w->Update->font()).horizontalAdvance(w->Update->text());
    QVERIFY2(textWidth <= w->Update->width() - frameAndMargins, qPrintable(QString::number(textWidth)));
}

void TestLayout::focusOrder()
{
    Editor editor;
    auto* w = new KVT_data;
    editor.window = w;
    QStringList order;
    // Walks the focus chain from the window until it comes round again, keeping only widgets that
    // accept Tab focus.
    for (QWidget* it = w->nextInFocusChain(); it != w; it = it->nextInFocusChain()) {
        if (!(it->focusPolicy() & Qt::TabFocus))
            continue;
        const QString name = ownerName(it);
        // Consecutive entries with the same owner collapse into one, so a combo and its edit field
        // give one entry; widgets with no named owner are dropped.
        if (!name.isEmpty() && (order.isEmpty() || order.last() != name))
            order << name;
    }
    // The chain of the unloaded window, hidden skill editor included: focus-chain order does not
    // depend on visibility.
    const QStringList expected{"xingming",
                               "xingbie",
                               "zhiye",
                               "shengao",
                               "paodong",
                               "tantiao",
                               "duikang",
                               "chuanqiu",
                               "yunqiu",
                               "lanban",
                               "gaimao",
                               "qiangduan",
                               "zhongtou",
                               "sanfen",
                               "guanlan",
                               "jintou",
                               "Update",
                               "tuijianzhiye",
                               "qiudui",
                               "ListQiudui",
                               "qiehuan",
                               "baocun",
                               "shanchu",
                               "shuaxin",
                               "C",
                               "PF",
                               "SF",
                               "SG",
                               "PG",
                               "lianjie2",
                               "jinengmingcheng",
                               "bibeizhishu",
                               "jineng",
                               "huashidongzuo",
                               "zhiyexianzhi",
                               "dengji",
                               "jiage",
                               "chufatiaojian",
                               "qitashuoming",
                               "qiehuan2",
                               "baocun2",
                               "shanchu2",
                               "shuaxin2",
                               "lianjie",
                               "ListJuese",
                               "Redactor",
                               "Change",
                               "Teshu"};
    QCOMPARE(order, expected);
}

void TestLayout::firstFocusAndTabbingThroughTheCharacterEditor()
{
    Editor editor;
    KVT_data* w = editor.show();
    QVERIFY(QTest::qWaitForWindowActive(w));
    // When shown, the first focus lands on the name box or the edit field inside it, which
    // ownerName maps to "xingming".
    QCOMPARE(ownerName(QApplication::focusWidget()), QStringLiteral("xingming"));

    // The hidden skill editor is passed over; 阿强's recommended position is open.
    QStringList visited;
    // At most 30 presses, so a chain that never returns to xingming still ends the loop; returning
    // to xingming stops it.
    for (int i = 0; i < 30; ++i) {
        // The key goes straight to the widget that has the focus, unlike the window-level keys in
        // the guard tests.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        const QString name = ownerName(QApplication::focusWidget());
        if (name == QLatin1String("xingming"))
            break;
        visited << name;
    }
    // Compared with focusOrder, the option buttons, lianjie2 and the skill editor's controls are
    // missing because they are hidden; tuijianzhiye is present because it is enabled for 阿强.
    const QStringList expected{"xingbie",    "zhiye",    "shengao", "paodong", "tantiao",      "duikang",
                               "chuanqiu",   "yunqiu",   "lanban",  "gaimao",  "qiangduan",    "zhongtou",
                               "sanfen",     "guanlan",  "jintou",  "Update",  "tuijianzhiye", "qiudui",
                               "ListQiudui", "qiehuan",  "baocun",  "shanchu", "shuaxin",      "lianjie",
                               "ListJuese",  "Redactor", "Change",  "Teshu"};
    QCOMPARE(visited, expected);
}

QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
