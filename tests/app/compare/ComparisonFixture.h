#pragma once

#include "app/ProgramLinks.h"
#include "app/compare/Nldb.h"
#include "forms/CommandButton.h"
#include "forms/FormRegistry.h"
#include "forms/Label.h"
#include "tests/support/DialogRecorder.h"
#include "tests/support/FakeEnvironment.h"
#include "tests/support/MainStandIn.h"

#include <QCoreApplication>
#include <QPointer>

#include <optional>

// The comparison windows over a temporary program folder, beside a stand-in
// Main at left 1500, top 900 (twips) on a screen 30000 twips wide, with the
// message boxes recorded. The windows left open are unloaded (and save their
// grid) when the fixture ends.
//
//     ComparisonFixture f;
//     f.writeSettings({"[wza]", "juese2=甲"});
//     Nldb* a = f.open();
//     f.shown = ComparisonFixture::build("乙");
//     a->ComDR[0]->click();
class ComparisonFixture {
public:
    static constexpr int MainLeft = 1500;
    static constexpr int MainTop = 900;
    static constexpr int MainWidth = 4710;

    ComparisonFixture()
    {
        Nldb::installProgramHooks(links);
        main = new MainStandIn;
        main->moveTwips(MainLeft, MainTop);
        main->show();
        links.MainWindow = [this]() -> Form* { return main && main->isLoaded() ? main.data() : nullptr; };
        links.ShownBuild = [this] { return shown; };
        links.ScreenRight = [this] { return screenRight; };
    }

    ~ComparisonFixture()
    {
        FormRegistry::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    ComparisonFixture(const ComparisonFixture&) = delete;
    ComparisonFixture& operator=(const ComparisonFixture&) = delete;

    // Main's link: the program-wide window, opened or shown.
    Nldb* open()
    {
        links.ShowComparison();
        return Nldb::firstWindow();
    }

    bool writeSettings(const QStringList& lines)
    {
        return env.folder().writeGbk(QStringLiteral("KVTconfig.ini"), lines);
    }
    QByteArray settingsBytes() { return env.folder().readBytes(QStringLiteral("KVTconfig.ini")); }

    // The comparison window loaded last that is not the one given.
    static Nldb* newestOtherThan(const Nldb* window)
    {
        Nldb* newest = nullptr;
        for (Form* form : FormRegistry::loaded())
            if (auto* other = qobject_cast<Nldb*>(form); other && other != window)
                newest = other;
        return newest;
    }

    // The 19 captions of a column (0 to 4).
    static QStringList column(const Nldb* window, int column)
    {
        QStringList texts;
        for (const auto& row : window->Cells)
            texts.append(row.at(static_cast<std::size_t>(column))->caption());
        return texts;
    }

    // A finished build as Main shows it, told apart by its character's name.
    static QStringList build(const QString& name)
    {
        return {name,
                QStringLiteral("SF"),
                QStringLiteral("偏高"),
                QStringLiteral("45级"),
                QStringLiteral("训练Ⅳ"),
                QStringLiteral("VIP"),
                QStringLiteral("61"),
                QStringLiteral("58"),
                QStringLiteral("06"),
                QStringLiteral("70"),
                QStringLiteral("66"),
                QStringLiteral("44"),
                QStringLiteral("39"),
                QStringLiteral("52"),
                QStringLiteral("75"),
                QStringLiteral("80"),
                QStringLiteral("47"),
                QStringLiteral("63"),
                QStringLiteral("661")};
    }

    // Which of a column's two buttons is on show: "导 入" or "清 除" (or
    // "both"/"none", which a window must never show).
    static QString buttonShown(const Nldb* window, int column)
    {
        const bool import = window->ComDR.at(static_cast<std::size_t>(column))->isVisibleTo(window);
        const bool clear = window->ComClearN.at(static_cast<std::size_t>(column))->isVisibleTo(window);
        if (import && clear)
            return QStringLiteral("both");
        if (!import && !clear)
            return QStringLiteral("none");
        return import ? QStringLiteral("导 入") : QStringLiteral("清 除");
    }

    // The button on show of every column, joined by "|".
    static QString buttonsShown(const Nldb* window)
    {
        QStringList shown;
        for (int c = 0; c < Nldb::Columns; ++c)
            shown << buttonShown(window, c);
        return shown.join(u'|');
    }

    // First, so that it ends last: the windows' closes still reach it.
    ProgramLinks links;
    FakeEnvironment env;
    DialogRecorder dialogs;
    QPointer<MainStandIn> main;
    std::optional<QStringList> shown;
    int screenRight = 30000;
};
