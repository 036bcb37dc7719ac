#include "app/tools/JNzs.h"

#include "app/Program.h"
#include "app/ProgramResources.h"
#include "app/core/SkillsReference.h"
#include "app/tools/SkillsReader.h"
#include "common/Ini.h"
#include "common/WebAddress.h"
#include "database/DatabaseFormat.h"
#include "forms/Colors.h"
#include "forms/Dialogs.h"
#include "forms/FormStyle.h"
#include "forms/Frame.h"
#include "forms/Label.h"
#include "forms/LayoutTable.h"
#include "forms/Line.h"
#include "forms/ListBox.h"
#include "forms/OptionButton.h"
#include "forms/Timer.h"
#include "forms/Twips.h"

#include <QPointer>

QString JNzs::PositionLink;

namespace {

const QColor WindowColour = Colors::rgb(51, 153, 255);
const QColor OptionColour = Colors::rgb(64, 64, 64);
const QColor ChosenOptionColour = Colors::rgb(0, 0, 0);
const QColor ListColour = Colors::rgb(204, 232, 207);
const QColor ListTextColour = Colors::rgb(0, 0, 255);
const QColor PanelColour = Colors::rgb(255, 255, 255);
const QColor LinkColour = Colors::rgb(255, 0, 0);

const QString NothingChosen = QStringLiteral("未选中技能或花式动作");
const QString NoStars = QStringLiteral("☆☆☆☆☆");

QPointer<JNzs> programInstance;

// The labels are as tall as a line of their font here (designed 180 or 200
// for a font of 12 pixels a line at 9 pt: 240 at 9 pt, 195 at 7.5 pt); the
// link strip too, 30 twips taller than designed (255), and the window with
// it (designed 5955).
// clang-format off
const LayoutTable kLayout = {
    {"Frame_ZY",      "",         120,  120,  8655, 975},
    {"C",             "Frame_ZY", 120,  360,  1695, 375},
    {"PF",            "Frame_ZY", 1800, 360,  1695, 375},
    {"SF",            "Frame_ZY", 3480, 360,  1695, 375},
    {"SG",            "Frame_ZY", 5160, 360,  1695, 375},
    {"PG",            "Frame_ZY", 6840, 360,  1695, 375},
    {"Frame_JN",      "",         120,  1250, 2655, 4215},
    {"Skill",         "Frame_JN", 220,  360,  2220, 3630},
    {"Frame_DZ",      "",         2750, 1250, 2860, 4215},
    {"Jiqiao",        "Frame_DZ", 240,  360,  2415, 3630},
    {"Frame_JS",      "",         5580, 1250, 3200, 4215},
    {"Jieshao",       "Frame_JS", 240,  360,  2775, 3615},
    // The caption labels take the size of their captions.
    {"Label1",        "Jieshao",  360,  480,  0,    0},
    {"Label2",        "Jieshao",  120,  930,  0,    0},
    {"Label3",        "Jieshao",  120,  1290, 0,    0},
    {"Label4",        "Jieshao",  120,  1635, 0,    0},
    {"Label5",        "Jieshao",  120,  1995, 0,    0},
    {"Label6",        "Jieshao",  120,  2355, 0,    0},
    {"Label7",        "Jieshao",  120,  2985, 0,    0},
    {"Mingcheng",     "Jieshao",  0,    100,  2775, 240},
    {"BiBeiZhiShu",   "Jieshao",  1440, 480,  900,  240},
    {"Leixing",       "Jieshao",  720,  930,  2055, 240},
    {"Zhiye",         "Jieshao",  720,  1290, 2055, 240},
    {"Dengji",        "Jieshao",  720,  1635, 2055, 240},
    {"Jiage",         "Jieshao",  720,  1995, 2055, 240},
    {"Chufatiaojian", "Jieshao",  0,    2670, 2770, 240},
    {"Qitashuoming",  "Jieshao",  0,    3300, 2775, 240},
    {"Label8",        "",         0,    5505, 8900, 195},
    {"Frame1",        "",         0,    5700, 8895, 285},
    {"Ztt",           "Frame1",   0,    45,   0,    0},
};
// clang-format on

Frame* makeFrame(QWidget* parent, const char* name, const QString& caption)
{
    auto* frame = new Frame(parent);
    frame->setObjectName(QLatin1String(name));
    frame->setCaption(caption);
    // The window's colour behind the caption too.
    frame->setBackColor(WindowColour);
    return frame;
}

Label* makeLabel(QWidget* parent, const char* name, const QString& caption)
{
    auto* label = new Label(parent);
    label->setObjectName(QLatin1String(name));
    label->setCaption(caption);
    return label;
}

ListBox* makeList(QWidget* parent, const char* name)
{
    auto* list = new ListBox(parent);
    list->setObjectName(QLatin1String(name));
    list->setBackColor(ListColour);
    QPalette palette = list->palette();
    palette.setColor(QPalette::Text, ListTextColour);
    list->setPalette(palette);
    return list;
}

QColor positionColour(const SkillsPosition& position)
{
    return Colors::rgb(position.red, position.green, position.blue);
}

const MsgStyle kInformation{MsgButtons::Ok, MsgIcon::Information, 1};

} // namespace

JNzs::JNzs()
{
    setObjectName(QStringLiteral("JNzs"));
    setCaption(QStringLiteral("技能助手 - KVT2012"));
    setClientSizeTwips(8910, 5985);
    setBackColor(WindowColour);
    setWindowIcon(ProgramResources::programIcon());

    Frame_ZY = makeFrame(this, "Frame_ZY", QStringLiteral("职业"));
    const auto& positions = SkillsPositions();
    for (std::size_t i = 0; i < positions.size(); ++i) {
        auto* option = new OptionButton(Frame_ZY);
        option->setObjectName(positions[i].name);
        option->setCaption(positions[i].caption);
        option->setForeColor(OptionColour);
        option->setFontSize(10.5);
        // "得分后卫（SG）" fills its button only with half-width Latin letters,
        // as the captions were drawn for.
        option->setFont(FormStyle::withHalfWidthLatin(option->font()));
        PositionOptions[i] = option;
    }
    C = PositionOptions[0];
    PF = PositionOptions[1];
    SF = PositionOptions[2];
    SG = PositionOptions[3];
    PG = PositionOptions[4];

    Frame_JN = makeFrame(this, "Frame_JN", QStringLiteral("技能"));
    Skill = makeList(Frame_JN, "Skill");
    Frame_DZ = makeFrame(this, "Frame_DZ", QStringLiteral("花式动作"));
    Jiqiao = makeList(Frame_DZ, "Jiqiao");

    Frame_JS = makeFrame(this, "Frame_JS", QStringLiteral("技能/花式动作 介绍"));
    Jieshao = new Frame(Frame_JS);
    Jieshao->setObjectName(QStringLiteral("Jieshao"));
    Jieshao->setBorder(false);
    Jieshao->setBackColor(PanelColour);

    // The line first, so the labels are drawn over it.
    Line1 = new Line(Jieshao);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->setPoints(0, 800, 2775, 800);
    Line1->setColor(Colors::rgb(224, 224, 224));

    struct CaptionLabel {
        Label** member;
        const char* name;
        const char* caption;
    };
    const CaptionLabel captions[] = {
        {&Label1, "Label1", "必备指数："}, {&Label2, "Label2", "类型："}, {&Label3, "Label3", "职业："},
        {&Label4, "Label4", "等级："},     {&Label5, "Label5", "价格："}, {&Label6, "Label6", "触发条件："},
        {&Label7, "Label7", "其他说明："},
    };
    for (const CaptionLabel& row : captions) {
        Label* label = makeLabel(Jieshao, row.name, QString::fromUtf8(row.caption));
        label->setFontBold(true);
        label->setAutoSize(true);
        *row.member = label;
    }

    Mingcheng = makeLabel(Jieshao, "Mingcheng", NothingChosen);
    Mingcheng->setAlignment(Qt::AlignHCenter);
    Mingcheng->setFontBold(true);
    BiBeiZhiShu = makeLabel(Jieshao, "BiBeiZhiShu", NoStars);
    Leixing = makeLabel(Jieshao, "Leixing", QString());
    Zhiye = makeLabel(Jieshao, "Zhiye", QString());
    Dengji = makeLabel(Jieshao, "Dengji", QString());
    Jiage = makeLabel(Jieshao, "Jiage", QString());
    Chufatiaojian = makeLabel(Jieshao, "Chufatiaojian", QString());
    Chufatiaojian->setAlignment(Qt::AlignHCenter);
    Qitashuoming = makeLabel(Jieshao, "Qitashuoming", QString());
    Qitashuoming->setAlignment(Qt::AlignHCenter);
    DetailLabels = {BiBeiZhiShu, Leixing, Zhiye, Dengji, Jiage, Chufatiaojian, Qitashuoming};

    Label8 = makeLabel(this, "Label8",
                       QStringLiteral("★★★★★必须装 ★★★★☆最好装 ★★★☆☆娱乐装 ★★☆☆☆随便装 "
                                      "★☆☆☆☆可不装 ☆☆☆☆☆不能装"));
    Label8->setAlignment(Qt::AlignHCenter);
    Label8->setFontSize(7.5);

    Frame1 = new Frame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setBorder(false);
    Frame1->setBackColor(WindowColour);
    Ztt = makeLabel(Frame1, "Ztt", QStringLiteral("技能交流"));
    Ztt->setAutoSize(true);
    Ztt->setForeColor(LinkColour);
    Ztt->setFontBold(true);

    applyLayout(kLayout);

    Timer1 = new Timer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(SkillsSlideIntervalMs);
    Timer1->setEnabled(false);

    for (std::size_t i = 0; i < PositionOptions.size(); ++i)
        connect(PositionOptions[i], &OptionButton::Click, this,
                [this, i] { Position_Click(static_cast<int>(i)); });
    connect(Skill, &ListBox::Click, this, &JNzs::Skill_Click);
    connect(Jiqiao, &ListBox::Click, this, &JNzs::Jiqiao_Click);
    connect(Timer1, &Timer::Elapsed, this, &JNzs::Timer1_Timer);
    connect(Ztt, &Control::Click, this, &JNzs::Ztt_Click);
}

const std::array<QString, 7>& JNzs::DetailKeys()
{
    return SkillDetailKeys();
}

// ---- The program-wide instance -----------------------------------------------

JNzs* JNzs::loadedInstance()
{
    return programInstance && programInstance->isLoaded() ? programInstance.data() : nullptr;
}

void JNzs::showInstance()
{
    // A window that was unloaded only waits for its deletion: the next opening
    // loads a new one, from the design values again.
    if (!loadedInstance()) {
        programInstance = new JNzs;
        programInstance->load();
    }
    JNzs* window = programInstance;
    window->show();
    window->raise();
    window->activateWindow();
}

void JNzs::installProgramHooks()
{
    Program::ShowSkills = &JNzs::showInstance;
}

// ---- Load and unload ---------------------------------------------------------

void JNzs::Form_Load()
{
    if (Form* main = Program::MainWindow())
        main->setWindowState(main->windowState() | Qt::WindowMinimized);
    // Choosing an option runs its step at once; choosing the option that is
    // already chosen runs nothing, as with the classic option button.
    const Program::BuildPosition build = Program::MainBuildPosition();
    for (const QString& position : SkillsPreselection(build.recordClass, build.position))
        PositionOptions.at(static_cast<std::size_t>(SkillsPositionIndex(position)))->setValue(true);
}

void JNzs::Form_Unload(bool& cancel)
{
    Q_UNUSED(cancel);
    Timer1->setEnabled(false);
    if (Form* main = Program::MainWindow())
        main->setWindowState(main->windowState() & ~Qt::WindowMinimized);
}

// ---- The position step -------------------------------------------------------

void JNzs::Position_Click(int position)
{
    const SkillsPosition& chosen = SkillsPositions().at(static_cast<std::size_t>(position));
    const PositionSkills lists = ReadPositionSkills(IniFile(DatabaseFormat::databasePath()), chosen.name);

    Skill->clear();
    Jiqiao->clear();
    for (const QString& skill : lists.skills)
        Skill->addItem(skill);
    for (const QString& move : lists.moves)
        Jiqiao->addItem(move);
    ShowListCounts();
    ClearSkillDetails();

    for (OptionButton* option : PositionOptions)
        option->setForeColor(option == PositionOptions.at(static_cast<std::size_t>(position))
                                 ? ChosenOptionColour
                                 : OptionColour);
    const QColor background = positionColour(chosen);
    Skill->setBackColor(background);
    Jiqiao->setBackColor(background);
    Jieshao->setBackColor(background);

    Ztt->setCaption(chosen.linkText);
    StartLinkTicker();

    PositionLink = lists.link;
}

void JNzs::ShowListCounts()
{
    Frame_JN->setCaption(SkillCountCaption(Skill->listCount()));
    Frame_DZ->setCaption(MoveCountCaption(Jiqiao->listCount()));
}

void JNzs::ClearSkillDetails()
{
    Mingcheng->setCaption(NothingChosen);
    BiBeiZhiShu->setCaption(NoStars);
    for (Label* value : {Leixing, Zhiye, Dengji, Jiage, Chufatiaojian, Qitashuoming})
        value->setCaption(QString());
}

// ---- Details -----------------------------------------------------------------

void JNzs::Skill_Click()
{
    ShowSkillDetails(Skill);
}

void JNzs::Jiqiao_Click()
{
    ShowSkillDetails(Jiqiao);
}

void JNzs::ShowSkillDetails(const ListBox* list)
{
    const QString name = list->text();
    Mingcheng->setCaption(name);
    const std::array<QString, 7> details = ReadSkillDetails(IniFile(DatabaseFormat::databasePath()), name);
    for (std::size_t i = 0; i < DetailLabels.size(); ++i)
        DetailLabels[i]->setCaption(details[i]);
}

// ---- The link strip ----------------------------------------------------------

void JNzs::StartLinkTicker()
{
    // Ztt is auto size: it has just taken the width of its new caption.
    Twips::setWidth(Frame1, Twips::width(Ztt));
    Twips::setLeft(Frame1, Twips::left(Frame_JS));
    Frame1->setBackColor(backColor());
    Twips::setLeft(Ztt, 0);
    Timer1->setEnabled(true);
}

void JNzs::Timer1_Timer()
{
    const SkillsSlideStep step = SkillsSlideNext(Twips::left(Frame1), Twips::left(Frame_JN));
    Twips::setLeft(Frame1, step.left);
    if (step.arrived)
        Timer1->setEnabled(false);
}

void JNzs::Ztt_Click()
{
    // The link comes from a database that players pass around: only a web
    // page is opened; anything else reads as a database without its link.
    const QUrl address = OpenableWebAddress(PositionLink);
    if (address.isEmpty()) {
        Dialogs::current().message(QStringLiteral("数据库未完善！请检查更新数据库！"), kInformation,
                                   QStringLiteral("提示信息："));
        return;
    }
    Program::OpenInBrowser(address.toString());
}
