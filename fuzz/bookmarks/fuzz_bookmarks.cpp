// The built-in browser's settings (section wzi of KVTconfig.ini: the ten
// bookmarks "name1"/"url1" to "name10"/"url10", the network bookmarks page
// "iurl" and the last page "lurl", the keys the browser window, its bookmark
// editor and Main's browser link read) in a file of arbitrary bytes. What
// must hold: every read gives what the file holds within the reader's
// limits; what the browser would open of an address read is a web address
// only (never a local file or a script); the editor's apply of what it
// loaded reads back the same at the next load, and touches no other section.

#include "common/SettingsFormat.h"
#include "common/WebAddress.h"
#include "fuzz/support/SectionRoundTrip.h"

#include <cstdint>

using fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    fuzz::Probes probes(in, 3);
    const QString path = fuzz::scratchFile(SettingsFormat::FileName);
    fuzz::putFile(path, in.ConsumeRemainingBytesAsString());
    const IniPathScope scope(path);

    const QString& section = SettingsFormat::BrowserSection;
    QStringList keys;
    for (int n = 1; n <= SettingsFormat::BookmarkCount; ++n)
        keys << SettingsFormat::bookmarkNameKey(n) << SettingsFormat::bookmarkAddressKey(n);
    const QStringList addresses = fuzz::checkedLoad(
        path, section, {SettingsFormat::NetworkBookmarksKey, SettingsFormat::LastAddressKey});
    const QStringList loaded = fuzz::checkedLoad(path, section, keys);

    for (const QString& text : addresses + loaded) {
        const QUrl url = OpenableWebAddress(text);
        check(url.isEmpty() || url.scheme() == QLatin1String("http") ||
                  url.scheme() == QLatin1String("https"),
              "the browser opens web addresses only");
    }

    fuzz::checkUnloadAndLoad(path, section, keys, loaded, probes,
                             [](int, const QString& text) { return text; });
    return 0;
}
