// What KVTdata's start-up routine sets up before the window shows.

#include "EditorFixture.h"

#include "dbtool/EditorStart.h"
#include "tests/support/StartUpChecks.h"

#include <QLocale>
#include <QPointer>
#include <QTest>

class TestEditorStart : public QObject {
    Q_OBJECT

private:
    editor::Editor m_editor;

private slots:
    // Started on a machine whose language is not Chinese.
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        m_editor.window = StartEditor();
        QVERIFY(m_editor.window);
        QVERIFY(m_editor.window->isVisible());
    }

    void messageBoxButtonsAreChinese_data() { StartUpChecks::addMessageBoxButtonRows(); }
    void messageBoxButtonsAreChinese() { StartUpChecks::checkMessageBoxButton(); }
    void inputBoxButtonsAreChinese() { StartUpChecks::checkInputBoxButtons(); }
    void lockWaitHandlesEvents() { StartUpChecks::checkLockWaitHandlesEvents(); }
};

QTEST_MAIN(TestEditorStart)
#include "tst_editorstart.moc"
