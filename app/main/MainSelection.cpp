#include "app/main/Main.h"

#include "app/ProgramLinks.h"
#include "app/XsTx.h"
#include "app/core/SelectionTexts.h"
#include "common/Addresses.h"
#include "common/Ini.h"
#include "common/IniReadBatch.h"
#include "database/DatabaseFormat.h"
#include "database/NumberedList.h"
#include "forms/Dialogs.h"
#include "platform/Environment.h"

#include <QEvent>
#include <QRandomGenerator>
#include <cmath>
#include <optional>

// Choosing a character: the team list, the character list, the label that
// leads back to the team list, the random pick, the details link, and the
// portrait beside Main.

namespace {

const QString SelectionBoxTitle = QStringLiteral("砚澄提示：");

// Form_Resize is raised by every change of the window's size or state.
class ResizeWatch : public QObject {
public:
    explicit ResizeWatch(Main* main) : QObject(main), m_main(main) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_main &&
            (event->type() == QEvent::Resize || event->type() == QEvent::WindowStateChange))
            m_main->Form_Resize();
        return false;
    }

private:
    Main* m_main;
};

// An index in [0, count) from r in [0, 1); floor keeps it below count.
int drawIndex(double r, int count)
{
    return std::min(count - 1, static_cast<int>(std::floor(r * count)));
}

} // namespace

void Main::connectSelectionHandlers()
{
    connect(Frame1->Qiudui, &DropDownList::Click, this, &Main::Qiudui_Click);
    connect(Frame1->Xingming, &DropDownList::Click, this, &Main::Xingming_Click);
    connect(Frame1->Qiudui2, &Control::Click, this, &Main::Qiudui2_Click);
    connect(Frame1->Label_SBKK, &Control::Click, this, &Main::Label_SBKK_Click);
    connect(Frame1->Label_XXZL, &Control::Click, this, &Main::Label_XXZL_Click);
    installEventFilter(new ResizeWatch(this));

    connect(Frame2, &Control::DblClick, this, &Main::Frame2_DblClick);
    connect(Frame2_2, &Control::DblClick, this, &Main::Frame2_2_DblClick);
    connect(Frame2_3, &Control::DblClick, this, &Main::Frame2_3_DblClick);
    connect(Frame2_4, &Control::DblClick, this, &Main::Frame2_4_DblClick);
}

void Main::Form_Resize()
{
    // A minimised window cannot be sized.
    if (isMinimized())
        return;
    if (topTwips() < 0)
        setOuterHeightTwips(7200);
}

void Main::Qiudui_Click()
{
    Frame1->Xingbie->setCaption(QString());
    Frame1->Zhiye->setCaption(QString());
    Frame1->Shengao->setCaption(QString());
    Frame1->Xingming->setFocus();
    Frame1->Xingming->clear();
    // Reads pass no default: an empty numbered key disappears from the file.
    const QString team = Frame1->Qiudui->text();
    const NumberedList characters = team == AllCharactersEntry()
                                        ? NumberedList::allCharacters(Database())
                                        : NumberedList::teamMembers(Database(), team);
    const QStringList names = characters.scan();
    Frame1->Xingming->addItems(names);
    // Names with bytes GBK cannot decode read with U+FFFD, under which no
    // record is found; their items carry the names as the file holds them
    // (CharacterSection).
    if (names.join(QString()).contains(QChar::ReplacementCharacter)) {
        const QStringList exact = characters.scanExact();
        for (int i = 0; i < names.size() && exact.size() == names.size(); ++i)
            if (exact.at(i) != names.at(i))
                Frame1->Xingming->setItemData(i, exact.at(i));
    }
    Frame6->Tip->setCaption(team == AllCharactersEntry()
                                ? WelcomeText(Frame1->Xingming->listCount())
                                : TeamCountText(team, Frame1->Xingming->listCount()));
    Frame6->RestartTicker();
}

void Main::Xingming_Click()
{
    Frame1->Qiudui->setVisible(false);
    Frame1->Qiudui2->setVisible(true);
    Frame1->Label_XXZL->setEnabled(true);

    HideAbilities();
    ResetSettingPanels();
    LoadCharacterRecord();

    // Another class leaves the list as the previous character left it.
    if (const std::optional<QStringList> positions = PositionsOfClass(Frame1->Zhiye->caption())) {
        Frame2->ZYe->clear();
        Frame2->ZYe->addItems(*positions);
    }

    Frame6->Tip->setCaption(CharacterPromptText(Frame1->Xingming->text(), RecordRecommendedPosition));
    Frame6->RestartTicker();

    Frame2->ZYe->setEnabled(true);
    Frame2->ZYe->setFocus();

    LoadPortrait();
}

void Main::Qiudui2_Click()
{
    Frame1->Qiudui->setVisible(true);
    Frame1->Qiudui2->setVisible(false);
    Frame1->Label_XXZL->setEnabled(false);
    HideAbilities();
    ResetSettingPanels();
    Frame2->ZYe->clear();
    Frame2->ZYe->setEnabled(false);
}

void Main::Label_SBKK_Click()
{
    Frame6->Tip->setVisible(false);
    Frame6->Timer1->setEnabled(false);

    // Every character's record and two lists from one read of the file, up
    // to the message box.
    std::optional<IniReadBatch> reads(std::in_place, Database());
    DatabaseReads = *reads;
    Frame1->Qiudui->setText(AllCharactersEntry());

    // Every character in turn, the first (the ordinary character) left out.
    for (int i = 1; i < Frame1->Xingming->listCount(); ++i)
        Frame1->Xingming->setText(Frame1->Xingming->itemText(i));

    // The draws take the program's one generator, seeded once: two generators
    // seeded from the clock a moment apart give both draws the same number,
    // and the team would decide the member.
    QRandomGenerator& random = Environment::current().random();
    // The last team entry (all characters) is drawn only when it is the only one.
    const int teams = Frame1->Qiudui->listCount();
    if (teams > 0)
        Frame1->Qiudui->setText(
            Frame1->Qiudui->itemText(teams == 1 ? 0 : drawIndex(random.generateDouble(), teams - 1)));

    const int members = Frame1->Xingming->listCount();
    if (members == 0) {
        // A team without members: no one to meet. Back to choosing a team,
        // with the drawn team chosen and its count in the message line.
        Qiudui2_Click();
        Frame6->Tip->setVisible(true);
        return;
    }
    Frame1->Xingming->setText(Frame1->Xingming->itemText(drawIndex(random.generateDouble(), members)));
    reads.reset();

    const QString name = Frame1->Xingming->text();
    if (name == DatabaseFormat::OrdinaryCharacter)
        Dialogs::current().message(OrdinaryPickText(), MsgStyle{MsgButtons::Ok, MsgIcon::Exclamation, 1},
                                   SelectionBoxTitle);
    else
        Dialogs::current().message(PickGreetingText(name), MsgStyle{MsgButtons::Ok, MsgIcon::Information, 1},
                                   SelectionBoxTitle);
    Frame6->Tip->setVisible(true);
}

void Main::Label_XXZL_Click()
{
    // The default stays in RecordLink for the loaded record, so a share text
    // made later carries it too.
    if (RecordLink.isEmpty())
        RecordLink = ProgramLinks::current().Roots.forumPage(Addresses::BoardPath);
    ProgramLinks::current().OpenInBrowser(RecordLink);
}

void Main::LoadPortrait()
{
    if (!PortraitWindow || !PortraitWindow->isLoaded())
        PortraitWindow = openPortraitWindow(false);
    PortraitWindow->LoadPortrait(Frame1->Xingming->text());
}

XsTx* Main::openPortraitWindow(bool show)
{
    auto* portrait = new XsTx(this);
    // The portrait window is a window of its own; it goes with Main.
    connect(this, &QObject::destroyed, portrait, [portrait] {
        portrait->unload();
        portrait->deleteLater();
    });
    if (show)
        portrait->show();
    else
        portrait->load();
    return portrait;
}
