#include "app/tools/SJzs.h"

#include "app/ProgramLinks.h"
#include "app/ProgramResources.h"
#include "app/core/Levelling.h"
#include "app/tools/Community.h"
#include "app/tools/LevelChart.h"
#include "common/Addresses.h"
#include "common/Ini.h"
#include "common/IniBatch.h"
#include "common/SettingsFormat.h"
#include "forms/Colors.h"
#include "forms/DropDownList.h"
#include "forms/Frame.h"
#include "forms/ImageBox.h"
#include "forms/Label.h"
#include "forms/LayoutTable.h"
#include "forms/Line.h"
#include "forms/SingleWindow.h"
#include "forms/TextBox.h"
#include "forms/Twips.h"

#include <cmath>

using namespace Levelling;

namespace {

using SettingsFormat::ExperienceKey;
using SettingsFormat::RateKey;
const QString& Section = SettingsFormat::LevellingSection;

SingleWindow<SJzs> programInstance;

// The code of Ctrl+V. The form kit leads a paste's characters through the key
// filter one by one, so the key that starts the paste may pass: only digits
// come in by it.
constexpr int PasteKey = 22;

// The design's sizes were made for a font 12 pixels a line; a line of the
// window font takes 16 (240 twips), so the labels are that tall (designed
// 180), the strip at the foot too, with the window 65 twips taller for it
// (designed 6090). The strip is as wide as the window (designed 9660, 75 past
// its edge), so its centred line stays whole in what shows. The rate box is
// 81 twips wider (699 designed), so that six digits show whole.
const QColor FrameColour = Colors::rgb(64, 64, 64);

// The experience bar: a frame (Line1 to Line4) and the bar JYT inside it,
// which grows with the experience from its design length 0.
// clang-format off
const LayoutTable WindowLayout = {
    {"Image1",    "",       120,  120,  9300, 4050},
    {"Label1",    "",       120,  4500, 360,  240},
    {"Label5",    "",       600,  4500, 8340, 240},
    {"Label2",    "",       9000, 4500, 450,  240},
    LayoutLine{"Line1", "", 0,    4800, 9600, 4800, FrameColour},
    LayoutLine{"Line2", "", 0,    5040, 9600, 5040, FrameColour},
    LayoutLine{"Line3", "", 0,    4800, 0,    5040, FrameColour},
    LayoutLine{"Line4", "", 9570, 4800, 9570, 5040, FrameColour},
    LayoutLine{"JYT",   "", 0,    4920, 0,    4920, Colors::rgb(0, 128, 0), 15},
    LayoutLine{"Line5", "", 0,    5280, 9665, 5280, Colors::rgb(128, 128, 128)},
    {"Frame1",    "",       0,    5300, 9615, 615},
    {"Label6",    "Frame1", 600,  180,  1350, 240},
    {"Combo_LV",  "Frame1", 2040, 120,  1725, 300},
    {"Text_Srjy", "Frame1", 3840, 135,  1000, 270},
    {"Label7",    "Frame1", 5400, 180,  1260, 240},
    {"Text_Sjsd", "Frame1", 6720, 135,  780,  270},
    {"Label8",    "Frame1", 7560, 180,  630,  240},
    {"Ztt",       "",       0,    5915, 9585, 240},
};
// clang-format on

QString manualEntry()
{
    return QString::fromUtf16(ManualEntry);
}

} // namespace

SJzs::SJzs()
{
    setObjectName(QStringLiteral("SJzs"));
    setCaption(QStringLiteral("升级助手 - KVT2012"));
    setClientSizeTwips(9585, 6155);
    setBackColor(Colors::rgb(204, 232, 207));
    setWindowIcon(ProgramResources::programIcon());

    useLayout(WindowLayout);
    Image1 = add<ImageBox>("Image1");
    Image1->setPicture(LevelChart::picture(QSize(Twips::toPixels(9300), Twips::toPixels(4050))));

    Label1 = add<Label>("Label1");
    Label1->setCaption(QStringLiteral("Lv.1"));
    Label5 = add<Label>("Label5");
    Label5->setCaption(QStringLiteral("经验条空着我没事做咯！"));
    Label5->setAlignment(Qt::AlignHCenter);
    Label5->setForeColor(Colors::rgb(128, 0, 0));
    Label2 = add<Label>("Label2");
    Label2->setCaption(QStringLiteral("Lv.50"));

    Line1 = add<Line>("Line1");
    Line2 = add<Line>("Line2");
    Line3 = add<Line>("Line3");
    Line4 = add<Line>("Line4");
    JYT = add<Line>("JYT");
    Line5 = add<Line>("Line5");

    Frame1 = add<Frame>("Frame1");
    Frame1->setBorder(false);
    Frame1->setBackColor(Colors::rgb(108, 193, 255));

    Label6 = add<Label>("Label6");
    Label6->setCaption(QStringLiteral("选择/设置经验："));
    Combo_LV = add<DropDownList>("Combo_LV");
    Combo_LV->addItem(manualEntry());
    for (const LevelExp& level : LevelExpTable())
        Combo_LV->addItem(level.item.toString());
    Text_Srjy = add<TextBox>("Text_Srjy");
    Text_Srjy->setMaxLength(7);
    Label7 = add<Label>("Label7");
    Label7->setCaption(QStringLiteral("设置升级速度："));
    Text_Sjsd = add<TextBox>("Text_Sjsd");
    Text_Sjsd->setMaxLength(6);
    Text_Sjsd->setAlignment(Qt::AlignRight);
    Text_Sjsd->setText(QStringLiteral("2000"));
    Label8 = add<Label>("Label8");
    Label8->setCaption(QStringLiteral("经验/天"));

    Ztt = add<Label>("Ztt");
    Ztt->setCaption(QStringLiteral("☆ 按ALT+PrtSc后可把本窗口截图粘贴至QQ窗口或画图。     ☆ ") +
                    Community::Name() + u'·' + Community::Slogan() + u' ' +
                    QLatin1String(Addresses::ForumHomeAddress));
    Ztt->setAlignment(Qt::AlignHCenter);
    Ztt->setBackColor(Colors::rgb(26, 128, 149));
    Ztt->setForeColor(Colors::rgb(255, 255, 255));
    Ztt->setCursor(Qt::PointingHandCursor);

    // Every label holds one line.
    for (Label* label : {Label1, Label5, Label2, Label6, Label7, Label8, Ztt})
        label->setWordWrap(false);
    applyLayout();

    // Tab order: the level list, then the two boxes.
    setTabOrder(Combo_LV, Text_Srjy);
    setTabOrder(Text_Srjy, Text_Sjsd);

    // Wired after the design texts are in, so that the design rate "2000"
    // runs no step before the window loads.
    connect(Combo_LV, &DropDownList::Click, this, &SJzs::Combo_LV_Click);
    connect(Text_Srjy, &TextBox::Change, this, &SJzs::Text_Srjy_Change);
    connect(Text_Sjsd, &TextBox::Change, this, &SJzs::Text_Sjsd_Change);
    connect(Text_Srjy, &TextBox::KeyPress, this, &SJzs::Text_Srjy_KeyPress);
    connect(Text_Sjsd, &TextBox::KeyPress, this, &SJzs::Text_Sjsd_KeyPress);
    connect(Ztt, &Control::Click, this, &SJzs::Ztt_Click);
}

void SJzs::showInstance()
{
    // A window that was unloaded only waits to be deleted: the next showing
    // loads a new one, from the design values and the stored keys.
    programInstance.show();
}

SJzs* SJzs::loadedInstance()
{
    return programInstance.loaded();
}

void SJzs::installProgramHooks(ProgramLinks& links)
{
    links.ShowSJzs = &SJzs::showInstance;
}

void SJzs::setBarLength(float twips)
{
    m_barLength = twips;
    JYT->setX2(static_cast<int>(std::lround(twips)));
}

// ---- Steps ----------------------------------------------------------------

void SJzs::Combo_LV_Click()
{
    const QString item = Combo_LV->text();
    Text_Srjy->setEnabled(item == manualEntry());
    if (const std::optional<long long> experience = ExperienceOfItem(item)) {
        setBarLength(BarLength(static_cast<double>(*experience)));
        // Runs the experience step at once, inside this one.
        Text_Srjy->setText(QString::number(*experience));
    }
    UpdateLevelInfo();
}

void SJzs::Text_Srjy_Change()
{
    // A box that reads 0 (emptied, or a text that starts with no digit)
    // leaves the bar and the line as they are.
    const std::optional<float> length = BarLengthForBox(Text_Srjy->text());
    if (!length)
        return;
    setBarLength(*length);
    UpdateLevelInfo();
}

void SJzs::Text_Sjsd_Change()
{
    // The rate never stays 0: "1" goes back in at once, which runs this step
    // again, nested, and it then finds 1.
    if (BoxReading(Text_Sjsd->text()).isZero())
        Text_Sjsd->setText(QStringLiteral("1"));
    UpdateLevelInfo();
}

void SJzs::UpdateLevelInfo()
{
    Label5->setCaption(LevelInfoText(Text_Srjy->text(), Text_Sjsd->text()));
}

void SJzs::Text_Srjy_KeyPress(int& keyAscii)
{
    if (!IsDigitKey(keyAscii) && keyAscii != PasteKey)
        keyAscii = 0;
    // Every key, kept or dropped, goes back to manual entry; the line is
    // written from the text as it stands before the key takes effect.
    Combo_LV->setText(manualEntry());
}

void SJzs::Text_Sjsd_KeyPress(int& keyAscii)
{
    if (!IsDigitKey(keyAscii) && keyAscii != PasteKey)
        keyAscii = 0;
}

void SJzs::Ztt_Click()
{
    ProgramLinks::current().OpenInBrowser(ProgramLinks::current().Roots.forumPage(""));
}

// ---- Load and unload --------------------------------------------------------

void SJzs::Form_Load()
{
    if (Form* main = ProgramLinks::current().MainWindow())
        main->setWindowState(main->windowState() | Qt::WindowMinimized);
    setBarLength(0);
    // The line from the design texts: an empty experience box, the rate 2000.
    Combo_LV->setText(manualEntry());

    const IniFile settings(SettingsFormat::settingsPath());
    // Each runs its box's step.
    Text_Srjy->setText(ReadIni(settings, Section, ExperienceKey));
    Text_Sjsd->setText(ReadIni(settings, Section, RateKey));
}

void SJzs::Form_Unload(bool& cancel)
{
    Q_UNUSED(cancel); // the close is never refused
    // As they stand, also when empty, and both in one change of the file: a
    // program ended while closing leaves the old pair or the new one, never
    // the new experience beside the old rate. A value the file cannot hold is
    // left out alone (its key keeps what the file held). A file that cannot be
    // written keeps the old values; the window closes all the same.
    [[maybe_unused]] const IniResult stored =
        IniFile(SettingsFormat::settingsPath()).batch([this](const IniFile& settings) {
            [[maybe_unused]] const bool experienceTaken =
                Batched::WriteIniUnlessRefused(settings, Section, ExperienceKey, Text_Srjy->text());
            [[maybe_unused]] const bool rateTaken =
                Batched::WriteIniUnlessRefused(settings, Section, RateKey, Text_Sjsd->text());
        });
    if (Form* main = ProgramLinks::current().MainWindow())
        main->setWindowState(main->windowState() & ~Qt::WindowMinimized);
}
