#pragma once

// The lines a database file should hold after an action, written as the
// fixture's lines with the changes the action makes: a new key goes after the
// last line of its section, a new section at the end, a changed key keeps its
// place. Fixture sections are named exactly (no blanks, no case games).

#include "tests/support/GbkFile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTest>

namespace editor {

class ExpectedFile {
public:
    explicit ExpectedFile(QStringList lines) : m_lines(std::move(lines)) {}

    // Sets key=value: the key's line changes in place, or a new line goes at
    // the end of the section, or a new section goes at the end of the file.
    ExpectedFile& set(const QString& section, const QString& key, const QString& value)
    {
        const QString line = key + QLatin1Char('=') + value;
        const qsizetype header = headerOf(section);
        if (header < 0) {
            m_lines << QLatin1Char('[') + section + QLatin1Char(']') << line;
            return *this;
        }
        const qsizetype end = endOf(header);
        for (qsizetype i = header + 1; i < end; ++i) {
            if (m_lines.at(i).startsWith(key + QLatin1Char('='))) {
                m_lines[i] = line;
                return *this;
            }
        }
        m_lines.insert(end, line);
        return *this;
    }

    // Removes the key's line (the section's header stays).
    ExpectedFile& remove(const QString& section, const QString& key)
    {
        const qsizetype header = headerOf(section);
        if (header < 0) {
            QTest::qFail(qPrintable(QStringLiteral("no section ") + section), __FILE__, __LINE__);
            return *this;
        }
        const qsizetype end = endOf(header);
        for (qsizetype i = header + 1; i < end; ++i) {
            if (m_lines.at(i).startsWith(key + QLatin1Char('='))) {
                m_lines.removeAt(i);
                return *this;
            }
        }
        QTest::qFail(qPrintable(QStringLiteral("no key ") + key + QStringLiteral(" in ") + section), __FILE__,
                     __LINE__);
        return *this;
    }

    // Removes the section with all its lines.
    ExpectedFile& removeSection(const QString& section)
    {
        const qsizetype header = headerOf(section);
        if (header < 0) {
            QTest::qFail(qPrintable(QStringLiteral("no section ") + section), __FILE__, __LINE__);
            return *this;
        }
        const qsizetype end = endOf(header);
        m_lines.erase(m_lines.begin() + header, m_lines.begin() + end);
        return *this;
    }

    const QStringList& lines() const { return m_lines; }
    QByteArray bytes() const { return GbkFile::lines(m_lines); }

private:
    qsizetype headerOf(const QString& section) const
    {
        return m_lines.indexOf(QLatin1Char('[') + section + QLatin1Char(']'));
    }
    qsizetype endOf(qsizetype header) const
    {
        qsizetype i = header + 1;
        while (i < m_lines.size() && !m_lines.at(i).startsWith(QLatin1Char('[')))
            ++i;
        return i;
    }

    QStringList m_lines;
};

} // namespace editor
