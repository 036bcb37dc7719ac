#pragma once

#include "kit/KitExport.h"

#include <string>

class ProfileDocument;

// Lets the reads of one handler share one read of each file.
//
// Every ReadIni reads the whole file, so that it sees what the other program
// has stored; a handler that reads a list of 61 names or a record of 19 keys
// would read a large database that many times. While an IniReadBatch lives,
// the first ReadIni of a file reads it once and the reads after it are
// answered from that copy, with the results the file itself gives. What the
// other program stores meanwhile is seen by the next handler: between two
// handlers the file is read again, as before.
//
// Whatever writes a file ends its copy, and the next read reads the file
// again: WriteIni, DeleteIniSection, DeleteIniKey, an IniBatch, and the
// write-back of a ReadIni (its default, or the removal of an empty key),
// which goes to the file as it does outside a batch. The copies are also
// dropped whenever the program waits for events (a message box, an input
// box): what changes while the user looks is read afresh.
//
// Batches nest: an inner one joins the outer. Inside an IniBatch the reads
// of its file go to the IniBatch's copy, as before.
class KVT_KIT_EXPORT IniReadBatch {
public:
    IniReadBatch();
    ~IniReadBatch();
    IniReadBatch(const IniReadBatch&) = delete;
    IniReadBatch& operator=(const IniReadBatch&) = delete;

    // For the routines of common/Ini.h: the copy of path to read from (read
    // now when there is none yet), or nullptr when no batch lives.
    static const ProfileDocument* copyOf(const std::string& path);
    // path was written or may have been: its copy is out of date.
    static void forget(const std::string& path);
};
