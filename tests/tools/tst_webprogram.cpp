/*
 * Checks WebProgram::EngineRefusesToStart against a table that expects a refusal only as root with
 * neither the sandbox variable nor the --no-sandbox flag set.
 */
#include "app/tools/WebProgram.h"

#include <QTest>

// The web engine ends the whole program when it starts as root with its
// sandbox on; the program must never let it.
class tst_BrowserLibrary : public QObject {
    Q_OBJECT
private slots:
    void refusal_data();
    void refusal();
};

void tst_BrowserLibrary::refusal_data()
{
    QTest::addColumn<bool>("root");
    QTest::addColumn<bool>("sandboxVariable");
    QTest::addColumn<QByteArray>("flags");
    QTest::addColumn<bool>("refused");

    QTest::newRow("user") << false << false << QByteArray() << false;
    QTest::newRow("root") << true << false << QByteArray() << true;
    QTest::newRow("root, sandbox variable set") << true << true << QByteArray() << false;
    QTest::newRow("root, --no-sandbox flag") << true << false << QByteArray("--foo --no-sandbox") << false;
    // --no-sandboxes is not the --no-sandbox flag: only the whole flag counts.
    QTest::newRow("root, other flags") << true << false << QByteArray("--no-sandboxes") << true;
}

void tst_BrowserLibrary::refusal()
{
    QFETCH(bool, root);
    QFETCH(bool, sandboxVariable);
    QFETCH(QByteArray, flags);
    QFETCH(bool, refused);
    QCOMPARE(WebProgram::EngineRefusesToStart(root, sandboxVariable, flags), refused);
}

QTEST_APPLESS_MAIN(tst_BrowserLibrary)
#include "tst_browserlibrary.moc"
