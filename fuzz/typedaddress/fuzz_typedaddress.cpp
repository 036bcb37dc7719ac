// The rule for an address the player types into the browser's "访问网址..."
// box (OpenableTypedAddress, common/WebAddress.h), on arbitrary text: what
// is typed or pasted there may be anything, and the box starts with the
// address of the page on show. What must hold:
// - what the rule lets through is a valid http or https address with a host:
//   never a local file, a script or another program's scheme;
// - the text the browser shows and stores of an address it opens
//   (WebAddressText: the box offers it again) and that address encoded open
//   again as the same address;
// - an address a file may hold (OpenableWebAddress) opens typed as the same
//   address; the two rules differ only where no scheme is named and the host
//   is a single word, which typed names a site and in a file is a note.

#include "common/WebAddress.h"
#include "fuzz/support/FuzzAddresses.h"
#include "fuzz/support/FuzzCheck.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>

namespace {

using fuzz::check;
using fuzz::page;
using fuzz::webAddress;

QString typed(FuzzedDataProvider& in)
{
    static const char* const Starts[] = {
        "",          "http://",      "https://",        "HTTP://",  "localhost:8080",
        "127.0.0.1", "[::1]:8080/",  "localhost",       "file:///", "javascript:",
        "ftp://",    "http://[::1",  "http://user@",    "//",       "mailto:",
        "data:",     "view-source:", "about:",          "  ",       "www.",
        "论坛",      "xn--",         "http://论坛.cn/", "a:b@c",    "0x7f.1"};
    QString text =
        QString::fromUtf8(Starts[in.ConsumeIntegralInRange<std::size_t>(0, std::size(Starts) - 1)]);
    return text + QString::fromUtf8(in.ConsumeRemainingBytesAsString());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    const QString text = typed(in);

    const QUrl opened = OpenableTypedAddress(text);
    if (!opened.isEmpty()) {
        check(webAddress(opened), "a typed address opens only web addresses");
        check(page(OpenableTypedAddress(WebAddressText(opened))) == page(opened),
              "the address shown opens as the same address");
        check(page(OpenableTypedAddress(opened.toString(QUrl::FullyEncoded))) == page(opened),
              "the address encoded opens as the same address");
    }

    const QUrl fromFile = OpenableWebAddress(text);
    if (!fromFile.isEmpty())
        check(page(opened) == page(fromFile), "an address a file may hold opens typed as the same address");
    else if (!opened.isEmpty())
        check(!text.contains(QLatin1String("://")) && !opened.host().contains(u'.') &&
                  !opened.host().contains(u':'),
              "typed opens more than a file only for a single-word host");
    return 0;
}
