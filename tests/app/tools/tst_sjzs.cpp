#include "app/ProgramLinks.h"
#include "app/core/Levelling.h"
#include "app/main/Main.h"
#include "app/tools/SJzs.h"
#include "common/Addresses.h"
#include "forms/Colors.h"
#include "forms/DropDownList.h"
#include "forms/FormRegistry.h"
#include "forms/Frame.h"
#include "forms/ImageBox.h"
#include "forms/Label.h"
#include "forms/LayoutTable.h"
#include "forms/Line.h"
#include "forms/TextBox.h"
#include "forms/Timer.h"
#include "tests/support/DialogRecorder.h"
#include "tests/support/FakeEnvironment.h"
#include "tests/support/GbkFile.h"
#include "tests/support/InputRoutes.h"
#include "tests/support/OffscreenWarnings.h"
#include "tests/support/Pointer.h"
#include "tests/support/ReplacementWatch.h"
#include "tests/support/TextFit.h"
#include "tests/support/ToolWindowScene.h"

#include <QAbstractItemView>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QTest>
#include <memory>

using namespace Levelling;

namespace {

const QString Manual = QStringLiteral("手动输入经验值");
const QString Settings = QStringLiteral("KVTconfig.ini");

// The bar as the window shows it, six decimals ("keeps" is never expected here).
QString bar(const SJzs* window)
{
    return QString::number(double(window->barLength()), 'f', 6);
}

QString barFor(const QString& experienceText)
{
    return QString::number(double(BarLengthForBox(experienceText).value_or(0.0F)), 'f', 6);
}

} // namespace

class TestSJzs : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ToolWindowScene> m_scene;

    SJzs* open()
    {
        m_scene->links.ShowSJzs();
        SJzs* window = SJzs::loadedInstance();
        if (window && !QTest::qWaitForWindowExposed(window))
            return nullptr;
        return window;
    }

    QByteArray settingsFile() const { return m_scene->env.folder().readBytes(Settings); }

private slots:
    void initTestCase() { OffscreenWarnings::silence(); }

    void init()
    {
        m_scene = std::make_unique<ToolWindowScene>();
        SJzs::installProgramHooks(m_scene->links);
    }

    void cleanup()
    {
        QVERIFY(m_scene->end());
        m_scene.reset();
    }

    void layoutTableFitsTheWindow()
    {
        SJzs window;
        QVERIFY(LayoutTable::appliedTo(&window));
        QCOMPARE(LayoutTable::problemsOf(&window), QStringList());
    }

    // Every text shows whole in the fonts installed here: the design texts,
    // the longest result line (the slowest rate from no experience) and
    // boxes as full as they take.
    void textsShowWhole_data()
    {
        QTest::addColumn<QString>("experience");
        QTest::addColumn<QString>("rate");
        QTest::newRow("as designed") << QString() << QStringLiteral("2000");
        QTest::newRow("longest result line") << QString() << QStringLiteral("1");
        QTest::newRow("fullest boxes") << QStringLiteral("9999999") << QStringLiteral("120200");
        QTest::newRow("widest digits") << QStringLiteral("8888888") << QStringLiteral("888888");
    }

    void textsShowWhole()
    {
        QFETCH(QString, experience);
        QFETCH(QString, rate);
        SJzs* window = open();
        QVERIFY(window->Combo_LV->setText(Manual));
        window->Text_Srjy->setText(experience);
        window->Text_Sjsd->setText(rate);
        QCOMPARE(window->Text_Sjsd->text(), rate);
        QVERIFY(TextFit::showsTextsWhole(window));
    }

    void design()
    {
        SJzs window;
        QCOMPARE(window.caption(), QStringLiteral("升级助手 - KVT2012"));
        QCOMPARE(window.borderStyle(), Form::BorderStyle::FixedSingle);
        // 65 twips taller than designed (6090): the strip at the foot takes a
        // line of the window font.
        QCOMPARE(window.size(), QSize(639, 410));
        QCOMPARE(window.backColor(), Colors::rgb(204, 232, 207));
        QCOMPARE(window.Label5->caption(), QStringLiteral("经验条空着我没事做咯！"));
        QCOMPARE(window.Label5->foreColor(), Colors::rgb(128, 0, 0));
        QCOMPARE(window.Label5->alignment(), Qt::Alignment(Qt::AlignHCenter));
        QCOMPARE(window.Label1->caption(), QStringLiteral("Lv.1"));
        QCOMPARE(window.Label2->caption(), QStringLiteral("Lv.50"));
        QCOMPARE(window.Label6->caption(), QStringLiteral("选择/设置经验："));
        QCOMPARE(window.Label7->caption(), QStringLiteral("设置升级速度："));
        QCOMPARE(window.Label8->caption(), QStringLiteral("经验/天"));
        QCOMPARE(window.Frame1->backColor(), Colors::rgb(108, 193, 255));
        QVERIFY(!window.Frame1->border());
        QVERIFY(window.Ztt->caption().startsWith(
            QStringLiteral("☆ 按ALT+PrtSc后可把本窗口截图粘贴至QQ窗口或画图。     ☆ 澜庭社")));
        QVERIFY(window.Ztt->caption().endsWith(u' ' + QLatin1String(Addresses::ForumHomeAddress)));
        QCOMPARE(window.Ztt->backColor(), Colors::rgb(26, 128, 149));
        QVERIFY(!window.Image1->picture().isNull());

        QStringList items;
        for (int i = 0; i < window.Combo_LV->listCount(); ++i)
            items << window.Combo_LV->itemText(i);
        QCOMPARE(items, (QStringList{Manual, "Lv.1", "Lv.16", "Lv.25", "Lv.31", "Lv.36", "Lv.40", "Lv.42",
                                     "Lv.44", "Lv.45", "Lv.46", "Lv.47", "Lv.48", "Lv.49", "Lv.50"}));
        QCOMPARE(window.Combo_LV->listIndex(), -1);
        QCOMPARE(window.Text_Srjy->text(), QString());
        QCOMPARE(window.Text_Srjy->maxLength(), 7);
        QCOMPARE(window.Text_Sjsd->text(), QStringLiteral("2000"));
        QCOMPARE(window.Text_Sjsd->maxLength(), 6);
        QVERIFY(window.Text_Sjsd->alignment() & Qt::AlignRight);

        // The bar's frame and the bar itself.
        const auto points = [](const Line* l) { return QList<int>{l->x1(), l->y1(), l->x2(), l->y2()}; };
        QCOMPARE(points(window.Line1), (QList<int>{0, 4800, 9600, 4800}));
        QCOMPARE(points(window.Line2), (QList<int>{0, 5040, 9600, 5040}));
        QCOMPARE(points(window.Line3), (QList<int>{0, 4800, 0, 5040}));
        QCOMPARE(points(window.Line4), (QList<int>{9570, 4800, 9570, 5040}));
        QCOMPARE(points(window.Line5), (QList<int>{0, 5280, 9665, 5280}));
        QCOMPARE(window.JYT->color(), Colors::rgb(0, 128, 0));
        QCOMPARE(window.JYT->borderWidth(), 15);
        QCOMPARE(window.JYT->y1(), 4920);
    }

    // No section wzu: the design texts, the rate box put back to 1.
    void firstOpening()
    {
        SJzs* window = open();
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QVERIFY(m_scene->main->windowState() & Qt::WindowMinimized);
        QCOMPARE(window->Combo_LV->text(), Manual);
        QVERIFY(window->Text_Srjy->isEnabled());
        QCOMPARE(window->Text_Srjy->text(), QString());
        QCOMPARE(window->barLength(), 0.0F);
        QCOMPARE(window->JYT->x2(), 0);
        QCOMPARE(window->Text_Sjsd->text(), QStringLiteral("1"));
        QCOMPARE(window->Label5->caption(),
                 QStringLiteral(
                     "距离50级还有 100.000000％ 的路程要走！若以每天1的速度走，需要6524156.00天到达50级。"));
        // Nothing was written by the opening.
        QVERIFY(!m_scene->env.folder().exists(Settings));

        QVERIFY(window->close());
        QVERIFY(!(m_scene->main->windowState() & Qt::WindowMinimized));
        QCOMPARE(settingsFile(), GbkFile::lines({"[wzu]", "exp=", "speed=1"}));
        QCOMPARE(SJzs::loadedInstance(), nullptr);
    }

    // What a file holds when the window opens, what the window then shows, and
    // the file after closing at once.
    void storedValuesRoundTrip_data()
    {
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QString>("experience");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("bar");
        QTest::addColumn<QStringList>("closed");

        const QStringList other{"[kvt]", "fver=2.5"};
        QTest::newRow("plain values")
            << (other + QStringList{"[wzu]", "exp=500000", "speed=3000"}) << "500000"
            << "3000"
            << "741.481567" << (other + QStringList{"[wzu]", "exp=500000", "speed=3000"});
        QTest::newRow("twenty digits and leading zeros")
            << QStringList{"[wzu]", "exp=99999999999999999999", "speed=0012"} << "99999999999999999999"
            << "0012"
            << "9675.000000" << QStringList{"[wzu]", "exp=99999999999999999999", "speed=0012"};
        QTest::newRow("Chinese after the digits")
            << QStringList{"[wzu]", "exp=12万", "speed=2千"} << "12万"
            << "2千"
            << "0.017796" << QStringList{"[wzu]", "exp=12万", "speed=2千"};
        QTest::newRow("longer than the boxes take")
            << QStringList{"[wzu]", "exp=123456789", "speed=12345678"} << "123456789"
            << "12345678"
            << "9675.000000" << QStringList{"[wzu]", "exp=123456789", "speed=12345678"};
        // A zero rate is put back to 1 at once, and stored so.
        QTest::newRow("rate of zeros") << QStringList{"[wzu]", "exp=28560", "speed=000"} << "28560"
                                       << "1"
                                       << "42.353428" << QStringList{"[wzu]", "exp=28560", "speed=1"};
        // The empty key line goes with its first read, and comes back on closing.
        QTest::newRow("empty experience") << QStringList{"[wzu]", "exp=", "speed=2000"} << ""
                                          << "2000"
                                          << "0.000000" << QStringList{"[wzu]", "speed=2000", "exp="};
    }
    void storedValuesRoundTrip()
    {
        QFETCH(QStringList, stored);
        QFETCH(QString, experience);
        QFETCH(QString, rate);
        QFETCH(QString, bar);
        QFETCH(QStringList, closed);

        QVERIFY(m_scene->env.folder().writeGbk(Settings, stored));
        SJzs* window = open();
        QVERIFY(window);
        QCOMPARE(window->Text_Srjy->text(), experience);
        QCOMPARE(window->Text_Sjsd->text(), rate);
        QCOMPARE(::bar(window), bar);
        QCOMPARE(window->Label5->caption(), LevelInfoText(experience, rate));
        QCOMPARE(window->Combo_LV->text(), Manual);

        window->close();
        QCOMPARE(settingsFile(), GbkFile::lines(closed));
    }

    // Closing stores both keys with one replacement of the file: a program
    // ended at any step of it leaves the old pair or the new one.
    void closingIsOneReplacement_data()
    {
        QTest::addColumn<QStringList>("stored"); // empty: no file
        QTest::addColumn<QString>("experience");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QStringList>("closed");
        QTest::newRow("both changed, another section kept")
            << QStringList{"[wzu]", "exp=500000", "speed=3000", "[kvt]", "fver=2.5"} << "600000"
            << "2500" << QStringList{"[wzu]", "exp=600000", "speed=2500", "[kvt]", "fver=2.5"};
        QTest::newRow("no file yet") << QStringList{} << "28560"
                                     << "80" << QStringList{"[wzu]", "exp=28560", "speed=80"};
        QTest::newRow("both emptied") << QStringList{"[wzu]", "exp=500000", "speed=3000"} << ""
                                      << "1" << QStringList{"[wzu]", "exp=", "speed=1"};
    }
    void closingIsOneReplacement()
    {
        QFETCH(QStringList, stored);
        QFETCH(QString, experience);
        QFETCH(QString, rate);
        QFETCH(QStringList, closed);
        if (!stored.isEmpty())
            QVERIFY(m_scene->env.folder().writeGbk(Settings, stored));
        SJzs* window = open();
        QVERIFY(window);
        window->Text_Srjy->setText(experience);
        window->Text_Sjsd->setText(rate);
        const QByteArray before = m_scene->env.folder().exists(Settings) ? settingsFile() : QByteArray();

        ReplacementWatch watch(m_scene->env.folder().filePath(Settings));
        QVERIFY(window->close());
        QCOMPARE(watch.replacements(), 1UL);
        QCOMPARE(settingsFile(), GbkFile::lines(closed));
        QCOMPARE(watch.seen(), ReplacementWatch::oneReplacement(before, settingsFile()));
    }

    // A level chosen by the program (as the load chooses manual entry): the
    // step runs at once, also for the item already chosen.
    void levelItems_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("bar");
        for (const LevelExp& level : LevelExpTable()) {
            const QString item = level.item.toString();
            const QString box = QString::number(level.experience);
            QTest::newRow(qPrintable(item))
                << item << box << (level.experience == 0 ? QStringLiteral("0.000000") : barFor(box));
        }
    }
    void levelItems()
    {
        QFETCH(QString, item);
        QFETCH(QString, box);
        QFETCH(QString, bar);
        SJzs* window = open();
        QVERIFY(window);
        window->Text_Sjsd->setText(QStringLiteral("2000"));
        for (int twice = 0; twice < 2; ++twice) {
            QVERIFY(window->Combo_LV->setText(item));
            QCOMPARE(window->Text_Srjy->text(), box);
            QVERIFY(!window->Text_Srjy->isEnabled());
            QCOMPARE(::bar(window), bar);
            QCOMPARE(window->Label5->caption(), LevelInfoText(box, QStringLiteral("2000")));
        }
        // Back to manual entry: the level's experience stays, the box opens.
        QVERIFY(window->Combo_LV->setText(Manual));
        QVERIFY(window->Text_Srjy->isEnabled());
        QCOMPARE(window->Text_Srjy->text(), box);
        QCOMPARE(::bar(window), bar);
    }

    void levelFiftyAndBack()
    {
        SJzs* window = open();
        QVERIFY(window->Combo_LV->setText(QStringLiteral("Lv.50")));
        QCOMPARE(window->barLength(), 9675.0F);
        QCOMPARE(window->JYT->x2(), 9675);
        QCOMPARE(window->Label5->caption(), QStringLiteral("恭喜！已到达50级！"));
        // Lv.1 puts the bar back to 0 although "0" runs no experience step.
        QVERIFY(window->Combo_LV->setText(QStringLiteral("Lv.1")));
        QCOMPARE(window->barLength(), 0.0F);
        QCOMPARE(window->Text_Srjy->text(), QStringLiteral("0"));
        QCOMPARE(window->Label5->caption(),
                 QStringLiteral(
                     "距离50级还有 100.000000％ 的路程要走！若以每天1的速度走，需要6524156.00天到达50级。"));
    }

    // The user's pick in the list, by keyboard and by mouse in the open list.
    void userPicksRunTheLevelStep()
    {
        SJzs* window = open();
        window->Combo_LV->setFocus();
        QTest::keyClick(window->Combo_LV, Qt::Key_Down);
        QCOMPARE(window->Combo_LV->text(), QStringLiteral("Lv.1"));
        QVERIFY(!window->Text_Srjy->isEnabled());
        QCOMPARE(window->Text_Srjy->text(), QStringLiteral("0"));
        // The wheel over the list picks nothing.
        Pointer::wheel(window->Combo_LV, -1);
        QCOMPARE(window->Combo_LV->text(), QStringLiteral("Lv.1"));

        window->Combo_LV->showPopup();
        QAbstractItemView* view = window->Combo_LV->view();
        view->setCurrentIndex(view->model()->index(9, 0));
        QTest::keyClick(view, Qt::Key_Return);
        QCOMPARE(window->Combo_LV->text(), QStringLiteral("Lv.45"));
        QCOMPARE(window->Text_Srjy->text(), QStringLiteral("1974156"));
        QCOMPARE(::bar(window), QStringLiteral("2927.600586"));
        QCOMPARE(window->Label5->caption(), LevelInfoText(QStringLiteral("1974156"), QStringLiteral("1")));
    }

    // Typed keys through the real window: each key first chooses manual entry
    // and writes the line from the text as it stands, then takes effect.
    void keyFilterSequence()
    {
        SJzs* window = open();
        window->Text_Sjsd->setText(QStringLiteral("2000"));
        QVERIFY(window->Combo_LV->setText(QStringLiteral("Lv.16")));
        // A level chose: the box is closed to keys until manual entry again.
        QVERIFY(window->Combo_LV->setText(Manual));
        window->Text_Srjy->setText(QString());
        window->Text_Srjy->setFocus();
        QVERIFY(window->Text_Srjy->hasFocus());
        const QString rate = QStringLiteral("2000");

        struct Step {
            char key;     // '\b' for Backspace
            QString text; // the box after the key
            QString bar;  // the bar after the key
            QString line; // the line after the key
        };
        const QString lv16Bar = barFor(QStringLiteral("28560"));
        const QList<Step> steps = {
            {'5', "5", barFor("5"), LevelInfoText("5", rate)},
            {'0', "50", barFor("50"), LevelInfoText("50", rate)},
            {'0', "500", barFor("500"), LevelInfoText("500", rate)},
            {'0', "5000", barFor("5000"), LevelInfoText("5000", rate)},
            {'0', "50000", barFor("50000"), LevelInfoText("50000", rate)},
            {'0', "500000", "741.481567", LevelInfoText("500000", rate)},
            {'\b', "50000", barFor("50000"), LevelInfoText("50000", rate)},
            {'\b', "5000", barFor("5000"), LevelInfoText("5000", rate)},
            {'\b', "500", barFor("500"), LevelInfoText("500", rate)},
            {'\b', "50", barFor("50"), LevelInfoText("50", rate)},
            {'\b', "5", barFor("5"), LevelInfoText("5", rate)},
            // Emptied: bar and line stay as for "5" (the line was written
            // from "5" before the key took effect).
            {'\b', "", barFor("5"), LevelInfoText("5", rate)},
            // A dropped letter still writes the line from the empty box.
            {'a', "", barFor("5"), LevelInfoText("", rate)},
            {'7', "7", barFor("7"), LevelInfoText("7", rate)},
        };
        QVERIFY(lv16Bar != barFor("5"));
        for (const Step& step : steps) {
            if (step.key == '\b')
                QTest::keyClick(window->Text_Srjy, Qt::Key_Backspace);
            else
                QTest::keyClick(window->Text_Srjy, step.key);
            const QByteArray where = QByteArray("after ") +
                                     (step.key == '\b' ? "Backspace" : QByteArray(1, step.key)) + " to \"" +
                                     step.text.toUtf8() + '"';
            QVERIFY2(window->Text_Srjy->text() == step.text, where.constData());
            QVERIFY2(::bar(window) == step.bar, where.constData());
            QVERIFY2(window->Label5->caption() == step.line, where.constData());
            QCOMPARE(window->Combo_LV->text(), Manual);
        }
        // Seven digits at most.
        for (char c : QByteArray("1234567"))
            QTest::keyClick(window->Text_Srjy, c);
        QCOMPARE(window->Text_Srjy->text(), QStringLiteral("7123456"));
        QCOMPARE(window->Label5->caption(), QStringLiteral("恭喜！已到达50级！"));
        QCOMPARE(window->barLength(), 9675.0F);
    }

    // A key in the experience box while a level is chosen chooses manual entry
    // first; the letter itself is dropped.
    void keyInExperienceBoxChoosesManualEntry()
    {
        SJzs* window = open();
        QVERIFY(window->Combo_LV->setText(QStringLiteral("Lv.25")));
        // The box is disabled now: only the program can give it a key.
        window->Text_Srjy->setEnabled(true);
        window->Text_Srjy->setFocus();
        QTest::keyClick(window->Text_Srjy, Qt::Key_Q);
        QCOMPARE(window->Combo_LV->text(), Manual);
        QVERIFY(window->Text_Srjy->isEnabled());
        QCOMPARE(window->Text_Srjy->text(), QStringLiteral("134445"));
    }

    void rateBox()
    {
        SJzs* window = open();
        window->Text_Sjsd->setText(QStringLiteral("25"));
        window->Text_Sjsd->setFocus();
        window->Text_Sjsd->end(false);
        QTest::keyClick(window->Text_Sjsd, Qt::Key_X);
        QCOMPARE(window->Text_Sjsd->text(), QStringLiteral("25"));
        QTest::keyClick(window->Text_Sjsd, Qt::Key_Backspace);
        QCOMPARE(window->Text_Sjsd->text(), QStringLiteral("2"));
        // Emptied: "1" at once.
        QTest::keyClick(window->Text_Sjsd, Qt::Key_Backspace);
        QCOMPARE(window->Text_Sjsd->text(), QStringLiteral("1"));
        QCOMPARE(window->Label5->caption(), LevelInfoText(QString(), QStringLiteral("1")));
        // The rate box's keys leave the level list alone.
        QVERIFY(window->Combo_LV->setText(QStringLiteral("Lv.40")));
        QTest::keyClick(window->Text_Sjsd, Qt::Key_0);
        QCOMPARE(window->Text_Sjsd->text(), QStringLiteral("10"));
        QCOMPARE(window->Combo_LV->text(), QStringLiteral("Lv.40"));
        QCOMPARE(window->Label5->caption(), LevelInfoText(QStringLiteral("722885"), QStringLiteral("10")));
        // Seven keys, six digits.
        window->Text_Sjsd->selectAll();
        for (char c : QByteArray("9876543"))
            QTest::keyClick(window->Text_Sjsd, c);
        QCOMPARE(window->Text_Sjsd->text(), QStringLiteral("987654"));
    }

    // Paste, the X11 selection, a drop and an input method: the same filter
    // and the same lengths as typing.
    void everyWayInMeetsTheKeyFilter_data()
    {
        QTest::addColumn<InputRoute>("route");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("offered");
        QTest::addColumn<QString>("after");
        for (InputRoute route : {InputRoute::CtrlV, InputRoute::ShiftInsert, InputRoute::ContextMenu,
                                 InputRoute::MiddleButton, InputRoute::Drop, InputRoute::InputMethod}) {
            const char* way = InputRoutes::name(route);
            QTest::addRow("%s, experience 12a", way) << route << "Text_Srjy"
                                                     << "12a"
                                                     << "12";
            QTest::addRow("%s, experience too long", way) << route << "Text_Srjy"
                                                          << "123456789"
                                                          << "1234567";
            QTest::addRow("%s, experience with separators", way) << route << "Text_Srjy"
                                                                 << "1,974,156"
                                                                 << "1974156";
            QTest::addRow("%s, experience letters only", way) << route << "Text_Srjy"
                                                              << "abc"
                                                              << "";
            // The rate box holds "1" that a paste replaces; a drop and the
            // middle button put their text beside it instead.
            if (route == InputRoute::Drop || route == InputRoute::MiddleButton)
                continue;
            QTest::addRow("%s, rate 0012", way) << route << "Text_Sjsd"
                                                << "0012"
                                                << "0012";
            QTest::addRow("%s, rate too long", way) << route << "Text_Sjsd"
                                                    << "12x345678"
                                                    << "123456";
        }
    }
    void everyWayInMeetsTheKeyFilter()
    {
        QFETCH(InputRoute, route);
        QFETCH(QString, box);
        QFETCH(QString, offered);
        QFETCH(QString, after);

        SJzs* window = open();
        auto* target = window->findChild<TextBox*>(box);
        QVERIFY(target);
        QVERIFY(window->Combo_LV->setText(QStringLiteral("Lv.16")));
        QVERIFY(window->Combo_LV->setText(Manual));
        target->setText(QString());
        target->selectAll();
        const QString before = target->text();
        const QString beforeLine = window->Label5->caption();
        if (route == InputRoute::Drop)
            window->Combo_LV->setFocus();
        else
            target->setFocus();
        QVERIFY(InputRoutes::bring(route, target, offered));
        if (QGuiApplication::platformName() == QLatin1String("xcb"))
            QVERIFY(InputRoutes::available(route));
        if (!InputRoutes::available(route))
            after = before;

        if (box == QLatin1String("Text_Sjsd")) {
            QCOMPARE(target->text(), after);
            QCOMPARE(window->Label5->caption(), LevelInfoText(window->Text_Srjy->text(), after));
            return;
        }
        QCOMPARE(target->text(), after);
        QCOMPARE(window->Combo_LV->text(), Manual);
        if (after.isEmpty()) {
            // Nothing came in: the bar is still Lv.16's. The dropped
            // characters each wrote the line from the empty box, as a dropped
            // key does.
            QCOMPARE(::bar(window), QStringLiteral("42.353428"));
            QVERIFY(window->Label5->caption() == beforeLine ||
                    window->Label5->caption() == LevelInfoText(QString(), QStringLiteral("1")));
        } else {
            QCOMPARE(::bar(window), barFor(after));
            QCOMPARE(window->Label5->caption(), LevelInfoText(after, QStringLiteral("1")));
        }
    }

    void communityLine()
    {
        m_scene->links.Roots.forum = QStringLiteral("http://127.0.0.1:9/");
        SJzs* window = open();
        Pointer::click(window->Ztt);
        QCOMPARE(m_scene->opened, QStringList{"http://127.0.0.1:9/"});
        QVERIFY(m_scene->env.openedUrls().isEmpty());
    }

    // Shown again while it is open: the same window, not loaded again.
    void oneProgramWideWindow()
    {
        SJzs* first = open();
        first->Combo_LV->setText(QStringLiteral("Lv.31"));
        m_scene->links.ShowSJzs();
        QCOMPARE(SJzs::loadedInstance(), first);
        QCOMPARE(first->Combo_LV->text(), QStringLiteral("Lv.31"));
        QCOMPARE(FormRegistry::loaded().count(first), 1);

        // Closed and opened again: a new load from the design and the stored keys.
        first->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SJzs* second = open();
        QVERIFY(second);
        QCOMPARE(second->Combo_LV->text(), Manual);
        QCOMPARE(second->Text_Srjy->text(), QStringLiteral("321645"));
        QVERIFY(second->Text_Srjy->isEnabled());
        QCOMPARE(::bar(second), barFor(QStringLiteral("321645")));
    }

    // A settings file that can be neither read nor written (a folder stands
    // in its place): the window opens from its design, closes all the same
    // and Main comes back.
    void settingsFileUnusable()
    {
        QVERIFY(QDir(m_scene->env.folder().path()).mkdir(Settings));
        SJzs* window = open();
        QVERIFY(window);
        QCOMPARE(window->Text_Srjy->text(), QString());
        QCOMPARE(window->Text_Sjsd->text(), QStringLiteral("1"));
        window->Text_Srjy->setText(QStringLiteral("500000"));
        QVERIFY(window->close());
        QCOMPARE(SJzs::loadedInstance(), nullptr);
        QVERIFY(!(m_scene->main->windowState() & Qt::WindowMinimized));
        QVERIFY(QFileInfo(m_scene->env.folder().filePath(Settings)).isDir());
    }
};

QTEST_MAIN(TestSJzs)
#include "tst_sjzs.moc"
