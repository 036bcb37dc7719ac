/*
 * Tests ProfileFile's reading and writing of sectioned key=value files in temporary folders.
 * Expected file bodies are built with GbkFile::fixture and compared byte for byte. A change goes
 * through a lock file named after the data file plus ".lock" and a temporary file named after it
 * plus ".tmp"; many tests check which of these names exist afterwards. The tests cover creating
 * files, calls that change nothing, keeping mode and symlinks, and refusals when the lock, the
 * temporary file, the file's mode or the folder stand in the way. Forked children check that a
 * killed writer never leaves a torn file, that concurrent writers lose no key and that FileLock
 * excludes another process.
 */
#include "platform/Codepage.h"
#include "platform/FileLock.h"
#include "platform/ProfileFile.h"
#include "tests/support/Files.h"
#include "tests/support/GbkFile.h"

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Files::contents;
using Files::modified;
using Files::put;

// Every expected file body goes through G, so comparisons are made on raw bytes rather than on
// decoded text.
constexpr auto G = &GbkFile::fixture;

std::string native(const QString& path)
{
    // encodeName gives the path's bytes in the encoding Qt uses for file names, which is what
    // ProfileFile and the POSIX calls take; the Chinese folder in pathInChinese depends on this.
    return QFile::encodeName(path).toStdString();
}

mode_t modeOf(const QString& path)
{
    // The result of stat is not checked: on failure st stays zeroed and modeOf returns 0.
    struct stat st {};
    ::stat(native(path).c_str(), &st);
    // The 07777 mask keeps the permission, setuid, setgid and sticky bits and drops the file-type
    // bits.
    return st.st_mode & 07777;
}

void setOldTimes(const QString& path)
{
    // Both access and modification times go to one fixed second far in the past, so any rewrite
    // would move the modification time visibly.
    const struct timespec times[2] = {{1000000000, 0}, {1000000000, 0}};
    QCOMPARE(::utimensat(AT_FDCWD, native(path).c_str(), times, 0), 0);
}

QStringList entries(const QTemporaryDir& dir)
{
    // Hidden and System entries are included, so a leftover ".tmp" or ".lock" of any kind shows
    // up; the list is sorted by name so it can be compared directly.
    return QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                                      QDir::Name);
}

}  // namespace

class tst_ProfileFile : public QObject {
    Q_OBJECT

private slots:
    // A fixed umask keeps the mode of new files independent of the shell running the tests; 0644
    // is expected below.
    void initTestCase() { ::umask(022); }

    void newFileIsCreatedWithTheSectionAndKey()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("KVTdata.dat");
        QVERIFY(ProfileFile::writeString(native(path), "球队", "角色1", std::string_view("小岳")));
        QCOMPARE(contents(path), G("[球队]\r\n角色1=小岳\r\n"));
        QCOMPARE(modeOf(path), mode_t(0644));
        // The lock file is made on the first real change and stays next to the data file
        // afterwards.
        QCOMPARE(entries(dir), QStringList({"KVTdata.dat", "KVTdata.dat.lock"}));
    }

    void deletesOnAMissingFileCreateNothing()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("KVTdata.dat");
        // Deleting a key or a section of a missing file succeeds, yet creates neither the data
        // file nor the lock file.
        QVERIFY(ProfileFile::writeString(native(path), "s", "k", std::nullopt));
        QVERIFY(ProfileFile::deleteSection(native(path), "s"));
        QCOMPARE(ProfileFile::getString(native(path), "s", "k", 144).found, false);
        QCOMPARE(entries(dir), QStringList());
    }

    void callsThatChangeNothingLeaveTheFileAlone()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("KVTdata.dat");
        // Holds a comment line, LF-only line ends, blanks around the key and the value, an empty
        // line, quotes and no final line end; none of these may be rewritten by the calls below.
        const QByteArray odd = G("; 头\n[a]\r\n  x = 1  \r\n\r\n[b]\ny=\"2\"");
        put(path, odd);
        setOldTimes(path);
        const struct timespec before = modified(path);
        // These succeed without writing: section and key match regardless of case ("A"/"X" against
        // "[a]" and "x"), and " \"2\" " compares equal to the stored y="2".
        QVERIFY(ProfileFile::writeString(native(path), "A", "X", std::string_view("1")));
        QVERIFY(ProfileFile::writeString(native(path), "b", "y", std::string_view(" \"2\" ")));
        // Deleting a missing key or a missing section is also no change.
        QVERIFY(ProfileFile::writeString(native(path), "a", "missing", std::nullopt));
        QVERIFY(ProfileFile::deleteSection(native(path), "c"));
        QCOMPARE(contents(path), odd);
        // Seconds and nanoseconds must both be untouched, so even a rewrite with identical bytes
        // would fail.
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
        // The file is rewritten, but its 0640 mode is carried over rather than falling back to the
        // 0644 a new file gets.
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
        // A folder at the temporary file's name makes every real change fail: editing a key,
        // adding a section and deleting a section all return false.
        QVERIFY(QDir(dir.path()).mkdir("KVTdata.dat.tmp"));
        QVERIFY(!ProfileFile::writeString(native(path), "a", "x", std::string_view("2")));
        QVERIFY(!ProfileFile::writeString(native(path), "b", "y", std::string_view("2")));
        QVERIFY(!ProfileFile::deleteSection(native(path), "a"));
        QCOMPARE(contents(path), old);
        // Writing the value already there succeeds even with the folder still present, because an
        // unchanged call needs no temporary file.
        QVERIFY(ProfileFile::writeString(native(path), "a", "x", std::string_view("1")));
        QCOMPARE(ProfileFile::getString(native(path), "a", "x", 144).text, std::string("1"));
    }

    void lockThatCannotBeTakenRefusesTheChange()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("KVTdata.dat");
        const QByteArray old = G("[a]\r\nx=1\r\n");
        put(path, old);
        // A folder at the lock's name means the lock cannot be taken, so the change is refused;
        // the unchanged write below still succeeds because it needs no lock.
        QVERIFY(QDir(dir.path()).mkdir("KVTdata.dat.lock"));
        QVERIFY(!ProfileFile::writeString(native(path), "a", "x", std::string_view("2")));
        QCOMPARE(contents(path), old);
        QVERIFY(ProfileFile::writeString(native(path), "a", "x", std::string_view("1")));
    }

    void fileMarkedReadOnlyIsNotReplaced()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("KVTdata.dat");
        const QByteArray old = G("[a]\r\nx=1\r\n");
        put(path, old);
        // Replacing the file through a new one needs write permission only on the folder, so this
        // refusal comes from ProfileFile itself respecting the file's mode.
        QCOMPARE(::chmod(native(path).c_str(), 0444), 0);
        QVERIFY(!ProfileFile::writeString(native(path), "a", "x", std::string_view("2")));
        QCOMPARE(contents(path), old);
        QCOMPARE(modeOf(path), mode_t(0444));
        QCOMPARE(ProfileFile::getString(native(path), "a", "x", 144).text, std::string("1"));
    }

    void readOnlyFolder()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath("program");
        QVERIFY(QDir(dir.path()).mkdir("program"));
        const QString path = folder + "/KVTdata.dat";
        const QByteArray old = G("[a]\r\nx=1\r\ny=\r\n");
        put(path, old);
        QCOMPARE(::chmod(native(folder).c_str(), 0555), 0);
        // Restores the folder's write bit on every exit, including a failed check or QSKIP, so
        // QTemporaryDir can remove it.
        auto restore = qScopeGuard([&] { ::chmod(native(folder).c_str(), 0755); });

        // Reading and writing what is there already work without touching the folder.
        QCOMPARE(ProfileFile::getString(native(path), "a", "x", 144).text, std::string("1"));
        QVERIFY(ProfileFile::writeString(native(path), "a", "x", std::string_view("1")));
        QVERIFY(ProfileFile::writeString(native(path), "a", "z", std::nullopt));
        // Neither the lock file nor a temporary file was made, which is why these unchanged calls
        // work in a folder that cannot be written.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList({"KVTdata.dat"}));

        // Root ignores permission bits, so the real changes below would succeed.
        if (::geteuid() == 0)
            QSKIP("Permission bits do not stop root; failedChangeLeavesTheOldFileWhole shows the failing write");
        QVERIFY(!ProfileFile::writeString(native(path), "a", "x", std::string_view("2")));
        QVERIFY(!ProfileFile::writeString(native(path), "a", "y", std::nullopt));
        QCOMPARE(contents(path), old);
    }

    void leftoverTemporaryFileIsReplaced()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("KVTdata.dat");
        put(path, G("[a]\r\nx=1\r\n"));
        // Leftover temporary file with unrelated bytes; it must be overwritten rather than block
        // the write or leak into the result.
        put(path + ".tmp", "half a file from a writer that was killed");
        QVERIFY(ProfileFile::writeString(native(path), "a", "x", std::string_view("2")));
        QCOMPARE(contents(path), G("[a]\r\nx=2\r\n"));
        // Afterwards only the data file and its lock remain.
        QCOMPARE(entries(dir), QStringList({"KVTdata.dat", "KVTdata.dat.lock"}));
    }

    void linkedFileIsChangedWhereItLives()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("real"));
        const QString real = dir.filePath("real/KVTdata.dat");
        const QString link = dir.filePath("KVTdata.dat");
        put(real, G("[a]\r\nx=1\r\n"));
        // The write goes through a symbolic link to a file in another folder.
        QCOMPARE(::symlink(native(real).c_str(), native(link).c_str()), 0);
        QVERIFY(ProfileFile::writeString(native(link), "a", "x", std::string_view("2")));
        QCOMPARE(contents(real), G("[a]\r\nx=2\r\n"));
        // The change lands in the target file, and the name is still a link, not a regular file
        // put in its place.
        QVERIFY(QFileInfo(link).isSymLink());
    }

    void otherThingsUnderTheNameAreNotFiles()
    {
        QTemporaryDir dir;
        const QString fifo = dir.filePath("fifo.dat");
        QCOMPARE(::mkfifo(native(fifo).c_str(), 0644), 0);
        std::string bytes;
        // A fifo is not read as a file: readAll returns Failed, and the test finishing shows it
        // does not wait for a writer on the pipe.
        QCOMPARE(ProfileFile::readAll(native(fifo), bytes), ProfileFile::ReadStatus::Failed);
        QVERIFY(!ProfileFile::getString(native(fifo), "a", "x", 144).found);
        QVERIFY(!ProfileFile::writeString(native(fifo), "a", "x", std::string_view("1")));

        const QString folder = dir.filePath("folder.dat");
        QVERIFY(QDir(dir.path()).mkdir("folder.dat"));
        // A folder under the data file's name is refused and left as a folder.
        QVERIFY(!ProfileFile::writeString(native(folder), "a", "x", std::string_view("1")));
        QVERIFY(QFileInfo(folder).isDir());

        // An empty path is refused.
        QVERIFY(!ProfileFile::writeString("", "a", "x", std::string_view("1")));
    }

    void pathInChinese()
    {
        QTemporaryDir dir;
        // The folder name has Chinese characters and a blank, so the path reaches ProfileFile only
        // through native().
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
        // On its first call the callback rewrites the file behind update's back. update works the
        // change out again on the new contents, which is why calls ends at 2 and y=2 survives next
        // to z=3.
        const bool ok = ProfileFile::update(native(path), [&](std::string_view current, bool, std::string& result) {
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
        // With updateOnce the callback runs once, while the lock is held. A fresh open of the lock
        // file is a separate open file description, so a non-blocking flock on it fails even in
        // the same process; that is what lockedMeanwhile records.
        const bool ok = ProfileFile::updateOnce(native(path), [&](std::string_view current, bool, std::string& result) {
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
        // A folder in place of the lock file: updateOnce still succeeds when the callback reports
        // Unchanged, and fails for a real change, leaving the file as it was.
        QVERIFY(QDir(dir.path()).mkdir("KVTdata.dat.lock"));
        const auto unchanged = [](std::string_view, bool, std::string&) { return Profile::Edit::Unchanged; };
        const auto change = [](std::string_view current, bool, std::string& result) {
            return Profile::writeString(current, "a", "x", std::string_view("2"), result);
        };
        QVERIFY(ProfileFile::updateOnce(native(path), unchanged));
        QVERIFY(!ProfileFile::updateOnce(native(path), change));
        QCOMPARE(contents(path), G("[a]\r\nx=1\r\n"));
    }

    // A writer killed at any moment leaves the old file or the new one.
    void killedWriterNeverLeavesATornFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("KVTdata.dat");
        // Big enough that a write takes a while, so kills land inside it.
        const std::string filler(300000, 'x');
        const QByteArray initial = G("[a]\r\nv=0\r\n[b]\r\nf=") + QByteArray::fromStdString(filler) + "\r\n";
        const QByteArray states[2] = {G("[a]\r\nv=1\r\n[b]\r\nf=") + QByteArray::fromStdString(filler) + "\r\n",
                                      G("[a]\r\nv=2\r\n[b]\r\nf=") + QByteArray::fromStdString(filler) + "\r\n"};
        put(path, initial);

        QElapsedTimer clock;
        clock.start();
        int rounds = 0;
        int changed = 0;
        int midWrite = 0;
        // Stops at 150 rounds or after 10 s, whichever comes first.
        while (rounds < 150 && clock.elapsed() < 10000) {
            ++rounds;
            // The child says when its first write is done, so every kill lands
            // while it is writing on, however slow a loaded machine makes it.
            int ready[2];
            QCOMPARE(::pipe(ready), 0);
            const pid_t child = ::fork();
            QVERIFY(child >= 0);
            if (child == 0) {
                ::close(ready[0]);
                // The child never returns to the test code: after signalling, it writes 1 and 2
                // alternately until it is killed.
                ProfileFile::writeString(native(path), "a", "v", std::string_view("1"));
                const char one = 1;
                [[maybe_unused]] const auto sent = ::write(ready[1], &one, 1);
                for (int i = 2;; ++i)
                    ProfileFile::writeString(native(path), "a", "v", std::string_view(i % 2 ? "1" : "2"));
            }
            ::close(ready[1]);
            char signal = 0;
            pollfd wait{ready[0], POLLIN, 0};
            // Waits at most 30 s for the child's byte; a child that never signals fails the test
            // instead of hanging it.
            QVERIFY(::poll(&wait, 1, 30000) == 1 && ::read(ready[0], &signal, 1) == 1);
            ::close(ready[0]);
            // Odd rounds kill after a random delay of up to 20 ms, so kills land at many points in
            // the write cycle.
            if (rounds % 2) {
                ::usleep(static_cast<useconds_t>(QRandomGenerator::global()->bounded(0, 20000)));
            } else {
                // Every other round waits for the temporary file, so some kills
                // surely land inside a write even where the write is a small
                // part of the writer's time.
                QElapsedTimer spin;
                spin.start();
                // Busy-waits, for at most 2 s, until the temporary file exists.
                while (!QFileInfo::exists(path + ".tmp") && spin.elapsed() < 2000)
                    ;
            }
            ::kill(child, SIGKILL);
            int status = 0;
            QCOMPARE(::waitpid(child, &status, 0), child);
            const QByteArray now = contents(path);
            // Only the three whole contents are allowed; any mix or cut-off is a torn file.
            QVERIFY2(now == initial || now == states[0] || now == states[1],
                     qPrintable(QString("torn file after round %1: %2 bytes").arg(rounds).arg(now.size())));
            changed += now != initial;
            // A ".tmp" still present means the kill came after the temporary file was made and
            // before it replaced the data file.
            midWrite += QFileInfo::exists(path + ".tmp");
        }
        qInfo("%d rounds, %d with a change made, %d killed in the middle of a write", rounds, changed, midWrite);
        // Both counts must be non-zero, so a run that never changed the file or never hit a write
        // fails rather than passing.
        QVERIFY(changed > 0);
        QVERIFY(midWrite > 0);
        // Whatever was left behind, the next write goes through.
        QVERIFY(ProfileFile::writeString(native(path), "a", "v", std::string_view("3")));
        QCOMPARE(ProfileFile::getString(native(path), "a", "v", 144).text, std::string("3"));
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
                bool ok = true;
                for (int k = 0; k < keys; ++k) {
                    const std::string key = "w" + std::to_string(w) + "k" + std::to_string(k);
                    // "&& ok" comes last so every write is still made after an earlier failure.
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
        // Each writer adds 30 keys: 3*30 = 90 key lines plus the "[wza]" header gives 91 line
        // ends, so no line was lost or added.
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
        const std::string lockPath = native(dir.filePath("KVTdata.dat.lock"));
        int ready[2];
        QCOMPARE(::pipe(ready), 0);
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            // The child takes the lock, reports whether it has it, then pauses holding it until it
            // is killed.
            const FileLock lock(lockPath);
            const char c = lock.held() ? '1' : '0';
            [[maybe_unused]] const ssize_t n = ::write(ready[1], &c, 1);
            ::pause();
            ::_exit(0);
        }
        char c = 0;
        QCOMPARE(::read(ready[0], &c, 1), ssize_t(1));
        QCOMPARE(c, '1');
        // The child holds it: a second lock must wait until the child is gone.
        QElapsedTimer clock;
        clock.start();
        // A second child kills the holder after 300 ms, which is the only thing that can release
        // the lock the parent is waiting for.
        const pid_t killer = ::fork();
        if (killer == 0) {
            ::usleep(300000);
            ::kill(child, SIGKILL);
            ::_exit(0);
        }
        {
            const FileLock lock(lockPath);
            QVERIFY(lock.held());
            // Checked against 250 ms rather than 300 ms to allow for timer slack; a shorter wait
            // would mean the lock was not exclusive.
            QVERIFY(clock.elapsed() >= 250);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        ::waitpid(killer, &status, 0);
        ::close(ready[0]);
        ::close(ready[1]);
        // The lock file stays empty however often it is used.
        QCOMPARE(QFileInfo(dir.filePath("KVTdata.dat.lock")).size(), qint64(0));
    }
};

QTEST_APPLESS_MAIN(tst_ProfileFile)
#include "tst_ProfileFile.moc"
