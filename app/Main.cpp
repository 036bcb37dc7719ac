#include "app/Main.h"

#include "app/MainLayout.h"
#include "app/Program.h"
#include "app/ProgramResources.h"
#include "forms/Colors.h"
#include "forms/DropDownList.h"
#include "forms/FormStyle.h"
#include "forms/Frame.h"
#include "forms/Label.h"
#include "forms/Line.h"
#include "forms/Timer.h"

#include <QPointer>

namespace {

const QColor kPaleGreen = Colors::rgb(204, 232, 207);
const QColor kFrameCaption = Colors::rgb(64, 64, 64);

const QString kAbilityTip = QStringLiteral("点击查看说明");
const QString kHeightTip = QStringLiteral("比如170-173表示偏矮，174-176表示中等，177-180表示偏高。");

// An auto-size label keeps its Left and Top and takes the size of its caption.
void autoSize(Label* label)
{
    label->setAutoSize(true);
}

void centred(Label* label)
{
    label->setAlignment(Qt::AlignHCenter);
}

} // namespace

Main::Main()
{
    setObjectName(QStringLiteral("Main"));
    setCaption(QStringLiteral("砚澄"));
    setClientSizeTwips(MainClientWidth, MainClientHeight);
    setBorderStyle(BorderStyle::FixedSingle);
    setBackColor(kPaleGreen);
    setWindowIcon(ProgramResources::programIcon());

    buildFrames();
    buildLines();
    buildFrame6();
    buildFrame5();
    buildFrame3();
    buildFrame4();
    buildFrame1();
    buildPanel1();
    buildPanel2();
    buildPanel3();
    buildPanel4();
    buildTimers();
    applyLayout();

    AbilityValueLabels = {Paodong, Tantiao,   Duikang,  Chuanqiu, Yunqiu,  Lanban,
                          Gaimao,  Qiangduan, Zhongtou, Sanfen,   Guanlan, Jintou};
    AbilityMarkLabels = {PD, TT, DK, CQ, YQ, LB, GM, QD, ZT, SF, GL, JT};
    RowNameLabels = {Label_PD, Label_TT, Label_DK, Label_CQ, Label_YQ, Label_LB, Label_GM,
                     Label_QD, Label_ZT, Label_SF, Label_GL, Label_JT, label_ZH};
    RowValueLabels = {Paodong,   Tantiao,  Duikang, Chuanqiu, Yunqiu, Lanban, Gaimao,
                      Qiangduan, Zhongtou, Sanfen,  Guanlan,  Jintou, Zonghe};
    SettingPanels = {Frame2, Frame2_2, Frame2_3, Frame2_4};

    connectHandlers();
}

// ---- Building blocks ------------------------------------------------------

QWidget* Main::containerOf(const char* name)
{
    // A control without a row, or whose frame is not built yet, is reported
    // by applyLayout; it stays in the client area meanwhile.
    const LayoutPlace* place = MainLayout().find(QString::fromLatin1(name));
    if (!place || place->container[0] == '\0')
        return this;
    auto* container = findChild<Frame*>(QString::fromLatin1(place->container), Qt::FindDirectChildrenOnly);
    return container ? static_cast<QWidget*>(container) : this;
}

Frame* Main::frame(const char* name, const QString& caption)
{
    auto* f = new Frame(containerOf(name));
    f->setObjectName(QString::fromLatin1(name));
    f->setCaption(caption);
    f->setCaptionColor(kFrameCaption);
    f->setBackColor(kPaleGreen);
    return f;
}

Label* Main::label(const char* name, const QString& caption)
{
    auto* l = new Label(containerOf(name));
    l->setObjectName(QString::fromLatin1(name));
    l->setCaption(caption);
    return l;
}

// A drop-down list: white, black text, empty, no selection.
DropDownList* Main::dropDown(const char* name)
{
    auto* list = new DropDownList(containerOf(name));
    list->setObjectName(QString::fromLatin1(name));
    return list;
}

// ---- The frames -------------------------------------------------------------

void Main::buildFrames()
{
    // Stacking order: the later a frame, the higher it lies. The four panels
    // share one place and only one of them is ever shown.
    Frame6 = frame("Frame6", QString());
    Frame6->setBorder(false);
    Frame5 = frame("Frame5", QStringLiteral("软件信息"));
    Frame3 = frame("Frame3", QStringLiteral("实用功能"));
    Frame4 = frame("Frame4", QStringLiteral("角色能力值信息"));
    Frame1 = frame("Frame1", QStringLiteral("角色基本信息"));
    Frame2 = frame("Frame2", QStringLiteral("角色能力设定㈠"));
    Frame2_4 = frame("Frame2_4", QStringLiteral("角色能力设定㈣"));
    Frame2_4->setVisible(false);
    Frame2_3 = frame("Frame2_3", QStringLiteral("角色能力设定㈢"));
    Frame2_3->setVisible(false);
    Frame2_2 = frame("Frame2_2", QStringLiteral("角色能力设定㈡"));
    Frame2_2->setVisible(false);
}

void Main::buildFrame6()
{
    Tip = label("Tip", QStringLiteral("说明文档"));
    autoSize(Tip);
    Tip->setForeColor(Colors::rgb(192, 0, 0));
    Tip->setToolTip(QStringLiteral("左击可查看职业汇总；右击可复制滚动信息。"));
}

void Main::buildFrame5()
{
    L_About = label("L_About", QStringLiteral("关于软件"));
    L_SET = label("L_SET", QStringLiteral("分享软件"));
    L_SET->setToolTip(QStringLiteral("快把“砚澄”分享给好友吧！"));
    for (Label* link : {L_About, L_SET}) {
        centred(link);
        autoSize(link);
    }
}

void Main::buildFrame3()
{
    L_SJzs = label("L_SJzs", QStringLiteral("升级助手"));
    L_XQzs = label("L_XQzs", QStringLiteral("选区助手"));
    L_JNzs = label("L_JNzs", QStringLiteral("技能助手"));
    L_IE = label("L_IE", QStringLiteral("网页浏览"));
    L_ZDzs = label("L_ZDzs", QStringLiteral("组队助手"));
    L_GG = label("L_GG", QStringLiteral("霁原公告"));
    for (Label* link : {L_SJzs, L_XQzs, L_JNzs, L_IE, L_ZDzs, L_GG}) {
        centred(link);
        autoSize(link);
    }
}

void Main::buildFrame4()
{
    struct Row {
        Label** name;
        const char* nameControl;
        const char* caption;
        Label** value;
        const char* valueControl;
        Label** mark;
        const char* markControl;
    };
    const Row rows[] = {
        {&Label_PD, "Label_PD", "跑 动", &Paodong, "Paodong", &PD, "PD"},
        {&Label_TT, "Label_TT", "弹 跳", &Tantiao, "Tantiao", &TT, "TT"},
        {&Label_DK, "Label_DK", "对 抗", &Duikang, "Duikang", &DK, "DK"},
        {&Label_CQ, "Label_CQ", "传 球", &Chuanqiu, "Chuanqiu", &CQ, "CQ"},
        {&Label_YQ, "Label_YQ", "运 球", &Yunqiu, "Yunqiu", &YQ, "YQ"},
        {&Label_LB, "Label_LB", "篮 板", &Lanban, "Lanban", &LB, "LB"},
        {&Label_GM, "Label_GM", "盖 帽", &Gaimao, "Gaimao", &GM, "GM"},
        {&Label_QD, "Label_QD", "抢 断", &Qiangduan, "Qiangduan", &QD, "QD"},
        {&Label_ZT, "Label_ZT", "中 投", &Zhongtou, "Zhongtou", &ZT, "ZT"},
        {&Label_SF, "Label_SF", "三 分", &Sanfen, "Sanfen", &SF, "SF"},
        {&Label_GL, "Label_GL", "灌 篮", &Guanlan, "Guanlan", &GL, "GL"},
        {&Label_JT, "Label_JT", "近 投", &Jintou, "Jintou", &JT, "JT"},
        {&label_ZH, "label_ZH", "综 合", &Zonghe, "Zonghe", &ZH, "ZH"},
    };
    for (const Row& row : rows) {
        Label* name = label(row.nameControl, QString::fromUtf8(row.caption));
        autoSize(name);
        name->setToolTip(kAbilityTip);
        *row.name = name;

        // Values and marks are empty and hidden until a build is on show.
        Label* value = label(row.valueControl);
        centred(value);
        value->setVisible(false);
        *row.value = value;

        Label* mark = label(row.markControl);
        autoSize(mark);
        mark->setVisible(false);
        *row.mark = mark;
    }

    Label_NLDB = label("Label_NLDB", QStringLiteral("能力对比"));
    Label_NLDB->setForeColor(Colors::rgb(0, 64, 0));
    Label_FZNL = label("Label_FZNL", QStringLiteral("分享能力"));
    Label_FZNL->setForeColor(Colors::rgb(0, 0, 255));
    Label_FZNL->setEnabled(false);
    for (Label* link : {Label_NLDB, Label_FZNL}) {
        centred(link);
        autoSize(link);
    }
}

void Main::buildFrame1()
{
    Qiudui = dropDown("Qiudui");
    Qiudui2 = label("Qiudui2");
    centred(Qiudui2);
    Qiudui2->setToolTip(QStringLiteral("点击可重选球队"));
    Qiudui2->setVisible(false);

    Label2 = label("Label2", QStringLiteral("角 色"));
    autoSize(Label2);
    Xingming = dropDown("Xingming");

    Label14 = label("Label14", QStringLiteral("性 别"));
    autoSize(Label14);
    Xingbie = label("Xingbie");
    centred(Xingbie);
    Label17 = label("Label17", QStringLiteral("职 业"));
    autoSize(Label17);
    Zhiye = label("Zhiye");
    centred(Zhiye);
    Label15 = label("Label15", QStringLiteral("身 高"));
    autoSize(Label15);
    Shengao = label("Shengao");
    centred(Shengao);

    Label_XXZL = label("Label_XXZL", QStringLiteral("详细资料"));
    Label_XXZL->setForeColor(Colors::rgb(0, 0, 255));
    Label_XXZL->setToolTip(QStringLiteral("查看互联网资料，并可与霁友互相交流本角色。"));
    Label_XXZL->setEnabled(false);
    Label_SBKK = label("Label_SBKK", QStringLiteral("随便看看"));
    Label_SBKK->setForeColor(Colors::rgb(0, 64, 0));
    Label_SBKK->setToolTip(QStringLiteral("试试手气吧！"));
    for (Label* link : {Label_XXZL, Label_SBKK}) {
        centred(link);
        autoSize(link);
    }
}

// ---- The setting panels -------------------------------------------------------
// Every panel list starts empty and disabled (only Xiezi2 starts enabled);
// ResetSettingPanels gives them their working state at the first character.
//
// The row labels of panels ㈡ to ㈣ are auto size although the table gives
// them a fixed 540 twips: that is exactly "队友A1" in the old window font, and
// the installed font's Latin letters are wider, so a fixed label would wrap
// "A1" onto a second line out of sight. They keep their Left and Top and
// stay clear of the lists beside them.

void Main::buildPanel1()
{
    Label18 = label("Label18", QStringLiteral("职 业"));
    ZYe = dropDown("ZYe");
    Label22 = label("Label22", QStringLiteral("等 级"));
    Dji = dropDown("Dji");
    Label19 = label("Label19", QStringLiteral("身 高"));
    Label19->setToolTip(kHeightTip);
    Sgao = dropDown("Sgao");
    Sgao->setToolTip(kHeightTip);
    Label23 = label("Label23", QStringLiteral("训 练"));
    Xlian = dropDown("Xlian");
    Label26 = label("Label26", QStringLiteral("V I P"));
    Vip = dropDown("Vip");
    for (Label* row : {Label18, Label22, Label19, Label23, Label26})
        autoSize(row);
    for (DropDownList* list : {ZYe, Dji, Sgao, Xlian, Vip})
        list->setEnabled(false);
}

// A finished row's result: greyed text in a single-line border, lying under
// the lists of its row.
static Label* resultLabel(Label* label)
{
    label->setBorder(true);
    // The boxes are sized for digits and signs half as wide as a Chinese
    // character: "中投+11跑动+10" just fills 有鞋装's. The window font's are
    // wider, and the box cannot grow past its frame, so its digits are the
    // narrow ones of the same family.
    label->setFont(FormStyle::withHalfWidthLatin(label->font()));
    // One line: a wrapped second attribute would fall below the box and
    // vanish.
    label->setWordWrap(false);
    label->setEnabled(false);
    return label;
}

void Main::buildPanel2()
{
    // In each clothing row the result label lies lowest and the first list on
    // top, so the row shows its first list while all three are visible.
    Label7 = label("Label7", QStringLiteral("有鞋装"));
    Youxie = resultLabel(label("Youxie"));
    Youxie2 = dropDown("Youxie2");
    Youxie1 = dropDown("Youxie1");
    Label9 = label("Label9", QStringLiteral("无鞋装"));
    Wuxie = dropDown("Wuxie");
    Label8 = label("Label8", QStringLiteral("上  衣"));
    Shangyi = resultLabel(label("Shangyi"));
    Shangyi2 = dropDown("Shangyi2");
    Shangyi1 = dropDown("Shangyi1");
    Label10 = label("Label10", QStringLiteral("下  衣"));
    Xiayi = resultLabel(label("Xiayi"));
    Xiayi2 = dropDown("Xiayi2");
    Xiayi1 = dropDown("Xiayi1");
    Label11 = label("Label11", QStringLiteral("鞋  子"));
    Xiezi = resultLabel(label("Xiezi"));
    Xiezi2 = dropDown("Xiezi2");
    Xiezi1 = dropDown("Xiezi1");
    for (Label* row : {Label7, Label9, Label8, Label10, Label11})
        autoSize(row);
    for (DropDownList* list : {Youxie1, Youxie2, Wuxie, Shangyi1, Shangyi2, Xiayi1, Xiayi2, Xiezi1})
        list->setEnabled(false);
}

void Main::buildPanel3()
{
    Label6 = label("Label6", QStringLiteral("加强包"));
    Jiaqiangbao = resultLabel(label("Jiaqiangbao"));
    Jiaqiangbao2 = dropDown("Jiaqiangbao2");
    Jiaqiangbao2->setVisible(false);
    Jiaqiangbao1 = dropDown("Jiaqiangbao1");
    Label4 = label("Label4", QStringLiteral("新手装"));
    Xinshouzhuang = dropDown("Xinshouzhuang");
    Label5 = label("Label5", QStringLiteral("发  型"));
    Faxing = dropDown("Faxing");
    Label3 = label("Label3", QStringLiteral("装饰一"));
    Toubeibu = dropDown("Toubeibu");
    Label1 = label("Label1", QStringLiteral("装饰二"));
    Shoujianbu = dropDown("Shoujianbu");
    for (Label* row : {Label6, Label4, Label5, Label3, Label1})
        autoSize(row);
    for (DropDownList* list : {Jiaqiangbao1, Jiaqiangbao2, Xinshouzhuang, Faxing, Toubeibu, Shoujianbu})
        list->setEnabled(false);
}

void Main::buildPanel4()
{
    Label13 = label("Label13", QStringLiteral("装饰三"));
    Tuijiaobu = dropDown("Tuijiaobu");
    Label20 = label("Label20", QStringLiteral("队友A1"));
    DuiyouA1 = dropDown("DuiyouA1");
    Label16 = label("Label16", QStringLiteral("队友A2"));
    DuiyouA2 = dropDown("DuiyouA2");
    Label21 = label("Label21", QStringLiteral("队友B1"));
    DuiyouB1 = dropDown("DuiyouB1");
    Label24 = label("Label24", QStringLiteral("队友B2"));
    DuiyouB2 = dropDown("DuiyouB2");
    for (Label* row : {Label13, Label20, Label16, Label21, Label24})
        autoSize(row);
    for (DropDownList* list : {Tuijiaobu, DuiyouA1, DuiyouA2, DuiyouB1, DuiyouB2})
        list->setEnabled(false);
}

// The lines come before the controls, so they lie under them: the rules of
// Frame4 run through the lower part of the value labels.
void Main::buildLines()
{
    for (const MainLinePlace& place : MainLines()) {
        auto* line =
            new Line(findChild<Frame*>(QString::fromLatin1(place.container), Qt::FindDirectChildrenOnly));
        line->setPoints(place.x1, place.y1, place.x2, place.y2);
        line->setColor(Colors::rgb(place.red, place.green, place.blue));
    }
}

void Main::buildTimers()
{
    useLayout(MainLayout());
    Timer1 = add<Timer>("Timer1");
    Timer2 = add<Timer>("Timer2");
    Timer3 = add<Timer>("Timer3");
    Timer4 = add<Timer>("Timer4");
    Timer5 = add<Timer>("Timer5");
}

// ---- Wiring -------------------------------------------------------------------
// Runs once, at the end of the constructor: every control exists by then, so
// no handler can meet a control that is still missing, and nothing the
// constructor sets up (captions, lists, timers) raises a handler. Each area
// connects its own handlers in its own file (connect...Handlers); this is the
// one place that calls them all.

void Main::connectHandlers()
{
    attachLinkLooks();
    connect(Frame1, &Control::MouseMove, this, &Main::Frame1_MouseMove);
    connect(Frame3, &Control::MouseMove, this, &Main::Frame3_MouseMove);
    connect(Frame4, &Control::MouseMove, this, &Main::Frame4_MouseMove);
    connect(Frame5, &Control::MouseMove, this, &Main::Frame5_MouseMove);
    for (int row = 0; row < 13; ++row) {
        connect(RowNameLabels[row], &Control::MouseMove, this, [this, row] { AbilityRow_MouseMove(row); });
        connect(RowValueLabels[row], &Control::MouseMove, this, [this, row] { AbilityRow_MouseMove(row); });
    }
    connect(L_About, &Control::Click, this, &Main::L_About_Click);
    connect(L_JNzs, &Control::Click, this, &Main::L_JNzs_Click);
    connect(L_SJzs, &Control::Click, this, &Main::L_SJzs_Click);
    connect(L_ZDzs, &Control::Click, this, &Main::L_ZDzs_Click);
    connect(Label_NLDB, &Control::Click, this, &Main::Label_NLDB_Click);

    connect(Timer2, &Timer::Elapsed, this, &Main::Timer2_Timer);
    connect(Timer3, &Timer::Elapsed, this, &Main::Timer3_Timer);
    connect(Timer4, &Timer::Elapsed, this, &Main::Timer4_Timer);
    connect(Timer5, &Timer::Elapsed, this, &Main::Timer5_Timer);

    connectSelectionHandlers();
    connectMessageLineHandlers();
    connectBaseSettingsHandlers();
    connectOutfitHandlers();
    connectToolHandlers();
}

// ---- The program-wide instance -----------------------------------------------

namespace {
QPointer<Main>& programMain()
{
    static QPointer<Main> instance;
    return instance;
}
} // namespace

void Main::installProgramHooks(ProgramLinks& links)
{
    links.MainWindow = []() -> Form* {
        Main* main = programMain().data();
        return main && main->isLoaded() ? main : nullptr;
    };
    links.MainBuildPosition = [] {
        const Main* main = programMain().data();
        if (!main || !main->isLoaded())
            return ProgramLinks::BuildPosition{};
        return ProgramLinks::BuildPosition{main->Zhiye->caption(), main->ZYe->text()};
    };
    links.ShownBuild = []() -> std::optional<QStringList> {
        Main* main = programMain().data();
        if (!main || !main->isLoaded())
            return std::nullopt;
        return main->ShownBuild();
    };
    links.ShowMain = [] {
        QPointer<Main>& main = programMain();
        // An unloaded window waits for its deletion; the next showing loads a new one.
        if (!main || !main->isLoaded()) {
            main = new Main;
            main->load();
        }
        if (main && main->isLoaded())
            main->show();
    };
}
