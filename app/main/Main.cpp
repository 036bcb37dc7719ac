#include "app/main/Main.h"

#include "app/ProgramLinks.h"
#include "app/ProgramResources.h"
#include "app/main/MainLayout.h"
#include "forms/Colors.h"
#include "forms/Timer.h"

#include <QPointer>

namespace {

const QColor PaleGreen = Colors::rgb(204, 232, 207);

} // namespace

Main::Main()
{
    setObjectName(QStringLiteral("Main"));
    setCaption(QStringLiteral("砚澄"));
    setClientSizeTwips(MainClientWidth, MainClientHeight);
    setBorderStyle(BorderStyle::FixedSingle);
    setBackColor(PaleGreen);
    setWindowIcon(ProgramResources::programIcon());

    useLayout(MainLayout());
    // The parts in the order of their controls, which is the window's tab
    // order: the lists of Frame1, then the panels ㈠ to ㈣.
    Frame6 = new MessageStrip(this);
    Frame5 = new SoftwareLinks(this);
    Frame3 = new ToolLinks(this);
    Frame4 = new AbilityBoard(this);
    Frame1 = new CharacterBox(this);
    Frame2 = new BasePanel(this);
    Frame2_2 = new ClothingPanel(this);
    Frame2_3 = new ExtrasPanel(this);
    Frame2_4 = new TeamPanel(this);
    // The stacking order: the four panels share one place, ㈡ on top, then
    // ㈢, ㈣ and ㈠; only one of them is ever shown.
    Frame2_3->raise();
    Frame2_2->raise();

    Timer2 = add<Timer>("Timer2");
    Timer3 = add<Timer>("Timer3");
    Timer4 = add<Timer>("Timer4");
    Timer5 = add<Timer>("Timer5");
    applyLayout();

    SettingPanels = {Frame2, Frame2_2, Frame2_3, Frame2_4};

    connectHandlers();
}

// ---- Wiring -------------------------------------------------------------------
// Runs once, at the end of the constructor: every part exists by then, so no
// handler can meet a control that is still missing, and nothing the
// constructor sets up (captions, lists, timers) raises a handler. Each part
// wires the handlers that read only its own controls; here go those that
// cross parts, each area in its own file (connect...Handlers).

void Main::connectHandlers()
{
    connect(Timer2, &Timer::Elapsed, this, &Main::Timer2_Timer);
    connect(Timer3, &Timer::Elapsed, this, &Main::Timer3_Timer);
    connect(Timer4, &Timer::Elapsed, this, &Main::Timer4_Timer);
    connect(Timer5, &Timer::Elapsed, this, &Main::Timer5_Timer);

    connectSelectionHandlers();
    connectMessageHandlers();
    connectBaseStepHandlers();
    connectOutfitHandlers();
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
        return ProgramLinks::BuildPosition{main->Frame1->Zhiye->caption(), main->Frame2->ZYe->text()};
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
