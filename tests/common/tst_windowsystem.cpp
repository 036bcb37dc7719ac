/*
 * Checks PreferX11UnderWayland, which may set QT_QPA_PLATFORM from the other three session
 * variables. Each row sets or unsets all four variables, calls it, and compares the resulting
 * QT_QPA_PLATFORM. The rows expect xcb only when the session counts as Wayland and DISPLAY is set,
 * and a platform the user already chose is kept. initTestCase saves the real environment and
 * cleanupTestCase restores it.
 */
#include "common/WindowSystem.h"

#include <QTest>

#include <optional>

namespace {

// The index order is shared with the columns of platform_data and with values in platform, so
// QT_QPA_PLATFORM must stay at index 0.
const char* const Variables[] = {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "DISPLAY"};

} // namespace

// Which Qt platform the programs ask for, from the session's variables.
class TestWindowSystem : public QObject {
    Q_OBJECT
private slots:
    // nullopt records a variable that was unset, so cleanup can unset it again instead of leaving
    // it set to empty.
    void initTestCase()
    {
        for (const char* name : Variables)
            m_saved << (qEnvironmentVariableIsSet(name) ? std::optional<QByteArray>(qgetenv(name))
                                                        : std::nullopt);
    }
    void cleanupTestCase()
    {
        for (int i = 0; i < m_saved.size(); ++i) {
            if (m_saved[i])
                qputenv(Variables[i], *m_saved[i]);
            else
                qunsetenv(Variables[i]);
        }
    }

    void platform_data()
    {
        QTest::addColumn<QByteArray>("chosen");
        QTest::addColumn<QByteArray>("waylandDisplay");
        QTest::addColumn<QByteArray>("sessionType");
        QTest::addColumn<QByteArray>("display");
        QTest::addColumn<QByteArray>("expected");
        // An empty expected value means QT_QPA_PLATFORM stays unset, since qgetenv then returns an
        // empty array.
        QTest::newRow("X11 session: Qt chooses")
            << QByteArray() << QByteArray() << QByteArray("x11") << QByteArray(":0") << QByteArray();
        QTest::newRow("Wayland with XWayland: X11")
            << QByteArray() << QByteArray("wayland-0") << QByteArray("wayland") << QByteArray(":0")
            << QByteArray("xcb");
        // XDG_SESSION_TYPE alone, without WAYLAND_DISPLAY, is enough to count as Wayland here.
        QTest::newRow("Wayland session type only")
            << QByteArray() << QByteArray() << QByteArray("wayland") << QByteArray(":1") << QByteArray("xcb");
        QTest::newRow("Wayland without XWayland: Qt chooses")
            << QByteArray() << QByteArray("wayland-0") << QByteArray("wayland") << QByteArray()
            << QByteArray();
        QTest::newRow("user's choice kept")
            << QByteArray("wayland") << QByteArray("wayland-0") << QByteArray("wayland") << QByteArray(":0")
            << QByteArray("wayland");
    }

    void platform()
    {
        QFETCH(QByteArray, chosen);
        QFETCH(QByteArray, waylandDisplay);
        QFETCH(QByteArray, sessionType);
        QFETCH(QByteArray, display);
        QFETCH(QByteArray, expected);
        const QByteArray values[] = {chosen, waylandDisplay, sessionType, display};
        for (int i = 0; i < 4; ++i) {
            // An empty value unsets the variable, so each row starts from exactly its own four
            // values and inherits nothing from the row before.
            if (values[i].isEmpty())
                qunsetenv(Variables[i]);
            else
                qputenv(Variables[i], values[i]);
        }
        PreferX11UnderWayland();
        QCOMPARE(qgetenv("QT_QPA_PLATFORM"), expected);
    }

private:
    QList<std::optional<QByteArray>> m_saved;
};

QTEST_APPLESS_MAIN(TestWindowSystem)
#include "tst_windowsystem.moc"
