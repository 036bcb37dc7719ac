#include "profile/Codepage.h"
#include "profile/FileLock.h"
#include "profile/ProfileFile.h"
#include "tests/support/Files.h"
#include "tests/support/GbkFile.h"
#include "tests/support/LockHolder.h"
#include "tests/support/LockWaitClock.h"
#include "tests/support/OrdinaryUser.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Files::contents;
using Files::modified;
using Files::put;

constexpr auto G = &GbkFile::fixture;

std::string native(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

mode_t modeOf(const QString& path)
{
    struct stat st {};
    ::stat(native(path).c_str(), &st);
    return st.st_mode & 07777;
}

void setOldTimes(const QString& path)
{
    const struct timespec times[2] = {{1000000000, 0}, {1000000000, 0}};
    QCOMPARE(::utimensat(AT_FDCWD, native(path).c_str(), times, 0), 0);
}

// A data file with a value in [a] and some bulk in [b].
QByteArray withValue(char value)
{
    return QByteArray("[a]\r\nv=") + value + "\r\n[b]\r\nf=" + QByteArray(65536, 'x') + "\r\n";
}

QStringList entries(const QTemporaryDir& dir)
{
    return QDir(dir.path())
        .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

// A data file in a fresh folder, written before another process takes its lock.
struct LockedFile {
    explicit LockedFile(const QByteArray& text) : path(dir.filePath("KVTdata.dat"))
    {
        put(path, text);
        holder.emplace(path);
    }
    QTemporaryDir dir;
    const QString path;
    std::optional<LockHolder> holder;
};

} // namespace

class TestProfileFile : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ::umask(022); }

    void newFileIsCreatedWithTheSectionAndKey()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("KVTdata.dat");
        QVERIFY(ProfileFile::writeString(native(path), "球队", "角色1", std::string_view("小岳")));
        QCOMPARE(contents(path), G("[球队]\r\n角色1=小岳\r\n"));
        QCOMPARE(modeOf(path), mode_t(0644));
        QCOMPARE(entries(dir), QStringList({"KVTdata.dat", "KVTdata.dat.lock"}));
    }

    void deletesOnAMissingFileCreateNothing()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("KVTdata.dat");
        QVERIFY(ProfileFile::writeString(native(path), "s", "k", std::nullopt));
        QVERIFY(ProfileFile::deleteSection(native(path), "s"));
        QCOMPARE(ProfileFile::getString(native(path), "s", "k", 144).found, false);
        QCOMPARE(entries(dir), QStringList());
    }

    void callsThatChangeNothingLeaveTheFileAlone()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("KVTdata.dat");
        const QByteArray odd = G("; 头\n[a]\r\n  x = 1  \r\n\r\n[b]\ny=\"2\"");
        put(path, odd);
        setOldTimes(path);
        const struct timespec before = modified(path);
        QVERIFY(ProfileFile::writeString(native(path), "A", "X", std::string_view("1")));
        QVERIFY(ProfileFile::writeString(native(path), "b", "y", std::string_view(" \"2\" ")));
        QVERIFY(ProfileFile::writeString(native(path), "a", "missing", std::nullopt));
        QVERIFY(ProfileFile::deleteSection(native(path), "c"));
        QCOMPARE(contents(path), odd);
        QCOMPARE(modified(path).tv_sec, before.tv_sec);
        QCOMPARE(modified(path).tv_nsec, before.tv_nsec);
        // Nothing needed the lock, so not even the lock file appeared.
        QCOMPARE(entries(dir), QStringList({"KVTdata.dat"}));
    }

    void changeKeepsPermissions()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("KVTconfig.ini");
        put(path, G("[kvt]\r\nfver=1.0\r\n"));
        QCOMPARE(::chmod(native(path).c_str(), 0640), 0);
        QVERIFY(ProfileFile::writeString(native(path), "kvt", "fver", std::string_view("2.5")));
        QCOMPARE(contents(path), G("[kvt]\r\nfver=2.5\r\n"));
        QCOMPARE(modeOf(path), mode_t(0640));
    }

    // The temporary file's name taken by a folder: the write cannot be made,
    // which also shows what a full disk or a read-only folder does, as root too.
    void failedChangeLeavesTheOldFileWhole()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("KVTdata.dat");
        const QByteArray old = G("[a]\r\nx=1\r\n");
        put(path, old);
        QVERIFY(QDir(dir.path()).mkdir("KVTdata.dat.tmp"));
        const ProfileFile::Result written =
            ProfileFile::writeString(native(path), "a", "x", std::string_view("2"));
        QVERIFY(!written);
        QCOMPARE(written.failure(), ProfileFile::Failure::NotWritable);
        QVERIFY(!ProfileFile::writeString(native(path), "b", "y", std::string_view("2")));
        const ProfileFile::Result deleted = ProfileFile::deleteSection(native(path), "a");
        QVERIFY(!deleted);
        QCOMPARE(deleted.failure(), ProfileFile::Failure::NotWritable);
        QCOMPARE(contents(path), old);
        QVERIFY(ProfileFile::writeString(native(path), "a", "x", std::string_view("1")));
        QCOMPARE(ProfileFile::getString(native(path), "a", "x", 144).text, std::string("1"));
    }

    void lockThatCannotBeTakenRefusesTheChange()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("KVTdata.dat");
        const QByteArray old = G("[a]\r\nx=1\r\n");
        put(path, old);
        QVERIFY(QDir(dir.path()).mkdir("KVTdata.dat.lock"));
        const ProfileFile::Result refused =
            ProfileFile::writeString(native(path), "a", "x", std::string_view("2"));
        QVERIFY(!refused);
        QCOMPARE(refused.failure(), ProfileFile::Failure::NotWritable);
        QCOMPARE(contents(path), old);
        const ProfileFile::Result unchanged =
            ProfileFile::writeString(native(path), "a", "x", std::string_view("1"));
        QVERIFY(unchanged);
        QCOMPARE(unchanged.failure(), ProfileFile::Failure::None);
    }

    void fileMarkedReadOnlyIsNotReplaced()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("KVTdata.dat");
        const QByteArray old = G("[a]\r\nx=1\r\n");
        put(path, old);
        QCOMPARE(::chmod(native(path).c_str(), 0444), 0);
        const ProfileFile::Result written =
            ProfileFile::writeString(native(path), "a", "x", std::string_view("2"));
        QVERIFY(!written);
        QCOMPARE(written.failure(), ProfileFile::Failure::NotWritable);
        QCOMPARE(contents(path), old);
        QCOMPARE(modeOf(path), mode_t(0444));
        QCOMPARE(ProfileFile::getString(native(path), "a", "x", 144).text, std::string("1"));
    }

    // A writable file in a folder that takes no new file: the change cannot
    // make its temporary file (nor, the first time, the lock file), and the
    // failure names the folder, not the file.
    void readOnlyFolder_data()
    {
        QTest::addColumn<bool>("lockFileThere");
        QTest::newRow("lock file made before") << true;
        QTest::newRow("no lock file yet") << false;
    }

    void readOnlyFolder()
    {
        QFETCH(bool, lockFileThere);
        QTemporaryDir dir;
        QCOMPARE(::chmod(native(dir.path()).c_str(), 0755), 0);
        const QString folder = dir.filePath("program");
        QVERIFY(QDir(dir.path()).mkdir("program"));
        const QString path = folder + "/KVTdata.dat";
        const QByteArray old = G("[a]\r\nx=1\r\ny=\r\n");
        put(path, old);
        QCOMPARE(::chmod(native(path).c_str(), 0666), 0);
        QStringList files{"KVTdata.dat"};
        if (lockFileThere) {
            put(path + ".lock", QByteArray());
            QCOMPARE(::chmod(native(path + ".lock").c_str(), 0666), 0);
            files << "KVTdata.dat.lock";
        }
        QCOMPARE(::chmod(native(folder).c_str(), 0555), 0);
        auto restore = qScopeGuard([&] { ::chmod(native(folder).c_str(), 0755); });

        // Reading and writing what is there already work without touching the folder.
        QCOMPARE(ProfileFile::getString(native(path), "a", "x", 144).text, std::string("1"));
        QVERIFY(ProfileFile::writeString(native(path), "a", "x", std::string_view("1")));
        QVERIFY(ProfileFile::writeString(native(path), "a", "z", std::nullopt));
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), files);

        const OrdinaryUser user;
        if (!user.active())
            QSKIP("Running as root without leave to act as an ordinary user: permission bits stop nothing");
        const ProfileFile::Result written =
            ProfileFile::writeString(native(path), "a", "x", std::string_view("2"));
        QVERIFY(!written);
        QCOMPARE(written.failure(), ProfileFile::Failure::FolderNotWritable);
        const ProfileFile::Result deleted = ProfileFile::writeString(native(path), "a", "y", std::nullopt);
        QVERIFY(!deleted);
        QCOMPARE(deleted.failure(), ProfileFile::Failure::FolderNotWritable);
        const auto change = [](std::string_view current, bool, std::string& result) {
            return Profile::writeString(current, "a", "x", std::string_view("2"), result);
        };
        const ProfileFile::Result changed = ProfileFile::updateOnce(native(path), change);
        QVERIFY(!changed);
        QCOMPARE(changed.failure(), ProfileFile::Failure::FolderNotWritable);
        QCOMPARE(contents(path), old);
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), files);
    }

    void leftoverTemporaryFileIsReplaced()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("KVTdata.dat");
        put(path, G("[a]\r\nx=1\r\n"));
        put(path + ".tmp", "half a file from a writer that was killed");
        QVERIFY(ProfileFile::writeString(native(path), "a", "x", std::string_view("2")));
        QCOMPARE(contents(path), G("[a]\r\nx=2\r\n"));
        QCOMPARE(entries(dir), QStringList({"KVTdata.dat", "KVTdata.dat.lock"}));
    }

    void linkedFileIsChangedWhereItLives()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("real"));
        const QString real = dir.filePath("real/KVTdata.dat");
        const QString link = dir.filePath("KVTdata.dat");
        put(real, G("[a]\r\nx=1\r\n"));
        QCOMPARE(::symlink(native(real).c_str(), native(link).c_str()), 0);
        QVERIFY(ProfileFile::writeString(native(link), "a", "x", std::string_view("2")));
        QCOMPARE(contents(real), G("[a]\r\nx=2\r\n"));
        QVERIFY(QFileInfo(link).isSymLink());
    }

    void otherThingsUnderTheNameAreNotFiles()
    {
        QTemporaryDir dir;
        const QString fifo = dir.filePath("fifo.dat");
        QCOMPARE(::mkfifo(native(fifo).c_str(), 0644), 0);
        std::string bytes;
        QCOMPARE(ProfileFile::readAll(native(fifo), bytes), ProfileFile::ReadStatus::Failed);
        QVERIFY(!ProfileFile::getString(native(fifo), "a", "x", 144).found);
        QVERIFY(!ProfileFile::writeString(native(fifo), "a", "x", std::string_view("1")));

        const QString folder = dir.filePath("folder.dat");
        QVERIFY(QDir(dir.path()).mkdir("folder.dat"));
        QVERIFY(!ProfileFile::writeString(native(folder), "a", "x", std::string_view("1")));
        QVERIFY(QFileInfo(folder).isDir());

        QVERIFY(!ProfileFile::writeString("", "a", "x", std::string_view("1")));
    }

    void pathInChinese()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("砚澄 KVT"));
        const QString path = dir.filePath("砚澄 KVT/KVTdata.dat");
        QVERIFY(ProfileFile::writeString(native(path), "a", "x", std::string_view("1")));
        QCOMPARE(contents(path), G("[a]\r\nx=1\r\n"));
    }

    // Another program's change between the first look and the lock is not lost.
    void changeIsWorkedOutAgainUnderTheLock()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("KVTdata.dat");
        put(path, G("[a]\r\nx=1\r\n"));
        int calls = 0;
        const ProfileFile::Result ok =
            ProfileFile::update(native(path), [&](std::string_view current, bool, std::string& result) {
                if (++calls == 1)
                    put(path, G("[a]\r\nx=1\r\ny=2\r\n"));
                return Profile::writeString(current, "a", "z", std::string_view("3"), result);
            });
        QVERIFY(ok);
        QCOMPARE(calls, 2);
        QCOMPARE(contents(path), G("[a]\r\nx=1\r\ny=2\r\nz=3\r\n"));
    }

    // The one-pass change is worked out once, with the lock already held:
    // another program cannot take the lock meanwhile.
    void changeOnceIsWorkedOutUnderTheLock()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("KVTdata.dat");
        put(path, G("[a]\r\nx=1\r\n"));
        int calls = 0;
        bool lockedMeanwhile = true;
        const ProfileFile::Result ok =
            ProfileFile::updateOnce(native(path), [&](std::string_view current, bool, std::string& result) {
                ++calls;
                const int fd = ::open(native(path + ".lock").c_str(), O_RDWR);
                lockedMeanwhile = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0;
                if (fd >= 0)
                    ::close(fd);
                return Profile::writeString(current, "a", "z", std::string_view("3"), result);
            });
        QVERIFY(ok);
        QCOMPARE(calls, 1);
        QVERIFY(lockedMeanwhile);
        QCOMPARE(contents(path), G("[a]\r\nx=1\r\nz=3\r\n"));

        // A lock that cannot be made refuses a change, not a look.
        put(path, G("[a]\r\nx=1\r\n"));
        QVERIFY(QFile::remove(path + ".lock"));
        QVERIFY(QDir(dir.path()).mkdir("KVTdata.dat.lock"));
        const auto unchanged = [](std::string_view, bool, std::string&) { return Profile::Edit::Unchanged; };
        const auto change = [](std::string_view current, bool, std::string& result) {
            return Profile::writeString(current, "a", "x", std::string_view("2"), result);
        };
        QVERIFY(ProfileFile::updateOnce(native(path), unchanged));
        QVERIFY(!ProfileFile::updateOnce(native(path), change));
        QCOMPARE(contents(path), G("[a]\r\nx=1\r\n"));
    }

    // A writer killed at any point of a change leaves the old file or the new
    // one, never a mix; the temporary file it may leave is no harm, and its
    // death lets go of the lock. Each row stops the writer at a known point:
    // the kernel kills it half way through writing the temporary file (the
    // file size limit), or it stops itself at a step of the replacement and
    // is killed there while the test looks on.
    void killedWriterNeverLeavesATornFile_data()
    {
        QTest::addColumn<int>("stopAt");              // a ReplaceStep, or -1 for the file size limit
        QTest::addColumn<qsizetype>("temporaryLeft"); // bytes of the new file left in it, -1 for none
        QTest::addColumn<bool>("renamed");
        const qsizetype whole = withValue('1').size();
        QTest::newRow("killed half way through writing the temporary file") << -1 << whole / 2 << false;
        QTest::newRow("killed with the temporary file just made")
            << int(ProfileFile::ReplaceStep::TemporaryOpened) << qsizetype(0) << false;
        QTest::newRow("killed with the new file complete beside the old")
            << int(ProfileFile::ReplaceStep::TemporaryComplete) << whole << false;
        QTest::newRow("killed after the rename, lock still held")
            << int(ProfileFile::ReplaceStep::Renamed) << qsizetype(-1) << true;
    }

    void killedWriterNeverLeavesATornFile()
    {
        QFETCH(int, stopAt);
        QFETCH(qsizetype, temporaryLeft);
        QFETCH(bool, renamed);
        QTemporaryDir dir;
        const QString path = dir.filePath("KVTdata.dat");
        const QString temporary = QString::fromStdString(ProfileFile::temporaryPathFor(native(path)));
        const QByteArray initial = withValue('0');
        const QByteArray changed = withValue('1');
        put(path, initial);

        const bool sizeLimit = stopAt < 0;
        const pid_t parent = ::getpid();
        pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            // A test that dies takes the writer along, stopped or not.
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (::getppid() != parent)
                ::_exit(2);
            if (sizeLimit) {
                // The first write of the temporary file stops short at the
                // limit; the next one gets SIGXFSZ, whose default is death.
                const struct rlimit noCore = {0, 0};
                ::setrlimit(RLIMIT_CORE, &noCore);
                const rlim_t half = static_cast<rlim_t>(changed.size() / 2);
                const struct rlimit size = {half, half};
                ::setrlimit(RLIMIT_FSIZE, &size);
                ::signal(SIGXFSZ, SIG_DFL);
                sigset_t xfsz;
                sigemptyset(&xfsz);
                sigaddset(&xfsz, SIGXFSZ);
                ::sigprocmask(SIG_UNBLOCK, &xfsz, nullptr);
            } else {
                ProfileFile::replaceSteps() = [stopAt](ProfileFile::ReplaceStep step) {
                    if (int(step) == stopAt)
                        ::raise(SIGSTOP);
                };
            }
            // The writer dies in the middle: neither its result nor the exit
            // below is reached.
            (void)ProfileFile::writeString(native(path), "a", "v", std::string_view("1"));
            ::_exit(3);
        }
        auto reap = qScopeGuard([&] {
            if (child > 0) {
                ::kill(child, SIGKILL);
                ::waitpid(child, nullptr, 0);
            }
        });

        int status = 0;
        QCOMPARE(::waitpid(child, &status, WUNTRACED), child);
        if (!sizeLimit) {
            QVERIFY2(WIFSTOPPED(status), qPrintable(QString("writer ended with status %1").arg(status)));
            // Stopped at its step: a reader sees a whole file, and the lock is
            // held (a change made now would wait).
            QCOMPARE(contents(path), renamed ? changed : initial);
            QCOMPARE(ProfileFile::getString(native(path), "a", "v", 144).text,
                     std::string(renamed ? "1" : "0"));
            {
                const FileLock probe(FileLock::lockPathFor(native(path)), FileLock::Wait::TryOnce);
                QCOMPARE(probe.state(), FileLock::State::Busy);
            }
            QCOMPARE(::kill(child, SIGKILL), 0);
            QCOMPARE(::waitpid(child, &status, 0), child);
        }
        child = -1;
        QVERIFY2(WIFSIGNALED(status), qPrintable(QString("writer ended with status %1").arg(status)));
        QCOMPARE(WTERMSIG(status), sizeLimit ? SIGXFSZ : SIGKILL);

        // What the kill left: the data file whole, old or new.
        QCOMPARE(contents(path), renamed ? changed : initial);
        if (temporaryLeft < 0)
            QVERIFY(!QFileInfo::exists(temporary));
        else
            QCOMPARE(contents(temporary), changed.left(temporaryLeft));

        // The next change neither waits for the dead writer's lock nor minds
        // its temporary file, and nothing but the lock file stays beside.
        LockWaitClock clock;
        QVERIFY(ProfileFile::writeString(native(path), "a", "v", std::string_view("2")));
        QCOMPARE(clock.pauses(), 0);
        QCOMPARE(contents(path), withValue('2'));
        QCOMPARE(entries(dir), QStringList({"KVTdata.dat", "KVTdata.dat.lock"}));
    }

    // Several programs adding keys at once: with the lock no read-modify-write
    // overlaps another, so no key is lost.
    void concurrentWritersLoseNothing()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("KVTconfig.ini");
        constexpr int writers = 3;
        constexpr int keys = 30;
        pid_t children[writers];
        for (int w = 0; w < writers; ++w) {
            children[w] = ::fork();
            QVERIFY(children[w] >= 0);
            if (children[w] == 0) {
                // Each waits for the others however long a loaded machine
                // makes their writes: the point is what the lock keeps apart.
                FileLock::waiting().limit = std::chrono::hours(1);
                bool ok = true;
                for (int k = 0; k < keys; ++k) {
                    const std::string key = "w" + std::to_string(w) + "k" + std::to_string(k);
                    ok = ProfileFile::writeString(native(path), "wza", key, std::string_view(key)) && ok;
                }
                ::_exit(ok ? 0 : 1);
            }
        }
        for (pid_t child : children) {
            int status = 0;
            QCOMPARE(::waitpid(child, &status, 0), child);
            QVERIFY(WIFEXITED(status));
            QCOMPARE(WEXITSTATUS(status), 0);
        }
        const QByteArray file = contents(path);
        QCOMPARE(file.count("\r\n"), writers * keys + 1);
        for (int w = 0; w < writers; ++w) {
            for (int k = 0; k < keys; ++k) {
                const std::string key = "w" + std::to_string(w) + "k" + std::to_string(k);
                QCOMPARE(ProfileFile::getString(native(path), "wza", key, 144).text, key);
            }
        }
    }

    void lockIsExclusiveAcrossProcesses()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("KVTdata.dat");
        LockHolder holder(path);
        QVERIFY(holder.holding());
        // The child holds it: a second lock waits, and has it once the child is gone.
        LockWaitClock clock;
        int tries = 0;
        FileLock::waiting().betweenTries = [&] {
            if (++tries == 2)
                holder.release();
        };
        {
            const FileLock lock(FileLock::lockPathFor(native(path)));
            QVERIFY(lock.held());
            QCOMPARE(tries, 2);
        }
        // The lock file stays empty however often it is used.
        QCOMPARE(QFileInfo(path + ".lock").size(), qint64(0));
    }

    // Another program keeping the lock (a user's `flock KVTdata.dat.lock sleep
    // 25`): each change waits the limit, letting the caller handle its events
    // between the tries, and is then refused with the file as it was.
    void busyLockRefusesTheChangeAfterTheWait_data()
    {
        QTest::addColumn<QString>("call");
        QTest::newRow("write a key") << "write";
        QTest::newRow("delete a key") << "delete key";
        QTest::newRow("delete a section") << "delete section";
        QTest::newRow("change worked out under the lock") << "once";
    }

    void busyLockRefusesTheChangeAfterTheWait()
    {
        QFETCH(QString, call);
        const QByteArray old = G("[a]\r\nx=1\r\n");
        LockedFile file(old);
        QVERIFY(file.holder->holding());
        const QString& path = file.path;

        LockWaitClock clock;
        int tries = 0;
        FileLock::waiting().betweenTries = [&] { ++tries; };
        ProfileFile::Result ok;
        if (call == "write") {
            ok = ProfileFile::writeString(native(path), "a", "x", std::string_view("2"));
        } else if (call == "delete key") {
            ok = ProfileFile::writeString(native(path), "a", "x", std::nullopt);
        } else if (call == "delete section") {
            ok = ProfileFile::deleteSection(native(path), "a");
        } else {
            int runs = 0;
            ok = ProfileFile::updateOnce(
                native(path), [&](std::string_view current, bool, std::string& result) {
                    ++runs;
                    return Profile::writeString(current, "a", "x", std::string_view("2"), result);
                });
            // Worked out on the file as it is, as where no lock can be made.
            QCOMPARE(runs, 1);
        }
        QVERIFY(!ok);
        QCOMPARE(ok.failure(), ProfileFile::Failure::InUse);
        QCOMPARE(contents(path), old);
        QCOMPARE(entries(file.dir), QStringList({"KVTdata.dat", "KVTdata.dat.lock"}));

        // The whole limit and not a step more, with the caller's turn before every pause.
        const FileLock::Waiting& waiting = FileLock::waiting();
        QVERIFY(clock.waited() >= waiting.limit);
        QVERIFY(clock.waited() < waiting.limit + waiting.step);
        QVERIFY(tries > 0);
        QCOMPARE(tries, clock.pauses());
    }

    // The lock comes free within the wait: the change goes through, on the
    // file as the other program left it.
    void lockFreedWithinTheWait()
    {
        LockedFile file(G("[a]\r\nx=1\r\n"));
        QVERIFY(file.holder->holding());
        const QString& path = file.path;
        LockWaitClock clock;
        clock.onPause = [&](int pause) {
            if (pause == 3) {
                put(path, G("[a]\r\nx=1\r\n[b]\r\ny=2\r\n"));
                file.holder->release();
            }
        };
        const ProfileFile::Result written =
            ProfileFile::writeString(native(path), "a", "x", std::string_view("3"));
        QVERIFY(written);
        QCOMPARE(written.failure(), ProfileFile::Failure::None);
        QCOMPARE(clock.pauses(), 3);
        QCOMPARE(contents(path), G("[a]\r\nx=3\r\n[b]\r\ny=2\r\n"));
    }

    // A change that may as well be made later does not wait at all.
    void tidyingChangeDoesNotWait()
    {
        const QByteArray old = G("[a]\r\nx=\r\n");
        LockedFile file(old);
        QVERIFY(file.holder->holding());
        const QString& path = file.path;
        LockWaitClock clock;
        int tries = 0;
        FileLock::waiting().betweenTries = [&] { ++tries; };
        const auto removeEmptyKey = [](std::string_view current, bool, std::string& result) {
            return Profile::writeString(current, "a", "x", std::nullopt, result);
        };
        const ProfileFile::Result tidied =
            ProfileFile::update(native(path), removeEmptyKey, FileLock::Wait::TryOnce);
        QVERIFY(!tidied);
        QCOMPARE(tidied.failure(), ProfileFile::Failure::InUse);
        QCOMPARE(tries, 0);
        QCOMPARE(clock.pauses(), 0);
        QCOMPARE(contents(path), old);

        file.holder->release();
        QVERIFY(ProfileFile::update(native(path), removeEmptyKey, FileLock::Wait::TryOnce));
        QCOMPARE(contents(path), G("[a]\r\n"));
    }

    // What the caller runs between the tries may start a change of its own;
    // that one does not wait in turn (no wait inside a wait), whatever file it is on.
    void changeStartedWhileWaitingDoesNotWait()
    {
        const QByteArray old = G("[a]\r\nx=1\r\n");
        LockedFile file(old);
        QVERIFY(file.holder->holding());
        const QString& path = file.path;
        const QString other = file.dir.filePath("KVTconfig.ini");
        LockWaitClock clock;
        int depth = 0;
        int deepest = 0;
        int nestedPauses = -1;
        bool nestedOnBusy = true;
        bool nestedOnFree = false;
        FileLock::waiting().betweenTries = [&] {
            deepest = std::max(deepest, ++depth);
            if (nestedPauses < 0) {
                const int before = clock.pauses();
                nestedOnBusy = static_cast<bool>(
                    ProfileFile::writeString(native(path), "a", "x", std::string_view("2")));
                nestedOnFree = static_cast<bool>(
                    ProfileFile::writeString(native(other), "kvt", "fver", std::string_view("2.5")));
                nestedPauses = clock.pauses() - before;
            }
            --depth;
        };
        QVERIFY(!ProfileFile::writeString(native(path), "a", "x", std::string_view("3")));
        QVERIFY(!nestedOnBusy);
        QVERIFY(nestedOnFree);
        QCOMPARE(nestedPauses, 0);
        QCOMPARE(deepest, 1);
        QCOMPARE(contents(path), old);
        QCOMPARE(contents(other), G("[kvt]\r\nfver=2.5\r\n"));
    }

    // The real clock and pause, with a short limit: the wait ends by itself,
    // and not before the limit. How many tries fit in it is the machine's
    // business (a loaded one may manage a single one), so it is not counted.
    void waitOnTheRealClockEnds()
    {
        LockedFile file(G("[a]\r\nx=1\r\n"));
        QVERIFY(file.holder->holding());
        const QString& path = file.path;
        const FileLock::Waiting saved = FileLock::waiting();
        auto restore = qScopeGuard([&] { FileLock::waiting() = saved; });
        FileLock::waiting().limit = std::chrono::milliseconds(30);
        FileLock::waiting().step = std::chrono::milliseconds(5);
        const auto start = std::chrono::steady_clock::now();
        const ProfileFile::Result written =
            ProfileFile::writeString(native(path), "a", "x", std::string_view("2"));
        const auto waited = std::chrono::steady_clock::now() - start;
        QVERIFY(!written);
        QCOMPARE(written.failure(), ProfileFile::Failure::InUse);
        QVERIFY(waited >= FileLock::waiting().limit);
    }
};

QTEST_APPLESS_MAIN(TestProfileFile)
#include "tst_profilefile.moc"
