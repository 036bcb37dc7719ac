#include "common/IniReadBatch.h"

#include "profile/ProfileDocument.h"
#include "profile/ProfileFile.h"

#include <QAbstractEventDispatcher>
#include <map>

namespace {

int depth = 0;
QMetaObject::Connection waitWatch;

std::map<std::string, ProfileDocument>& copies()
{
    static std::map<std::string, ProfileDocument> files;
    return files;
}

} // namespace

IniReadBatch::IniReadBatch()
{
    if (depth++ > 0)
        return;
    // A nested event loop (a modal box) waits for the user, who may change
    // the file with the other program meanwhile.
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance())
        waitWatch =
            QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, [] { copies().clear(); });
}

IniReadBatch::~IniReadBatch()
{
    if (--depth > 0)
        return;
    QObject::disconnect(waitWatch);
    copies().clear();
}

const ProfileDocument* IniReadBatch::copyOf(const std::string& path)
{
    if (depth == 0)
        return nullptr;
    std::map<std::string, ProfileDocument>& files = copies();
    auto it = files.find(path);
    if (it == files.end()) {
        // A file that is missing or cannot be read reads as empty, as each
        // read outside a batch does.
        std::string bytes;
        if (ProfileFile::readAll(path, bytes) != ProfileFile::ReadStatus::Ok)
            bytes.clear();
        it = files.emplace(path, ProfileDocument(std::move(bytes))).first;
    }
    return &it->second;
}

void IniReadBatch::forget(const std::string& path)
{
    copies().erase(path);
}
