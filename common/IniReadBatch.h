#pragma once

#include "kit/KitExport.h"

#include "common/IniFile.h"

// Lets the reads of one handler share one read of a file.
//
// Every read of an IniFile reads the whole file, so that it sees what the
// other program has stored; a handler that reads a list of 61 names or a
// record of 19 keys would read a large database that many times. An
// IniReadBatch is the file as seen in one such session: while it lives, the
// first read through it (or through a value copied from it) reads the file
// once, and the reads after it are answered from that copy, with the results
// the file itself gives. What the other program stores meanwhile is seen by
// the next handler: between two handlers the file is read again, as before.
//
// Whatever writes the file through the session ends its copy, and the next
// read reads the file again: a write or delete, a batch, and the write-back
// of a read (its default, or the removal of an empty key), which goes to the
// file as it does outside a session. The copy is also dropped whenever the
// program waits for events (a message box, an input box): what changes while
// the user looks is read afresh.
//
// Sessions nest: one taken from a file inside a session joins it. Taken from
// the file inside a batch it reads the batch's copy, as the batch does.
class KVT_KIT_EXPORT IniReadBatch : public IniFile {
public:
    explicit IniReadBatch(const IniFile& file);
    // A session taken from a running one joins it.
    IniReadBatch(const IniReadBatch& outer) : IniReadBatch(static_cast<const IniFile&>(outer)) {}
    ~IniReadBatch();
    IniReadBatch& operator=(const IniReadBatch&) = delete;

private:
    // Whether this session opened the copy (and so ends it), or joined one.
    bool m_owns = false;
};
