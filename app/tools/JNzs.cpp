/*
 * Skills window: the player picks one of the position options, and the window reads that
 * position's skills and fancy moves from the database into two lists; clicking an entry reads its
 * seven details into the detail panel. Choosing a position also recolours the lists and panel,
 * puts the position's link text in the strip at the bottom, slides that strip under Timer1, and
 * stores the position's link in ProgramLinks for the strip's click. One window serves the program
 * through programInstance, and while it is loaded the main window stays minimised.
 */
#include "app/tools/JNzs.h"

#include "app/ProgramLinks.h"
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
#include "forms/SingleWindow.h"
#include "forms/Timer.h"
#include "forms/Twips.h"

namespace {

const QColor WindowColour = Colors::rgb(51, 153, 255);
const QColor OptionColour = Colors::rgb(64, 64, 64);
const QColor ChosenOptionColour = Colors::rgb(0, 0, 0);
const QColor ListColour = Colors::rgb(204, 232, 207);
const QColor ListTextColour = Colors::rgb(0, 0, 255);
const QColor PanelColour = Colors::rgb(255, 255, 255);
const QColor LinkColour = Colors::rgb(255, 0, 0);

// What the detail panel shows with no entry chosen; ClearSkillDetails puts both back.
const QString NothingChosen = QStringLiteral("未选中技能或花式动作");
const QString NoStars = QStringLiteral("☆☆☆☆☆");

// The program's one skills window; showInstance and loadedInstance go through it.
SingleWindow<JNzs> programInstance;

// The labels are as tall as a line of their font here (designed 180 or 200
// for a font of 12 pixels a line at 9 pt: 240 at 9 pt, 195 at 7.5 pt); the
// link strip too, 30 twips taller than designed (255), and the window with
// it (designed 5955).
// clang-format off
const LayoutTable WindowLayout = {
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
    // The rule under the name and stars, drawn under the labels.
    LayoutLine{"Line1", "Jieshao", 0, 800, 2775, 800, Colors::rgb(224, 224, 224)},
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
    LayoutTimer{"Timer1", SkillsSlideIntervalMs, false}, // step of the detail slide
};
// clang-format on

Frame* captionedFrame(Frame* frame, const QString& caption)
{
    // Returns the frame it got, so a call can wrap add<Frame> and store the result in one line.
    frame->setCaption(caption);
    // The window's colour behind the caption too.
    frame->setBackColor(WindowColour);
    return frame;
}

ListBox* listLook(ListBox* list)
{
    // Position_Click later replaces this background with the position's colour; the blue text
    // colour stays.
    list->setBackColor(ListColour);
    QPalette palette = list->palette();
    palette.setColor(QPalette::Text, ListTextColour);
    list->setPalette(palette);
    return list;
}

QColor positionColour(const SkillsPosition& position)
{
    // Position_Click paints both lists and the detail panel with this colour.
    return Colors::rgb(position.red, position.green, position.blue);
}

// An OK button with an information icon, for Ztt_Click's message.
const MsgStyle InformationStyle{MsgButtons::Ok, MsgIcon::Information, 1};

} // namespace

JNzs::JNzs()
{
    setObjectName(QStringLiteral("JNzs"));
    setCaption(QStringLiteral("技能助手 - KVT2012"));
    // 5985 twips tall: the designed 5955 plus the 30 twips the link strip grew by.
    setClientSizeTwips(8910, 5985);
    setBackColor(WindowColour);
    setWindowIcon(ProgramResources::programIcon());

    useLayout(WindowLayout);
    Frame_ZY = captionedFrame(add<Frame>("Frame_ZY"), QStringLiteral("职业"));
    const auto& positions = SkillsPositions();
    // One option per entry of SkillsPositions, named by the entry so it finds its layout row;
    // PositionOptions keeps the same order, which Position_Click's index relies on.
    for (std::size_t i = 0; i < positions.size(); ++i) {
        auto* option = add<OptionButton>(positions[i].name);
        option->setCaption(positions[i].caption);
        option->setForeColor(OptionColour);
        option->setFontSize(10.5);
        // "得分后卫（SG）" fills its button only with half-width Latin letters,
        // as the captions were drawn for.
        option->setFont(FormStyle::withHalfWidthLatin(option->font()));
        PositionOptions[i] = option;
    }
    // The named members are options by index, so they follow the order of SkillsPositions.
    C = PositionOptions[0];
    PF = PositionOptions[1];
    SF = PositionOptions[2];
    SG = PositionOptions[3];
    PG = PositionOptions[4];

    Frame_JN = captionedFrame(add<Frame>("Frame_JN"), QStringLiteral("技能"));
    Skill = listLook(add<ListBox>("Skill"));
    Frame_DZ = captionedFrame(add<Frame>("Frame_DZ"), QStringLiteral("花式动作"));
    Jiqiao = listLook(add<ListBox>("Jiqiao"));

    Frame_JS = captionedFrame(add<Frame>("Frame_JS"), QStringLiteral("技能/花式动作 介绍"));
    Jieshao = add<Frame>("Jieshao");
    Jieshao->setBorder(false);
    Jieshao->setBackColor(PanelColour);

    // The line first, so the labels are drawn over it.
    Line1 = add<Line>("Line1");

    // The member to fill, the layout name and the caption as UTF-8 text.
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
    // With a zero size in their layout rows, these auto-size labels take the size of their
    // captions.
    for (const CaptionLabel& row : captions) {
        auto* label = add<Label>(row.name);
        label->setCaption(QString::fromUtf8(row.caption));
        label->setFontBold(true);
        label->setAutoSize(true);
        *row.member = label;
    }

    Mingcheng = add<Label>("Mingcheng");
    Mingcheng->setCaption(NothingChosen);
    Mingcheng->setAlignment(Qt::AlignHCenter);
    Mingcheng->setFontBold(true);
    BiBeiZhiShu = add<Label>("BiBeiZhiShu");
    BiBeiZhiShu->setCaption(NoStars);
    Leixing = add<Label>("Leixing");
    Zhiye = add<Label>("Zhiye");
    Dengji = add<Label>("Dengji");
    Jiage = add<Label>("Jiage");
    Chufatiaojian = add<Label>("Chufatiaojian");
    Chufatiaojian->setAlignment(Qt::AlignHCenter);
    Qitashuoming = add<Label>("Qitashuoming");
    Qitashuoming->setAlignment(Qt::AlignHCenter);
    // The same order as the seven values of ReadSkillDetails: ShowSkillDetails puts value i into
    // label i, so reordering one without the other mislabels the details. Mingcheng is not among
    // them; it shows the entry's name.
    DetailLabels = {BiBeiZhiShu, Leixing, Zhiye, Dengji, Jiage, Chufatiaojian, Qitashuoming};

    // The legend of the star scale that BiBeiZhiShu shows, at 7.5 pt to fit its 195-twip row.
    Label8 = add<Label>("Label8");
    Label8->setCaption(QStringLiteral("★★★★★必须装 ★★★★☆最好装 ★★★☆☆娱乐装 ★★☆☆☆随便装 "
                                      "★☆☆☆☆可不装 ☆☆☆☆☆不能装"));
    Label8->setAlignment(Qt::AlignHCenter);
    Label8->setFontSize(7.5);

    // Frame1 is the strip that the timer moves; Ztt sits inside it at its left edge.
    Frame1 = add<Frame>("Frame1");
    Frame1->setBorder(false);
    Frame1->setBackColor(WindowColour);
    Ztt = add<Label>("Ztt");
    Ztt->setCaption(QStringLiteral("技能交流"));
    Ztt->setAutoSize(true);
    Ztt->setForeColor(LinkColour);
    Ztt->setFontBold(true);

    Timer1 = add<Timer>("Timer1");
    applyLayout();

    // Each option passes its own index, captured by value, to Position_Click.
    for (std::size_t i = 0; i < PositionOptions.size(); ++i)
        connect(PositionOptions[i], &OptionButton::Click, this,
                [this, i] { Position_Click(static_cast<int>(i)); });
    connect(Skill, &ListBox::Click, this, &JNzs::Skill_Click);
    connect(Jiqiao, &ListBox::Click, this, &JNzs::Jiqiao_Click);
    connect(Timer1, &Timer::Elapsed, this, &JNzs::Timer1_Timer);
    connect(Ztt, &Control::Click, this, &JNzs::Ztt_Click);
}

// The seven detail keys from SkillDetailKeys, as many as DetailLabels holds.
const std::array<QString, 7>& JNzs::DetailKeys()
{
    return SkillDetailKeys();
}

// ---- The program-wide instance -----------------------------------------------

JNzs* JNzs::loadedInstance()
{
    return programInstance.loaded();
}

void JNzs::showInstance()
{
    // A window that was unloaded only waits for its deletion: the next opening
    // loads a new one, from the design values again.
    programInstance.show();
}

void JNzs::installProgramHooks(ProgramLinks& links)
{
    // The tool menu's skills link calls ProgramLinks::ShowSkills, which now opens this window.
    links.ShowSkills = &JNzs::showInstance;
}

// ---- Load and unload ---------------------------------------------------------

void JNzs::Form_Load()
{
    // Form_Unload clears only the minimised bit again, so the main window's other state flags
    // survive the round trip.
    if (Form* main = ProgramLinks::current().MainWindow())
        main->setWindowState(main->windowState() | Qt::WindowMinimized);
    // Choosing an option runs its step at once; choosing the option that is
    // already chosen runs nothing, as with the classic option button.
    const ProgramLinks::BuildPosition build = ProgramLinks::current().MainBuildPosition();
    // Each name from the build's record class and position sets its option, which runs
    // Position_Click for it. A negative index becomes a huge size_t, so at throws instead of
    // reading past the options.
    for (const QString& position : SkillsPreselection(build.recordClass, build.position))
        PositionOptions.at(static_cast<std::size_t>(SkillsPositionIndex(position)))->setValue(true);
}

void JNzs::Form_Unload(bool& cancel)
{
    Q_UNUSED(cancel);
    // The slide stops with the window, so Timer1_Timer no longer moves the strip of an unloaded
    // window.
    Timer1->setEnabled(false);
    if (Form* main = ProgramLinks::current().MainWindow())
        main->setWindowState(main->windowState() & ~Qt::WindowMinimized);
}

// ---- The position step -------------------------------------------------------

void JNzs::Position_Click(int position)
{
    // The clicked option's index is also its index in SkillsPositions.
    const SkillsPosition& chosen = SkillsPositions().at(static_cast<std::size_t>(position));
    // The database file is opened anew on each choice, so changes to it show on the next click.
    const PositionSkills lists = ReadPositionSkills(IniFile(DatabaseFormat::databasePath()), chosen.name);

    // Clearing first makes a new position replace the entries instead of adding to them; the
    // details are cleared too, since no entry is selected any more.
    Skill->clear();
    Jiqiao->clear();
    for (const QString& skill : lists.skills)
        Skill->addItem(skill);
    for (const QString& move : lists.moves)
        Jiqiao->addItem(move);
    ShowListCounts();
    ClearSkillDetails();

    // The chosen option turns black, all others back to grey.
    for (OptionButton* option : PositionOptions)
        option->setForeColor(option == PositionOptions.at(static_cast<std::size_t>(position))
                                 ? ChosenOptionColour
                                 : OptionColour);
    const QColor background = positionColour(chosen);
    Skill->setBackColor(background);
    Jiqiao->setBackColor(background);
    Jieshao->setBackColor(background);

    // The caption changes before StartLinkTicker, which sizes the strip from Ztt's new width.
    Ztt->setCaption(chosen.linkText);
    StartLinkTicker();

    // Ztt_Click opens this address, so the strip always links to the last position chosen.
    ProgramLinks::current().PositionLink = lists.link;
}

void JNzs::ShowListCounts()
{
    // The frame captions show how many entries each list now holds.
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
    // The clicked list's current entry names the skill or move; its details are read from the
    // database by that name.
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
    // Each slide starts over at the left of the detail frame, 5580 twips in the layout, and the
    // timer moves it toward the left of the skills frame, 120.
    Twips::setLeft(Frame1, Twips::left(Frame_JS));
    // The window's colour, so that only Ztt's text stands out from the strip.
    Frame1->setBackColor(backColor());
    Twips::setLeft(Ztt, 0);
    Timer1->setEnabled(true);
}

void JNzs::Timer1_Timer()
{
    // SkillsSlideNext takes the strip's left and the target left and gives the next left and
    // whether it has arrived; the timer then stops, and the strip stays there until the next
    // position is chosen.
    const SkillsSlideStep step = SkillsSlideNext(Twips::left(Frame1), Twips::left(Frame_JN));
    Twips::setLeft(Frame1, step.left);
    if (step.arrived)
        Timer1->setEnabled(false);
}

void JNzs::Ztt_Click()
{
    // The link comes from a database that players pass around: only a web
    // page is opened; anything else reads as a database without its link.
    const QUrl address = OpenableWebAddress(ProgramLinks::current().PositionLink);
    if (address.isEmpty()) {
        Dialogs::current().message(QStringLiteral("数据库未完善！请检查更新数据库！"), InformationStyle,
                                   QStringLiteral("提示信息："));
        return;
    }
    // The browser gets the QUrl that OpenableWebAddress returned, turned back into text, not the
    // raw database string.
    ProgramLinks::current().OpenInBrowser(address.toString());
}
