#pragma once

#include <QString>
#include <QStringList>

// A comparison grid in its section of the settings file (wza): the 95 cell
// texts under the keys of ComparisonGrid::Key, in ComparisonGrid's key order.
// Qt Core and the settings-file routines only, so a file a player was handed
// can be tried against it without a window.
class ComparisonStorage {
public:
    // The 95 texts as the file holds them (a missing file, section or key
    // gives an empty text), read as every read without a default reads: at
    // most 143 bytes, blanks trimmed. One read of the file; the empty keys it
    // finds are removed in one change of it at the end. A missing file is
    // not created.
    static QStringList read(const QString& file);

    // Writes the 95 texts (empty ones too: a key with an empty value) as one
    // change of the file, so that a program ended half-way leaves the old
    // grid or the new one, never a mix. A text the file cannot hold (a
    // character its encoding lacks, a line break) is left out alone: its key
    // keeps what the file held, every other cell is stored. False when the
    // change as a whole could not be made (the file unreadable, locked or
    // unwritable); the file is then as it was.
    static bool write(const QString& file, const QStringList& texts);
};
