#pragma once

#include "platform/Environment.h"
#include "tests/support/ProgramFolder.h"

#include <QList>
#include <QRandomGenerator>

// Stands in for the outside world while it lives (installs itself on
// construction, restores the real environment on destruction):
// - the program folder is a fresh temporary ProgramFolder (folder());
// - today() is the injected date (setToday);
// - random() is a generator with a fixed seed, so draws repeat run after run;
// - program starts and address openings are recorded, never performed, and
//   answer what the test set (true unless told otherwise).
//
//     FakeEnvironment env(QDate(2012, 5, 20));
//     env.folder().writeGbk("KVTdata.dat", {...});
//     ... the window starts KVTdata ...
//     QCOMPARE(env.startedPrograms().size(), 1);
//     QCOMPARE(env.startedPrograms()[0].path, env.folder().filePath("KVTdata"));
class FakeEnvironment final : public Environment {
public:
    struct ProgramStart {
        QString path;
        QStringList arguments;
    };

    explicit FakeEnvironment(QDate today = QDate(2012, 1, 1), quint32 seed = 1);
    ~FakeEnvironment() override;
    FakeEnvironment(const FakeEnvironment&) = delete;
    FakeEnvironment& operator=(const FakeEnvironment&) = delete;

    ProgramFolder& folder() { return m_folder; }

    void setToday(QDate date) { m_today = date; }
    void reseed(quint32 seed) { m_random.seed(seed); }
    void setStartProgramResult(bool started) { m_startResult = started; }
    void setOpenUrlResult(bool opened) { m_openResult = opened; }

    const QList<ProgramStart>& startedPrograms() const { return m_started; }
    const QList<QUrl>& openedUrls() const { return m_opened; }

    QString programFolder() const override { return m_folder.path(); }
    QDate today() const override { return m_today; }
    QRandomGenerator& random() override { return m_random; }
    bool startProgram(const QString& absolutePath, const QStringList& arguments) override;
    bool openUrl(const QUrl& url) override;

private:
    ProgramFolder m_folder;
    QDate m_today;
    QRandomGenerator m_random;
    bool m_startResult = true;
    bool m_openResult = true;
    QList<ProgramStart> m_started;
    QList<QUrl> m_opened;
};
