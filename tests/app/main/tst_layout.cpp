/*
 * Checks the main window as constructed, before load() runs. It checks control names and kinds,
 * twip geometry, containment and non-overlap, the layout table's coverage of named controls,
 * captions, colours, tool tips, initial visible and enabled states, lines and timers. Each test
 * builds a fresh Main in init, and cleanup deletes it and expects the form registry to be empty.
 * Places are read through Twips, which converts pixel geometry back to design twips, 15 per pixel
 * per the window test.
 */
#include "app/main/Main.h"
#include "app/main/MainLayout.h"
#include "forms/Colors.h"
#include "forms/DropDownList.h"
#include "forms/FormRegistry.h"
#include "forms/Frame.h"
#include "forms/Label.h"
#include "forms/Line.h"
#include "forms/Timer.h"
#include "forms/Twips.h"

#include <QImage>
#include <QPointer>
#include <QTest>

// The main window as designed, before any code of its loading has run: the
// controls with their names, kinds, captions, places, colours, tool tips and
// shown/enabled states, the lines and the timers.
class TestLayout : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void window();
    void controlKinds_data();
    void controlKinds();
    void rectangles_data();
    void rectangles();
    void everyControlLiesInsideItsContainer();
    void everyPlaceNamesAControl();
    void tickerStripOverhangsTheClientArea();
    void settingPanelsShareOnePlace();
    void captions_data();
    void captions();
    void colours_data();
    void colours();
    void toolTips_data();
    void toolTips();
    void designState();
    void resultLabelsWaitUnseen();
    void panelListsStartDisabledButXiezi2();
    void lines();
    void timers_data();
    void timers();

private:
    // Guarded pointer, so cleanup's delete of data() cannot free a window twice.
    QPointer<Main> m_main;
    // Finds a descendant by object name; it returns null and logs a warning naming it when none
    // exists.
    QWidget* control(const QString& name) const;
};

void TestLayout::init()
{
    // A new window per test, so every test sees the design state and no earlier test's changes.
    m_main = new Main;
}

void TestLayout::cleanup()
{
    delete m_main.data();
    // Deleting Main must unregister every form it registered.
    QCOMPARE(FormRegistry::loaded().size(), 0);
}

QWidget* TestLayout::control(const QString& name) const
{
    auto* widget = m_main->findChild<QWidget*>(name);
    if (!widget)
        qWarning("no control %s", qPrintable(name));
    return widget;
}

void TestLayout::window()
{
    QCOMPARE(m_main->objectName(), QStringLiteral("Main"));
    QCOMPARE(m_main->caption(), QStringLiteral("砚澄"));
    // 4710 × 6910 twips are 314 × 461 pixels at 15 twips a pixel (10 twips
    // taller than designed, for the message line's strip).
    QCOMPARE(m_main->size(), QSize(314, 461));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    QCOMPARE(m_main->minimumSize(), m_main->maximumSize());
    QCOMPARE(m_main->borderStyle(), Form::BorderStyle::FixedSingle);
    QVERIFY(m_main->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!m_main->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(m_main->backColor(), Colors::rgb(204, 232, 207));
    QVERIFY(!m_main->windowIcon().isNull());
    // A non-null icon alone is not enough; it must also render at 32×32.
    QVERIFY(!m_main->windowIcon().pixmap(32, 32).isNull());
}

void TestLayout::controlKinds_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("frames") << "Frame" << QStringList{"Frame1", "Frame2", "Frame2_2", "Frame2_3", "Frame2_4",
                                                      "Frame3", "Frame4", "Frame5",   "Frame6"};
    QTest::newRow("drop-down lists")
        << "DropDownList"
        << QStringList{"Qiudui",        "Xingming", "ZYe",      "Dji",        "Sgao",         "Xlian",
                       "Vip",           "Youxie1",  "Youxie2",  "Wuxie",      "Shangyi1",     "Shangyi2",
                       "Xiayi1",        "Xiayi2",   "Xiezi1",   "Xiezi2",     "Jiaqiangbao1", "Jiaqiangbao2",
                       "Xinshouzhuang", "Faxing",   "Toubeibu", "Shoujianbu", "Tuijiaobu",    "DuiyouA1",
                       "DuiyouA2",      "DuiyouB1", "DuiyouB2"};
    QTest::newRow("labels of Frame4")
        << "Label"
        << QStringList{"Label_PD", "Label_TT", "Label_DK", "Label_CQ", "Label_YQ",   "Label_LB",  "Label_GM",
                       "Label_QD", "Label_ZT", "Label_SF", "Label_GL", "Label_JT",   "label_ZH",  "Paodong",
                       "Tantiao",  "Duikang",  "Chuanqiu", "Yunqiu",   "Lanban",     "Gaimao",    "Qiangduan",
                       "Zhongtou", "Sanfen",   "Guanlan",  "Jintou",   "Zonghe",     "PD",        "TT",
                       "DK",       "CQ",       "YQ",       "LB",       "GM",         "QD",        "ZT",
                       "SF",       "GL",       "JT",       "ZH",       "Label_NLDB", "Label_FZNL"};
    QTest::newRow("other labels")
        << "Label"
        << QStringList{"Tip",     "L_About", "L_SET",   "L_SJzs",     "L_XQzs",     "L_JNzs",  "L_IE",
                       "L_ZDzs",  "L_GG",    "Qiudui2", "Label2",     "Label14",    "Xingbie", "Label17",
                       "Zhiye",   "Label15", "Shengao", "Label_XXZL", "Label_SBKK", "Label18", "Label22",
                       "Label19", "Label23", "Label26", "Label7",     "Label9",     "Label8",  "Label10",
                       "Label11", "Youxie",  "Shangyi", "Xiayi",      "Xiezi",      "Label6",  "Jiaqiangbao",
                       "Label4",  "Label5",  "Label3",  "Label1",     "Label13",    "Label20", "Label16",
                       "Label21", "Label24"};
}

void TestLayout::controlKinds()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, names);
    for (const QString& name : names) {
        QWidget* widget = control(name);
        QVERIFY2(widget, qPrintable(name));
        // Any kind other than Frame or DropDownList is checked as a Label, which both label rows
        // use.
        const bool rightKind = kind == "Frame"          ? qobject_cast<Frame*>(widget) != nullptr
                               : kind == "DropDownList" ? qobject_cast<DropDownList*>(widget) != nullptr
                                                        : qobject_cast<Label*>(widget) != nullptr;
        QVERIFY2(rightKind, qPrintable(name));
    }
    // Only lists and frames are counted against their rows, so an unlisted extra list or frame
    // fails. Labels are split over two rows, so they are not counted.
    if (kind == "DropDownList")
        QCOMPARE(m_main->findChildren<DropDownList*>().size(), names.size());
    if (kind == "Frame")
        QCOMPARE(m_main->findChildren<Frame*>().size(), names.size());
}

// Rows taken from the design, a few per frame: container, Left, Top, Width, Height.
void TestLayout::rectangles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("container");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<bool>("autoSize");
    // Each row gives the design rectangle in twips. With autoSize only its top-left is compared,
    // and its size comes from the caption instead.
    auto row = [](const char* name, const char* container, int l, int t, int w, int h, bool autoSize) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(container)
                            << QRect(l, t, w, h) << autoSize;
    };
    // A line of the window font is taller than the design's: the labels
    // where it would not fit are taller, downwards.
    row("Frame6", "Main", -10, 6640, 4740, 270, false);
    row("Frame5", "Main", 2490, 5760, 2055, 640, false);
    row("Frame3", "Main", 200, 5040, 2055, 1360, false);
    row("Frame4", "Main", 2490, 200, 2055, 5450, false);
    row("Frame1", "Main", 200, 200, 2055, 2340, false);
    row("Frame2_3", "Main", 200, 2680, 2055, 2220, false);
    row("Tip", "Frame6", 0, 30, 720, 180, true);
    row("L_SET", "Frame5", 1170, 315, 735, 180, true);
    row("L_GG", "Frame3", 1180, 1030, 735, 180, true);
    row("Label_DK", "Frame4", 180, 1110, 450, 180, true);
    row("Qiangduan", "Frame4", 720, 2921, 495, 255, false);
    row("Zonghe", "Frame4", 720, 4740, 495, 255, false);
    row("GL", "Frame4", 1200, 4000, 0, 180, true); // a mark has no designed width
    row("Label_FZNL", "Frame4", 1170, 5110, 735, 180, true);
    row("Qiudui", "Frame1", 150, 280, 1780, 300, false);
    row("Qiudui2", "Frame1", 0, 345, 2030, 240, false);
    row("Shengao", "Frame1", 720, 1695, 1095, 255, false);
    row("Label_SBKK", "Frame1", 1180, 2040, 735, 180, true);
    row("Label26", "Frame2", 180, 1845, 450, 180, true);
    row("Xlian", "Frame2", 750, 1425, 1110, 300, false);
    row("Label10", "Frame2_2", 50, 1470, 540, 180, true);
    row("Label20", "Frame2_4", 105, 735, 540, 180, true);
    row("Shangyi2", "Frame2_2", 650, 1050, 1350, 300, false);
    row("Xiezi", "Frame2_2", 650, 1820, 1350, 300, false);
    row("Jiaqiangbao", "Frame2_3", 705, 340, 1230, 300, false);
    // Jiaqiangbao2 sits almost on Jiaqiangbao (705,340) in Frame2_3; designState checks that it
    // starts hidden.
    row("Jiaqiangbao2", "Frame2_3", 700, 300, 1230, 300, false);
    row("Shoujianbu", "Frame2_3", 700, 1800, 1230, 300, false);
    row("DuiyouA2", "Frame2_4", 700, 1050, 1230, 300, false);
}

void TestLayout::rectangles()
{
    QFETCH(QString, name);
    QFETCH(QString, container);
    QFETCH(QRect, twips);
    QFETCH(bool, autoSize);
    QWidget* widget = control(name);
    QVERIFY(widget);
    // The container must be the direct parent, not just an ancestor.
    QCOMPARE(widget->parentWidget()->objectName(), container);
    const QRect placed = Twips::geometry(widget);
    QCOMPARE(placed.topLeft(), twips.topLeft());
    if (autoSize) {
        // An auto-size label takes the size of its caption.
        auto* label = qobject_cast<Label*>(widget);
        QVERIFY(label && label->autoSize());
        // The widget's pixel size must equal the label's size hint, so the designed 180-twip
        // height plays no part.
        QCOMPARE(widget->size(), label->sizeHint());
    } else {
        QCOMPARE(placed.size(), twips.size());
    }
}

void TestLayout::everyControlLiesInsideItsContainer()
{
    // The client area in twips, used below for the frames.
    const QRect client(0, 0, MainClientWidth, MainClientHeight);
    for (QWidget* widget : m_main->findChildren<QWidget*>()) {
        QWidget* container = widget->parentWidget();
        // Frames are checked below; a widget inside a list (its view) is not a
        // control; lines are checked by their bounding boxes.
        if ((widget->objectName().isEmpty() && !qobject_cast<Line*>(widget)) ||
            !qobject_cast<Frame*>(container))
            continue;
        const QRect inner(0, 0, Twips::width(container), Twips::height(container));
        QRect box = Twips::geometry(widget);
        // An auto-size label is as high as a line of the window font, which
        // here is a little higher than the designed 180 twips: only its top
        // and its width are the design's.
        auto* label = qobject_cast<Label*>(widget);
        // A height of 1 leaves only the top and width to check. For example, Label_FZNL at top
        // 5110 fits in Frame4's 5450 height whatever its font makes its height.
        if (label && label->autoSize())
            box.setHeight(1);
        QVERIFY2(inner.contains(box),
                 qPrintable(widget->objectName() + QStringLiteral(" in ") + container->objectName()));
    }
    for (Frame* frame : m_main->findChildren<Frame*>()) {
        // Frame6 is skipped because it spans -10 to 4730, outside the 4710-wide client area.
        if (frame == m_main->Frame6)
            continue;
        QVERIFY2(client.contains(Twips::geometry(frame)), qPrintable(frame->objectName()));
    }
    // The two columns do not overlap, and the strip runs below both.
    for (Frame* left : std::initializer_list<Frame*>{m_main->Frame1, m_main->Frame2, m_main->Frame3})
        for (Frame* right : std::initializer_list<Frame*>{m_main->Frame4, m_main->Frame5}) {
            QVERIFY(!Twips::geometry(left).intersects(Twips::geometry(right)));
            // QRect::bottom() is top+height-1, so "<" requires the strip to start strictly below.
            // For example, Frame3's bottom is 5040+1360-1=6399, which is below 6640.
            QVERIFY(Twips::geometry(right).bottom() < Twips::top(m_main->Frame6));
            QVERIFY(Twips::geometry(left).bottom() < Twips::top(m_main->Frame6));
        }
    QVERIFY(!Twips::geometry(m_main->Frame1).intersects(Twips::geometry(m_main->Frame2)));
    QVERIFY(!Twips::geometry(m_main->Frame2).intersects(Twips::geometry(m_main->Frame3)));
    QVERIFY(!Twips::geometry(m_main->Frame4).intersects(Twips::geometry(m_main->Frame5)));
}

void TestLayout::everyPlaceNamesAControl()
{
    // Each row of the layout places a control of that name in that container,
    // and each named control of the window has a row: no control is placed
    // by numbers written anywhere else.
    QSet<QString> placed;
    // Each name may appear once; the set catches duplicate rows.
    for (const MainPlace& place : MainPlaces()) {
        const QString name = QString::fromLatin1(place.name);
        QVERIFY2(!placed.contains(name), qPrintable(name));
        placed.insert(name);
        QWidget* widget = control(name);
        QVERIFY2(widget, qPrintable(name));
        // An empty container string stands for the window itself.
        const QString container = place.container[0] ? QString::fromLatin1(place.container) : "Main";
        QCOMPARE(widget->parentWidget()->objectName(), container);
    }
    // The lines are named by their rows likewise.
    for (const LayoutLine& row : MainLayout().lines()) {
        const QString name = QString::fromLatin1(row.name);
        QVERIFY2(!placed.contains(name), qPrintable(name));
        placed.insert(name);
        auto* line = m_main->findChild<Line*>(name);
        QVERIFY2(line, qPrintable(name));
        QCOMPARE(line->parentWidget()->objectName(), QString::fromLatin1(row.container));
    }
    for (QWidget* widget : m_main->findChildren<QWidget*>()) {
        // Every named widget whose parent is a Control needs a row in MainPlaces or in the lines.
        // Unnamed internals are exempt.
        if (!widget->objectName().isEmpty() && qobject_cast<Control*>(widget->parentWidget()))
            QVERIFY2(placed.contains(widget->objectName()), qPrintable(widget->objectName()));
    }
}

void TestLayout::tickerStripOverhangsTheClientArea()
{
    // Left -10 plus width 4740 puts the right edge at 4730. The strip therefore overhangs the
    // 4710-twip window by 10 twips on the left and 20 on the right.
    QCOMPARE(Twips::left(m_main->Frame6), -10);
    QCOMPARE(Twips::width(m_main->Frame6), 4740);
    // 314 pixels × 15 twips per pixel is 4710.
    QCOMPARE(m_main->width() * Twips::PerPixel, 4710);
    QVERIFY(!m_main->Frame6->border());
    QCOMPARE(m_main->Frame6->Tip->parentWidget(), m_main->Frame6);
}

void TestLayout::settingPanelsShareOnePlace()
{
    // The same rectangle as the Frame2_3 row in rectangles_data.
    const QRect place(200, 2680, 2055, 2220);
    QCOMPARE(m_main->SettingPanels.size(), size_t(4));
    const QStringList order{"Frame2", "Frame2_2", "Frame2_3", "Frame2_4"};
    for (size_t i = 0; i < m_main->SettingPanels.size(); ++i) {
        Frame* panel = m_main->SettingPanels[i];
        QCOMPARE(panel->objectName(), order.at(int(i)));
        QCOMPARE(Twips::geometry(panel), place);
        // Only the first panel, Frame2, is visible at design.
        QCOMPARE(panel->isVisibleTo(m_main), i == 0);
    }
}

void TestLayout::captions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    // Rows with an empty caption are checked as empty, not skipped.
    const QList<QPair<const char*, const char*>> rows = {
        {"Frame1", "角色基本信息"},
        {"Frame2", "角色能力设定㈠"},
        {"Frame2_2", "角色能力设定㈡"},
        {"Frame2_3", "角色能力设定㈢"},
        {"Frame2_4", "角色能力设定㈣"},
        {"Frame3", "实用功能"},
        {"Frame4", "角色能力值信息"},
        {"Frame5", "软件信息"},
        {"Tip", "说明文档"},
        {"L_About", "关于软件"},
        {"L_SET", "分享软件"},
        {"L_SJzs", "升级助手"},
        {"L_XQzs", "选区助手"},
        {"L_JNzs", "技能助手"},
        {"L_IE", "网页浏览"},
        {"L_ZDzs", "组队助手"},
        {"L_GG", "霁原公告"},
        {"Label_PD", "跑 动"},
        {"Label_TT", "弹 跳"},
        {"Label_DK", "对 抗"},
        {"Label_CQ", "传 球"},
        {"Label_YQ", "运 球"},
        {"Label_LB", "篮 板"},
        {"Label_GM", "盖 帽"},
        {"Label_QD", "抢 断"},
        {"Label_ZT", "中 投"},
        {"Label_SF", "三 分"},
        {"Label_GL", "灌 篮"},
        {"Label_JT", "近 投"},
        {"label_ZH", "综 合"},
        {"Label_NLDB", "能力对比"},
        {"Label_FZNL", "分享能力"},
        {"Qiudui2", ""},
        {"Label2", "角 色"},
        {"Label14", "性 别"},
        {"Xingbie", ""},
        {"Label17", "职 业"},
        {"Zhiye", ""},
        {"Label15", "身 高"},
        {"Shengao", ""},
        {"Label_XXZL", "详细资料"},
        {"Label_SBKK", "随便看看"},
        {"Label18", "职 业"},
        {"Label22", "等 级"},
        {"Label19", "身 高"},
        {"Label23", "训 练"},
        {"Label26", "V I P"},
        {"Label7", "有鞋装"},
        {"Label9", "无鞋装"},
        {"Label8", "上  衣"},
        {"Label10", "下  衣"},
        {"Label11", "鞋  子"},
        {"Youxie", ""},
        {"Shangyi", ""},
        {"Xiayi", ""},
        {"Xiezi", ""},
        {"Label6", "加强包"},
        {"Jiaqiangbao", ""},
        {"Label4", "新手装"},
        {"Label5", "发  型"},
        {"Label3", "装饰一"},
        {"Label1", "装饰二"},
        {"Label13", "装饰三"},
        {"Label20", "队友A1"},
        {"Label16", "队友A2"},
        {"Label21", "队友B1"},
        {"Label24", "队友B2"},
        {"Paodong", ""},
        {"Zonghe", ""},
        {"PD", ""},
        {"ZH", ""},
    };
    for (const auto& row : rows)
        QTest::newRow(row.first) << QString::fromLatin1(row.first) << QString::fromUtf8(row.second);
}

void TestLayout::captions()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QWidget* widget = control(name);
    QVERIFY(widget);
    if (auto* frame = qobject_cast<Frame*>(widget))
        QCOMPARE(frame->caption(), caption);
    else
        QCOMPARE(qobject_cast<Label*>(widget)->caption(), caption);
}

void TestLayout::colours_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("Tip") << "Tip" << Colors::rgb(192, 0, 0);
    QTest::newRow("Label_NLDB") << "Label_NLDB" << Colors::rgb(0, 64, 0);
    QTest::newRow("Label_FZNL") << "Label_FZNL" << Colors::rgb(0, 0, 255);
    QTest::newRow("Label_XXZL") << "Label_XXZL" << Colors::rgb(0, 0, 255);
    QTest::newRow("Label_SBKK") << "Label_SBKK" << Colors::rgb(0, 64, 0);
    QTest::newRow("L_GG") << "L_GG" << Colors::rgb(0, 0, 0);
    QTest::newRow("Label_PD") << "Label_PD" << Colors::rgb(0, 0, 0);
    QTest::newRow("Qiudui2") << "Qiudui2" << Colors::rgb(0, 0, 0);
}

void TestLayout::colours()
{
    QFETCH(QString, name);
    QFETCH(QColor, colour);
    auto* label = qobject_cast<Label*>(control(name));
    QVERIFY(label);
    QCOMPARE(label->foreColor(), colour);
    QVERIFY(!label->backColor().isValid()); // transparent: the frame shows through
    QVERIFY(!label->fontBold());
    // Every checked label uses 9-point regular text, whatever its colour.
    QCOMPARE(label->fontSize(), 9.0);
}

void TestLayout::toolTips_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("tip");
    // Label19 and its list Sgao share one tip text.
    const QString height = QStringLiteral("比如170-173表示偏矮，174-176表示中等，177-180表示偏高。");
    QTest::newRow("Tip") << "Tip" << QStringLiteral("左击可查看职业汇总；右击可复制滚动信息。");
    QTest::newRow("L_SET") << "L_SET" << QStringLiteral("快把“砚澄”分享给好友吧！");
    // L_About must have no tip at all.
    QTest::newRow("L_About") << "L_About" << QString();
    QTest::newRow("Label_PD") << "Label_PD" << QStringLiteral("点击查看说明");
    QTest::newRow("label_ZH") << "label_ZH" << QStringLiteral("点击查看说明");
    QTest::newRow("Qiudui2") << "Qiudui2" << QStringLiteral("点击可重选球队");
    QTest::newRow("Label_XXZL") << "Label_XXZL"
                                << QStringLiteral("查看互联网资料，并可与霁友互相交流本角色。");
    QTest::newRow("Label_SBKK") << "Label_SBKK" << QStringLiteral("试试手气吧！");
    QTest::newRow("Label19") << "Label19" << height;
    QTest::newRow("Sgao") << "Sgao" << height;
}

void TestLayout::toolTips()
{
    QFETCH(QString, name);
    QFETCH(QString, tip);
    QWidget* widget = control(name);
    QVERIFY(widget);
    QCOMPARE(widget->toolTip(), tip);
}

void TestLayout::designState()
{
    // No value, mark, sum or sum mark is on show before a character is chosen.
    for (size_t i = 0; i < 13; ++i) {
        QVERIFY(!m_main->Frame4->RowValueLabels[i]->isVisibleTo(m_main));
        QVERIFY(m_main->Frame4->RowNameLabels[i]->isVisibleTo(m_main));
    }
    for (Label* mark : m_main->Frame4->AbilityMarkLabels)
        QVERIFY(!mark->isVisibleTo(m_main));
    QVERIFY(!m_main->Frame4->ZH->isVisibleTo(m_main));
    QVERIFY(m_main->Frame4->Label_NLDB->isEnabled());
    // Label_FZNL is shown but disabled, while Label_NLDB next to it is enabled.
    QVERIFY(!m_main->Frame4->Label_FZNL->isEnabled());
    QVERIFY(m_main->Frame4->Label_FZNL->isVisibleTo(m_main));

    // Frame1 chooses a team: its lists are empty with nothing selected.
    QVERIFY(m_main->Frame1->Qiudui->isVisibleTo(m_main));
    QVERIFY(m_main->Frame1->Qiudui->isEnabled());
    QVERIFY(!m_main->Frame1->Qiudui2->isVisibleTo(m_main));
    QVERIFY(m_main->Frame1->Xingming->isEnabled());
    // Every list in the window, panel lists included, is empty, with index -1 and empty text.
    for (DropDownList* list : m_main->findChildren<DropDownList*>()) {
        QCOMPARE(list->listCount(), 0);
        QCOMPARE(list->listIndex(), -1);
        QCOMPARE(list->text(), QString());
    }
    QVERIFY(!m_main->Frame1->Label_XXZL->isEnabled());
    QVERIFY(m_main->Frame1->Label_SBKK->isEnabled());

    // Every label starts unmarked.
    for (Label* label : m_main->findChildren<Label*>())
        QCOMPARE(label->tag(), QString());
    QCOMPARE(m_main->FadeOutDone, false);

    // Panel ㈢ shows its first pack list; the second waits hidden in its place.
    QVERIFY(m_main->Frame2_3->Jiaqiangbao1->isVisibleTo(m_main->Frame2_3));
    // Visibility is checked against the panel, so the hidden Frame2_3 itself does not make the
    // first list count as unseen.
    QVERIFY(!m_main->Frame2_3->Jiaqiangbao2->isVisibleTo(m_main->Frame2_3));
    // Result labels: bordered, greyed, empty, in the place of their row's
    // lists, hidden until their row is finished (resultLabelsWaitUnseen).
    for (Label* result : {m_main->Frame2_2->Youxie, m_main->Frame2_2->Shangyi, m_main->Frame2_2->Xiayi,
                          m_main->Frame2_2->Xiezi, m_main->Frame2_3->Jiaqiangbao}) {
        QVERIFY(!result->isVisibleTo(result->parentWidget()));
        QVERIFY(!result->isEnabled());
        QVERIFY(result->border());
        QCOMPARE(result->caption(), QString());
    }
    // Panel ㈡ at design: each clothing row shows its first list on top of its
    // second list and result label.
    for (DropDownList* first : {m_main->Frame2_2->Youxie1, m_main->Frame2_2->Shangyi1,
                                m_main->Frame2_2->Xiayi1, m_main->Frame2_2->Xiezi1}) {
        // The list's centre is in Frame2_2 coordinates. childAt returns the topmost child there,
        // so a second list or result label stacked above would be returned instead.
        const QPoint middle = first->geometry().center();
        // The list's own box is what lies under the point.
        const QWidget* under = m_main->Frame2_2->childAt(middle);
        QVERIFY2(under && (under == first || first->isAncestorOf(under)), qPrintable(first->objectName()));
    }
}

// Before a character is chosen the panels can be flipped to ㈡ and ㈢: each
// row with a result shows its first list and nothing of its result label,
// which is taller than the list's cover (a line of the window font) and
// waits for its row to be finished. Read in the pixels just below each
// list, where the panel's colour shows and a label's border would.
void TestLayout::resultLabelsWaitUnseen()
{
    // Pairs each result label with the first list of its row.
    const std::pair<Label*, DropDownList*> rows[] = {
        {m_main->Frame2_2->Youxie, m_main->Frame2_2->Youxie1},
        {m_main->Frame2_2->Shangyi, m_main->Frame2_2->Shangyi1},
        {m_main->Frame2_2->Xiayi, m_main->Frame2_2->Xiayi1},
        {m_main->Frame2_2->Xiezi, m_main->Frame2_2->Xiezi1},
        {m_main->Frame2_3->Jiaqiangbao, m_main->Frame2_3->Jiaqiangbao1},
    };
    for (const auto& [result, list] : rows) {
        auto* panel = qobject_cast<Frame*>(list->parentWidget());
        QVERIFY(panel);
        QVERIFY(list->isVisibleTo(panel));
        // A result label visible at this point must lie wholly within its list's box.
        QVERIFY2(!result->isVisibleTo(panel) || list->geometry().contains(result->geometry()),
                 qPrintable(result->objectName()));
        // Renders the panel as it would paint, hidden siblings included, so what is compared is
        // what would be drawn.
        const QImage image = panel->grab().toImage();
        // bottom() is the list's last pixel row, so the three rows start just below it. They are
        // sampled 8 pixels in from the left and at the centre, where a taller label's border would
        // differ from the panel colour.
        for (int y = list->geometry().bottom() + 1; y <= list->geometry().bottom() + 3; ++y)
            for (int x : {list->geometry().left() + 8, list->geometry().center().x()})
                QVERIFY2(image.pixelColor(x, y) == panel->backColor(),
                         qPrintable(QStringLiteral("%1 at %2,%3: %4")
                                        .arg(result->objectName())
                                        .arg(x)
                                        .arg(y)
                                        .arg(image.pixelColor(x, y).name())));
    }
}

void TestLayout::panelListsStartDisabledButXiezi2()
{
    for (Frame* panel : m_main->SettingPanels)
        for (DropDownList* list : panel->findChildren<DropDownList*>()) {
            // Xiezi2 is the only enabled list on any panel.
            QCOMPARE(list->isEnabled(), list == m_main->Frame2_2->Xiezi2);
            // Jiaqiangbao2 is the only panel list hidden within its panel.
            QCOMPARE(list->isVisibleTo(panel), list != m_main->Frame2_3->Jiaqiangbao2);
        }
}

void TestLayout::lines()
{
    // Direct children only, so each frame counts just its own lines.
    auto linesOf = [](Frame* frame) { return frame->findChildren<Line*>(Qt::FindDirectChildrenOnly); };
    QCOMPARE(linesOf(m_main->Frame4).size(), 14);
    QCOMPARE(linesOf(m_main->Frame1).size(), 4);
    QCOMPARE(linesOf(m_main->Frame3).size(), 1);
    QCOMPARE(linesOf(m_main->Frame5).size(), 1);

    // Endpoints must match exactly. The values fit the frames' twip sizes; for example, Frame4
    // lines run to 1800 within a width of 2055.
    auto find = [&](Frame* frame, int x1, int y1, int x2, int y2) -> Line* {
        for (Line* line : linesOf(frame))
            if (line->x1() == x1 && line->y1() == y1 && line->x2() == x2 && line->y2() == y2)
                return line;
        return nullptr;
    };
    struct Expected {
        Frame* frame;
        int x1, y1, x2, y2;
        QColor colour;
    };
    // In the table, horizontal lines use the darker grey and vertical separators the lighter one.
    const QColor rule = Colors::rgb(128, 128, 128);
    const QColor separator = Colors::rgb(192, 192, 192);
    // Only 8 of the 20 lines counted above are checked for place and colour.
    const Expected expected[] = {
        {m_main->Frame4, 720, 540, 1800, 540, rule},
        {m_main->Frame4, 720, 3088, 1800, 3088, rule},
        {m_main->Frame4, 720, 4900, 1800, 4900, rule},
        {m_main->Frame4, 1020, 5100, 1020, 5310, separator},
        {m_main->Frame1, 720, 1560, 1800, 1560, rule},
        {m_main->Frame1, 1035, 2040, 1035, 2240, separator},
        {m_main->Frame3, 1020, 330, 1020, 1240, separator},
        {m_main->Frame5, 1025, 295, 1025, 520, separator},
    };
    for (const Expected& e : expected) {
        Line* line = find(e.frame, e.x1, e.y1, e.x2, e.y2);
        QVERIFY2(line,
                 qPrintable(QStringLiteral("%1: %2,%3").arg(e.frame->objectName()).arg(e.x1).arg(e.y1)));
        QCOMPARE(line->color(), e.colour);
    }
}

void TestLayout::timers_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("interval");
    QTest::addColumn<bool>("running");
    QTest::newRow("Timer1 ticker") << "Timer1" << 20 << false;
    // Only the fade-in timer runs at design; the others wait to be started.
    QTest::newRow("Timer2 fade-in") << "Timer2" << 10 << true;
    QTest::newRow("Timer3 fade-out") << "Timer3" << 1 << false;
    QTest::newRow("Timer4 blink") << "Timer4" << 200 << false;
    QTest::newRow("Timer5 blink end") << "Timer5" << 1300 << false;
}

void TestLayout::timers()
{
    QFETCH(QString, name);
    QFETCH(int, interval);
    QFETCH(bool, running);
    auto* timer = m_main->findChild<Timer*>(name);
    QVERIFY(timer);
    QCOMPARE(timer->interval(), interval);
    QCOMPARE(timer->isRunning(), running);
    // The window has exactly five timers, so no unlisted timer exists.
    QCOMPARE(m_main->findChildren<Timer*>().size(), 5);
}

QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
