#include "app/tools/browser/WZGG.h"

#include "app/tools/Community.h"
#include "app/tools/browser/BrowserPage.h"
#include "app/tools/browser/BrowserSession.h"
#include "common/Addresses.h"
#include "forms/Colors.h"
#include "forms/Label.h"
#include "forms/LayoutTable.h"
#include "forms/Line.h"
#include "forms/SingleWindow.h"
#include "forms/Twips.h"

#include <QStringList>
#include <QUrl>
#include <QWebEngineView>

namespace Browser {

namespace {

const QColor WindowColour = Colors::rgb(128, 0, 128);
const QColor LinkColour = Colors::rgb(255, 192, 192);
const QColor LinkHoverColour = Colors::rgb(0, 192, 192);

SingleWindow<WZGG> programInstance;

const QColor FrameColour = Colors::rgb(64, 0, 64);
const QColor White = Colors::rgb(255, 255, 255);
const QColor Black = Colors::rgb(0, 0, 0);

// clang-format off
const LayoutTable WindowLayout = {
    // GG1 takes the width of GG2 at load.
    {"GG1",     "", 0,    0,    3015, 315},
    {"GG2",     "", 0,    315,  6705, 6720},
    // The frame of the strip at the foot.
    LayoutLine{"Line9",  "", -5,   7050, 6600, 7050, FrameColour, 2},
    LayoutLine{"Line10", "", 0,    7540, 6600, 7540, FrameColour, 2},
    LayoutLine{"Line11", "", 20,   7040, 20,   7560, FrameColour, 2},
    LayoutLine{"Line12", "", 6595, 7050, 6595, 7560, FrameColour, 2},
    // The button frame around "关 闭", shown under the pointer.
    LayoutLine{"Line1",  "", 5760, 7130, 6413, 7130, White},
    LayoutLine{"Line3",  "", 5760, 7130, 5760, 7455, White},
    LayoutLine{"Line2",  "", 5760, 7450, 6420, 7450, Black},
    LayoutLine{"Line4",  "", 6410, 7130, 6410, 7455, Black},
    // 60 twips taller than designed: this font draws its underline below the
    // 12 pixels of the designed height.
    {"Label2",  "", 180,  7230, 2250, 240},
    // A line of the window font (180 designed).
    {"Queding", "", 5845, 7200, 495,  240},
};
// clang-format on

// The notice pages are silent: they show no dialog of their own. Their
// alerts go unseen, a question is answered no and a prompt cancelled, and no
// file is offered for an upload.
class SilentPage final : public BrowserPage {
public:
    using BrowserPage::BrowserPage;

protected:
    void javaScriptAlert(const QUrl&, const QString&) override {}
    bool javaScriptConfirm(const QUrl&, const QString&) override { return false; }
    bool javaScriptPrompt(const QUrl&, const QString&, const QString&, QString*) override { return false; }
    QStringList chooseFiles(FileSelectionMode, const QStringList&, const QStringList&) override { return {}; }
};

QWebEngineView* silenced(QWebEngineView* view)
{
    auto* page = new SilentPage(Browser::profile(), view);
    view->setPage(page);
    Browser::routeNewWindowsToShared(page);
    return view;
}

} // namespace

WZGG::WZGG()
{
    setObjectName(QStringLiteral("WZGG"));
    setCaption(QStringLiteral("霄溟公告 - KVT2012"));
    setBorderStyle(BorderStyle::None);
    setClientSizeTwips(6615, 7560);
    setBackColor(WindowColour);

    useLayout(WindowLayout);
    GG1 = silenced(add<QWebEngineView>("GG1"));
    GG2 = silenced(add<QWebEngineView>("GG2"));

    Line9 = add<Line>("Line9");
    Line10 = add<Line>("Line10");
    Line11 = add<Line>("Line11");
    Line12 = add<Line>("Line12");
    Line1 = add<Line>("Line1");
    Line3 = add<Line>("Line3");
    Line2 = add<Line>("Line2");
    Line4 = add<Line>("Line4");
    ShowButtonFrame(false);

    // The labels after the lines, so they are drawn over them.
    Label2 = add<Label>("Label2");
    Label2->setCaption(communityCaption());
    Label2->setForeColor(LinkColour);
    Label2->setFontUnderline(true);
    Label2->setWordWrap(false);
    Label2->setToolTip(communityToolTip());
    Queding = add<Label>("Queding");
    Queding->setCaption(QStringLiteral("关 闭"));
    Queding->setForeColor(Colors::rgb(255, 255, 0));
    Queding->setFontBold(true);
    Queding->setWordWrap(false);

    applyLayout();

    connect(Label2, &Control::Click, this, &WZGG::Label2_Click);
    connect(Queding, &Control::Click, this, &WZGG::Queding_Click);
    connect(Label2, &Control::MouseMove, this, &WZGG::Label2_MouseMove);
    connect(Queding, &Control::MouseMove, this, &WZGG::Queding_MouseMove);
    connect(this, &Control::MouseMove, this, &WZGG::Form_MouseMove);

    // The end of the program deletes the views before the web profile.
    Browser::addWebWindow(this);
}

QString WZGG::communityCaption()
{
    // The host alone: the whole address in capitals would not fit the link.
    return QStringLiteral("澜庭社(") + QUrl(QLatin1String(Addresses::ForumHomeAddress)).host().toUpper() +
           QStringLiteral(")");
}

QString WZGG::communityToolTip()
{
    // One community, one slogan: the footers of the tool windows give it too.
    return Community::Name() + QStringLiteral("：") + Community::Slogan();
}

WZGG* WZGG::loadedInstance()
{
    return programInstance.loaded();
}

void WZGG::showInstance()
{
    programInstance.show();
}

void WZGG::Form_Load()
{
    Browser::minimiseMainWindow();
    // The views are silent from their making (SilentPage).
    Twips::setWidth(GG1, Twips::width(GG2));
    GG1->load(QUrl(Browser::roots().gamePage(Addresses::NoticeTitlePath)));
    GG2->load(QUrl(Browser::roots().gamePage(Addresses::NoticeListPath)));
}

void WZGG::Label2_Click()
{
    // Main stays minimised: the user goes on in the browser.
    Browser::openInBrowser(Browser::roots().forumPage(""));
    unload();
}

void WZGG::Queding_Click()
{
    unload();
    Browser::restoreMainWindow();
}

void WZGG::ShowButtonFrame(bool shown)
{
    for (Line* line : {Line1, Line2, Line3, Line4})
        line->setVisible(shown);
}

void WZGG::Label2_MouseMove()
{
    Label2->setForeColor(LinkHoverColour);
}

void WZGG::Queding_MouseMove()
{
    ShowButtonFrame(true);
}

// Only the window's own background undoes the looks: a pointer that leaves a
// label straight onto a page keeps them, as the pages take its moves.
void WZGG::Form_MouseMove()
{
    Label2->setForeColor(LinkColour);
    ShowButtonFrame(false);
}

} // namespace Browser
