// What KVT2012's start-up routine sets up before the splash shows.

#include "app/ProgramLinks.h"
#include "app/ProgramStart.h"
#include "app/Start.h"
#include "forms/FormRegistry.h"
#include "forms/Timer.h"
#include "tests/support/DialogRecorder.h"
#include "tests/support/FakeEnvironment.h"
#include "tests/support/OffscreenWarnings.h"
#include "tests/support/StartUpChecks.h"

#include <QLocale>
#include <QTest>

class TestProgramStart : public QObject {
    Q_OBJECT

private:
    ProgramLinks m_links;
    FakeEnvironment m_env;
    DialogRecorder m_dialogs;

private slots:
    // Started on a machine whose language is not Chinese.
    void initTestCase()
    {
        OffscreenWarnings::silence();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        Start* start = StartProgram(m_links);
        QVERIFY(start);
        // The splash's fade runs on real timers; here it stays where it is.
        start->Timer1->blockSignals(true);
        start->Timer2->blockSignals(true);
        m_links.ShowMain = [] {};
    }

    void cleanupTestCase()
    {
        FormRegistry::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void messageBoxButtonsAreChinese_data() { StartUpChecks::addMessageBoxButtonRows(); }
    void messageBoxButtonsAreChinese() { StartUpChecks::checkMessageBoxButton(); }
    void inputBoxButtonsAreChinese() { StartUpChecks::checkInputBoxButtons(); }
    void lockWaitHandlesEvents() { StartUpChecks::checkLockWaitHandlesEvents(); }
};

QTEST_MAIN(TestProgramStart)
#include "tst_programstart.moc"
