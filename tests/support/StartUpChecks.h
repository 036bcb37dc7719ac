#pragma once

// What both programs' start-up routines set up for every window, checked the
// same way for each: Qt's own texts in Chinese, and a lock wait that keeps
// the windows handling their events.

#include "common/Ini.h"
#include "tests/support/LockHolder.h"
#include "tests/support/LockWaitClock.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace StartUpChecks {

// The buttons of every kind of message box the programs show.
inline void addMessageBoxButtonRows()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("text");
    QTest::newRow("OK") << int(QMessageBox::Ok) << QStringLiteral("确定");
    QTest::newRow("Cancel") << int(QMessageBox::Cancel) << QStringLiteral("取消");
    QTest::newRow("Yes") << int(QMessageBox::Yes) << QStringLiteral("是(&Y)");
    QTest::newRow("No") << int(QMessageBox::No) << QStringLiteral("否(&N)");
    QTest::newRow("Abort") << int(QMessageBox::Abort) << QStringLiteral("中止");
    QTest::newRow("Retry") << int(QMessageBox::Retry) << QStringLiteral("重试");
    QTest::newRow("Ignore") << int(QMessageBox::Ignore) << QStringLiteral("忽略");
}

inline void checkMessageBoxButton()
{
    QFETCH(int, button);
    QFETCH(QString, text);
    QMessageBox box;
    QPushButton* added = box.addButton(QMessageBox::StandardButton(button));
    QVERIFY(added);
    QCOMPARE(added->text(), text);
}

inline void checkInputBoxButtons()
{
    QInputDialog box;
    // Its buttons are made when it first shows.
    box.show();
    const QDialogButtonBox* buttons = box.findChild<QDialogButtonBox*>();
    QVERIFY(buttons);
    QCOMPARE(buttons->button(QDialogButtonBox::Ok)->text(), QStringLiteral("确定"));
    QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("取消"));
}

// A change waiting for another program's lock handles the queued events.
inline void checkLockWaitHandlesEvents()
{
    QTemporaryDir dir;
    const IniFile settings(dir.filePath(QStringLiteral("KVTconfig.ini")));
    LockHolder holder(settings.path());
    QVERIFY(holder.holding());
    LockWaitClock clock;
    int handled = 0;
    clock.onPause = [&handled](int) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [&handled] { ++handled; }, Qt::QueuedConnection);
    };
    const IniResult written =
        WriteIni(settings, QStringLiteral("kvt"), QStringLiteral("fver"), QStringLiteral("2.5"));
    QVERIFY(!written);
    QCOMPARE(written.failure(), IniFailure::InUse);
    QVERIFY(clock.pauses() > 1);
    QVERIFY(handled >= clock.pauses() - 1);
    // What the last pause queued runs once the program is back in its loop.
    QCoreApplication::processEvents();
}

} // namespace StartUpChecks
