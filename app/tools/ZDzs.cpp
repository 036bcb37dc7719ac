#include "app/tools/ZDzs.h"

#include "app/ProgramLinks.h"
#include "app/ProgramResources.h"
#include "app/tools/Community.h"
#include "common/Addresses.h"
#include "common/Ini.h"
#include "common/IniBatch.h"
#include "common/SettingsFormat.h"
#include "forms/Colors.h"
#include "forms/CommandButton.h"
#include "forms/Dialogs.h"
#include "forms/FormStyle.h"
#include "forms/Frame.h"
#include "forms/Label.h"
#include "forms/LayoutTable.h"
#include "forms/SingleWindow.h"
#include "forms/TextBox.h"
#include "forms/Twips.h"
#include "platform/Environment.h"

#include <QPainter>
#include <QRandomGenerator>
#include <algorithm>

namespace {

SingleWindow<ZDzs> programInstance;

// The labels are as tall as a line of their font here (designed 210 and,
// the strip at the foot, 180, for a font of 12 pixels a line at 9 pt); the
// window is 60 twips taller for the strip (designed 4575).
// clang-format off
const LayoutTable WindowLayout = {
    {"Frame2",   "",       120,  120,  3975, 2055},
    {"Label1",   "Frame2", 360,  360,  570,  255},
    {"Label2",   "Frame2", 1680, 360,  570,  255},
    {"Label3",   "Frame2", 3000, 360,  570,  255},
    {"Text1",    "Frame2", 120,  690,  1095, 315},
    {"Text2",    "Frame2", 1440, 690,  1095, 315},
    {"Text3",    "Frame2", 2760, 690,  1095, 315},
    {"Label4",   "Frame2", 360,  1170, 570,  255},
    {"Label5",   "Frame2", 1680, 1170, 570,  255},
    {"Label6",   "Frame2", 3000, 1170, 570,  255},
    {"Text4",    "Frame2", 120,  1500, 1095, 315},
    {"Text5",    "Frame2", 1440, 1500, 1095, 315},
    {"Text6",    "Frame2", 2760, 1500, 1095, 315},
    {"Frame3",   "",       120,  2280, 3975, 1335},
    {"Label7",   "Frame3", 120,  410,  1350, 210},
    {"duiwu1",   "Frame3", 1440, 405,  135,  210},
    {"Label8",   "Frame3", 120,  890,  1350, 210},
    {"duiwu2",   "Frame3", 1440, 885,  135,  210},
    {"Frame1",   "",       0,    3780, 4215, 615},
    {"Command3", "Frame1", 120,  120,  1095, 375},
    {"Command1", "Frame1", 1680, 130,  975,  375},
    {"Command2", "Frame1", 3000, 130,  975,  375},
    {"Ztt",      "",       0,    4395, 4210, 240},
};
// clang-format on

const QColor ButtonRowColour = Colors::rgb(108, 193, 255);

using SettingsFormat::teamLineKey;
using SettingsFormat::teamNameKey;
const QString& Section = SettingsFormat::TeamSection;

// A result line sized to its caption, as an auto-size label is, but with room
// below the text for the underline, which the window font draws below the
// line height that an auto-size label takes.
void setResultLine(Label* line, const QString& caption)
{
    line->setCaption(caption);
    const QFontMetrics fm(line->font());
    const int underlineBottom = fm.ascent() + fm.underlinePos() + 2 * fm.lineWidth();
    const QSize text = line->sizeHint();
    line->resize(text.width(), std::max(text.height(), underlineBottom + 1));
}

// The invitation's picture: the words 立即加入 beside a small speech bubble,
// in white on the button's colour.
QPixmap joinPicture(const QSize& size)
{
    QPixmap pixmap(size);
    pixmap.fill(Colors::rgb(26, 128, 149));
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor white = Colors::rgb(255, 255, 255);
    const int bubble = size.height() - 8;
    painter.setPen(Qt::NoPen);
    painter.setBrush(Colors::rgb(255, 214, 64));
    painter.drawEllipse(QRectF(3, 3, bubble, bubble - 2));
    const QPointF tail[] = {QPointF(5, bubble - 1), QPointF(4, bubble + 4), QPointF(10, bubble - 1)};
    painter.drawPolygon(tail, 3);
    painter.setPen(white);
    painter.setFont(FormStyle::font(9, true));
    painter.drawText(QRect(bubble + 5, 0, size.width() - bubble - 6, size.height()), Qt::AlignCenter,
                     QStringLiteral("立即加入"));
    return pixmap;
}

} // namespace

ZDzs::ZDzs()
{
    setObjectName(QStringLiteral("ZDzs"));
    setCaption(QStringLiteral("组队助手 - KVT2012"));
    setClientSizeTwips(4215, 4635);
    setBackColor(Colors::rgb(204, 232, 207));
    setWindowIcon(ProgramResources::programIcon());

    useLayout(WindowLayout);
    Frame2 = add<Frame>("Frame2");
    Frame2->setFont(FormStyle::font(9, true));
    Frame2->setCaption(QStringLiteral("设置队员名称"));
    const QColor darkGreen = Colors::rgb(0, 64, 0);
    Label1 = add<Label>("Label1");
    Label1->setCaption(QStringLiteral("队员1"));
    Label2 = add<Label>("Label2");
    Label2->setCaption(QStringLiteral("队员2"));
    Label3 = add<Label>("Label3");
    Label3->setCaption(QStringLiteral("队员3"));
    Label4 = add<Label>("Label4");
    Label4->setCaption(QStringLiteral("队员4"));
    Label5 = add<Label>("Label5");
    Label5->setCaption(QStringLiteral("队员5"));
    Label6 = add<Label>("Label6");
    Label6->setCaption(QStringLiteral("队员6"));
    for (Label* label : {Label1, Label2, Label3, Label4, Label5, Label6})
        label->setForeColor(darkGreen);
    const char* boxNames[] = {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6"};
    for (size_t i = 0; i < NameBoxes.size(); ++i) {
        TextBox* box = add<TextBox>(boxNames[i]);
        box->setMaxLength(8);
        box->setAlignment(Qt::AlignHCenter);
        box->setFontSize(10.5);
        box->setFontBold(true);
        box->setBackColor(Colors::rgb(204, 232, 207));
        NameBoxes[i] = box;
    }
    Text1 = NameBoxes[0];
    Text2 = NameBoxes[1];
    Text3 = NameBoxes[2];
    Text4 = NameBoxes[3];
    Text5 = NameBoxes[4];
    Text6 = NameBoxes[5];

    Frame3 = add<Frame>("Frame3");
    Frame3->setFont(FormStyle::font(9, true));
    Frame3->setCaption(QStringLiteral("组队结果显示"));
    Label7 = add<Label>("Label7");
    Label7->setCaption(QStringLiteral("队伍一（主）"));
    Label7->setForeColor(Colors::rgb(64, 0, 0));
    duiwu1 = add<Label>("duiwu1");
    duiwu1->setForeColor(Colors::rgb(255, 0, 0));
    Label8 = add<Label>("Label8");
    Label8->setCaption(QStringLiteral("队伍二（客）"));
    Label8->setForeColor(Colors::rgb(0, 0, 64));
    duiwu2 = add<Label>("duiwu2");
    duiwu2->setForeColor(Colors::rgb(0, 0, 255));
    // The names and results in the large bold font.
    for (Label* label : {Label1, Label2, Label3, Label4, Label5, Label6, Label7, duiwu1, Label8, duiwu2}) {
        label->setWordWrap(false);
        label->setFontSize(10.5);
        label->setFontBold(true);
    }
    Label7->setAutoSize(true);
    Label8->setAutoSize(true);
    duiwu1->setFontUnderline(true);
    duiwu2->setFontUnderline(true);

    Frame1 = add<Frame>("Frame1");
    Frame1->setBorder(false);
    Frame1->setBackColor(ButtonRowColour);
    Command3 = add<CommandButton>("Command3");
    Command1 = add<CommandButton>("Command1");
    Command2 = add<CommandButton>("Command2");
    for (CommandButton* button : {Command3, Command1, Command2}) {
        button->setFontBold(true);
        button->setBackColor(ButtonRowColour);
    }
    Command3->setBackColor(Colors::rgb(26, 128, 149));
    Command3->setPicture(joinPicture(QSize(Twips::toPixels(1095) - 6, Twips::toPixels(375) - 6)));
    Command3->setToolTip(QStringLiteral("加入") + Community::Name() + QStringLiteral("超级群") +
                         Community::ChatGroupNumber());
    Command1->setCaption(QStringLiteral("重  设"));
    Command1->setEnabled(false);
    Command2->setCaption(QStringLiteral("组  队"));

    Ztt = add<Label>("Ztt");
    Ztt->setWordWrap(false);
    // Half-width brackets: with full-width ones the line is wider than the strip.
    Ztt->setCaption(Community::Name() + u'(' + Community::Slogan() + QStringLiteral(")   ") +
                    QLatin1String(Addresses::ForumHomeAddress));
    Ztt->setAlignment(Qt::AlignHCenter);
    Ztt->setForeColor(Colors::rgb(192, 192, 192));
    Ztt->setBackColor(Colors::rgb(0, 64, 64));
    Ztt->setCursor(Qt::PointingHandCursor);

    applyLayout();

    QWidget* tabOrder[] = {Text1, Text2, Text3, Text4, Text5, Text6, Command2, Command1, Command3};
    for (size_t i = 1; i < std::size(tabOrder); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);

    DealDraw = [] { return Environment::current().random().generateDouble(); };

    connect(Command2, &CommandButton::Click, this, &ZDzs::Command2_Click);
    connect(Command1, &CommandButton::Click, this, &ZDzs::Command1_Click);
    connect(Command3, &CommandButton::Click, this, &ZDzs::Command3_Click);
    connect(Ztt, &Control::Click, this, &ZDzs::Ztt_Click);
}

void ZDzs::showInstance()
{
    // A window that was unloaded only waits to be deleted: the next showing
    // loads a new one from the stored keys.
    programInstance.show();
}

ZDzs* ZDzs::loadedInstance()
{
    return programInstance.loaded();
}

void ZDzs::installProgramHooks(ProgramLinks& links)
{
    links.ShowZDzs = &ZDzs::showInstance;
}

void ZDzs::setInputState(bool input)
{
    for (TextBox* box : NameBoxes)
        box->setEnabled(input);
    Command2->setEnabled(input);
    Command1->setEnabled(!input);
}

void ZDzs::Command2_Click()
{
    // Blanks are a name: only an empty box is missing.
    for (TextBox* box : NameBoxes) {
        if (box->text().isEmpty()) {
            Dialogs::current().message(QStringLiteral("请输入队员名称后再试！"),
                                       MsgStyle{MsgButtons::Ok, MsgIcon::Exclamation, 1},
                                       QStringLiteral("提示！"));
            return;
        }
    }
    const std::array<int, TeamDeal::PlaceCount> places = TeamDeal::Deal(DealDraw);
    setResultLine(duiwu1, TeamDeal::HomeLine(places));
    setResultLine(duiwu2, TeamDeal::GuestLine(places));
    // The reset button takes the focus from the deal button before that one
    // is disabled, so Qt does not hand it on to the first name box.
    Command1->setEnabled(true);
    if (Command2->hasFocus())
        Command1->setFocus();
    setInputState(false);
}

void ZDzs::Command1_Click()
{
    setInputState(true);
    Text1->setFocus();
}

void ZDzs::Command3_Click()
{
    ProgramLinks::current().OpenInBrowser(
        ProgramLinks::current().Roots.forumPage(Addresses::ChatGroupThreadPath));
}

void ZDzs::Ztt_Click()
{
    ProgramLinks::current().OpenInBrowser(ProgramLinks::current().Roots.forumPage(""));
}

void ZDzs::Form_Load()
{
    if (Form* main = ProgramLinks::current().MainWindow())
        main->setWindowState(main->windowState() | Qt::WindowMinimized);

    const IniFile settings(SettingsFormat::settingsPath());
    for (int place = 1; place <= TeamDeal::PlaceCount; ++place)
        NameBoxes[static_cast<size_t>(place - 1)]->setText(ReadIni(settings, Section, teamNameKey(place)));
    // The reads trim the blanks that the lines were written with.
    setResultLine(duiwu1, TeamDeal::StoredLine(ReadIni(settings, Section, teamLineKey(1))));
    setResultLine(duiwu2, TeamDeal::StoredLine(ReadIni(settings, Section, teamLineKey(2))));
    // Each line right after its team label, whose width is that of its caption.
    Twips::setLeft(duiwu1, Twips::left(Label7) + Twips::width(Label7));
    Twips::setLeft(duiwu2, Twips::left(Label8) + Twips::width(Label8));
}

void ZDzs::Form_Unload(bool& cancel)
{
    Q_UNUSED(cancel); // the close is never refused
    // As they stand, also when empty, and all eight in one change of the
    // file: a program ended while closing leaves the old names and lines or
    // the new ones, never a mix. The profile layer stores a value without the
    // blanks at its ends; the next load puts one back on each side of a line.
    // A value the file cannot hold is left out alone (its key keeps what the
    // file held). A file that cannot be written keeps the old values; the
    // window closes all the same.
    [[maybe_unused]] const IniResult stored =
        IniFile(SettingsFormat::settingsPath()).batch([this](const IniFile& settings) {
            const auto store = [&settings](const QString& key, const QString& value) {
                [[maybe_unused]] const bool taken =
                    Batched::WriteIniUnlessRefused(settings, Section, key, value);
            };
            for (int place = 1; place <= TeamDeal::PlaceCount; ++place)
                store(teamNameKey(place), NameBoxes[static_cast<size_t>(place - 1)]->text());
            store(teamLineKey(1), duiwu1->caption());
            store(teamLineKey(2), duiwu2->caption());
        });
    if (Form* main = ProgramLinks::current().MainWindow())
        main->setWindowState(main->windowState() & ~Qt::WindowMinimized);
}
