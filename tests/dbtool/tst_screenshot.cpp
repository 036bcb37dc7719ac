#include "dbtool/KVT_data.h"
#include "forms/CommandButton.h"
#include "forms/EditableCombo.h"
#include "forms/Frame.h"
#include "forms/ListBox.h"
#include "forms/TextBox.h"
#include "tests/support/DialogRecorder.h"
#include "tests/support/FakeEnvironment.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTest>

// Screenshots of the editor loaded from the example database, both editors,
// written to the test's working folder (kvt_data.png, kvt_data_skills.png) to look at.
class TestScreenshot : public QObject
{
    Q_OBJECT
  private slots:
    void bothEditors();
    void afterASave();
};

void TestScreenshot::bothEditors()
{
    FakeEnvironment env(QDate(2012, 10, 20));
    DialogRecorder dialogs;
    QVERIFY(
        QFile::copy(QStringLiteral(KVT_EXAMPLES_DIR "/KVTdata.dat"), env.folder().filePath("KVTdata.dat")));

    auto* window = new KVT_data;
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(dialogs.boxes().size(), 0);

    // The example's first character, its team and its class are listed.
    QCOMPARE(window->JSshuju->caption(), QStringLiteral("角色数据（总计 9 个角色）"));
    QCOMPARE(window->xingming->text(), QStringLiteral("普通角色"));
    QVERIFY(window->ListQiudui->listCount() > 0);

    // Another character with a team and a class, as a user would look at it.
    window->xingming->setText(QStringLiteral("安珀"));
    window->xingming_Click();
    QVERIFY(window->ListJuese->listCount() > 0);

    const QImage characters = window->grab().toImage();
    QCOMPARE(characters.size(), QSize(294, 570));
    const QString first = QDir::current().absoluteFilePath(QStringLiteral("kvt_data.png"));
    QVERIFY(characters.save(first));
    qInfo("screenshot: %s", qPrintable(first));

    window->qiehuan->click();
    window->jinengmingcheng->setText(window->jinengmingcheng->itemText(0));
    window->jinengmingcheng_Click();
    const QImage skills = window->grab().toImage();
    const QString second = QDir::current().absoluteFilePath(QStringLiteral("kvt_data_skills.png"));
    QVERIFY(skills.save(second));
    qInfo("screenshot: %s", qPrintable(second));

    delete window;
}

// A new character typed over a loaded one and saved: the window as the user
// sees it behind the result box (kvt_data_saved.png).
void TestScreenshot::afterASave()
{
    FakeEnvironment env(QDate(2012, 10, 20));
    DialogRecorder dialogs;
    QVERIFY(
        QFile::copy(QStringLiteral(KVT_EXAMPLES_DIR "/KVTdata.dat"), env.folder().filePath("KVTdata.dat")));
    QVERIFY(QFile::setPermissions(env.folder().filePath("KVTdata.dat"),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner));

    auto* window = new KVT_data;
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->xingming->setText(QStringLiteral("安珀"));
    window->xingming_Click();
    window->xingming->setText(QStringLiteral("新星"));
    window->qiudui->setText(QStringLiteral("星辰队"));
    window->paodong->setText(QStringLiteral("36"));
    window->Change->setText(QStringLiteral("新增角色新星"));
    dialogs.answerMessage(MsgResult::Ok);
    dialogs.answerMessage(MsgResult::Ok);
    window->baocun->click();
    QCOMPARE(dialogs.boxes().size(), 2);
    QCOMPARE(dialogs.boxes().at(1).text, QStringLiteral("保存完毕！"));
    // The member list follows the team box; the character list waits for a refresh.
    QVERIFY(window->ListQiudui->listCount() > 0);

    const QImage saved = window->grab().toImage();
    const QString path = QDir::current().absoluteFilePath(QStringLiteral("kvt_data_saved.png"));
    QVERIFY(saved.save(path));
    qInfo("screenshot: %s", qPrintable(path));
    delete window;
}

QTEST_MAIN(TestScreenshot)
#include "tst_screenshot.moc"
