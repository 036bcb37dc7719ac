#pragma once

#include "profile/ProfileFile.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

// Watches, while it lives, the replacements of a data file that this process
// makes: how many there are, and what the file's name holds at every step of
// each (ProfileFile::ReplaceStep). A writer stopped at a step and killed
// there leaves the name as it stood at that step (the file layer's own tests
// kill one at each), so an action whose every step shows the old file or the
// new one leaves one of the two wherever it is killed.
//
//     ReplacementWatch watch(path);
//     window->close();
//     QCOMPARE(watch.replacements(), 1UL);
//     QCOMPARE(watch.seen(), ReplacementWatch::oneReplacement(before, after));
class ReplacementWatch {
public:
    explicit ReplacementWatch(const QString& path) : m_path(path), m_before(ProfileFile::replaceCount())
    {
        ProfileFile::replaceSteps() = [this](ProfileFile::ReplaceStep) { m_seen << contents(); };
    }
    ~ReplacementWatch() { ProfileFile::replaceSteps() = nullptr; }
    ReplacementWatch(const ReplacementWatch&) = delete;
    ReplacementWatch& operator=(const ReplacementWatch&) = delete;

    // Replacements begun since the watch was made, of any file.
    unsigned long replacements() const { return ProfileFile::replaceCount() - m_before; }

    // What the file's name held at each step reached, in order (an empty
    // array where there was no file).
    const QList<QByteArray>& seen() const { return m_seen; }

    // What seen() gives for a single replacement of before by after: the old
    // file while the temporary one is made and filled, the new one after the rename.
    static QList<QByteArray> oneReplacement(const QByteArray& before, const QByteArray& after)
    {
        return {before, before, after};
    }

private:
    QByteArray contents() const
    {
        QFile file(m_path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QString m_path;
    unsigned long m_before;
    QList<QByteArray> m_seen;
};
