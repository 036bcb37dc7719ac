// The two rules for addresses that come from files a player may be handed
// (common/WebAddress.h for KVT2012's browser, dbtool/LinkAddress.h for the
// links KVTdata hands to the desktop), on arbitrary text. What must hold:
// - an address either rule lets through is a valid http or https address
//   with a host: never a local file, a script or another program's scheme;
// - the browser opens what it lets through again, as the same address, from
//   the text it shows and stores of it (WebAddressText; the last page is
//   stored so);
// - a link KVTdata would open, KVT2012's browser opens too, as the same address.

#include "common/WebAddress.h"
#include "dbtool/LinkAddress.h"
#include "fuzz/support/FuzzAddresses.h"
#include "fuzz/support/FuzzCheck.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

using fuzz::check;
using fuzz::page;
using fuzz::webAddress;

QString address(FuzzedDataProvider& in)
{
    static const char* const Starts[] = {"",         "http://",     "https://",       "HTTP://",
                                         "file:///", "javascript:", "www.",           " http://a.cn",
                                         "ftp://",   "http://[::1", "http://user@",   "//",
                                         "mailto:",  "data:",       "http://论坛.cn/"};
    QString text =
        QString::fromUtf8(Starts[in.ConsumeIntegralInRange<std::size_t>(0, std::size(Starts) - 1)]);
    return text + QString::fromUtf8(in.ConsumeRemainingBytesAsString());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    const QString text = address(in);

    const QUrl opened = OpenableWebAddress(text);
    if (!opened.isEmpty()) {
        check(webAddress(opened), "the browser opens only web addresses");
        check(page(OpenableWebAddress(WebAddressText(opened))) == page(opened),
              "the address shown opens as the same address");
        check(page(OpenableWebAddress(opened.toString(QUrl::FullyEncoded))) == page(opened),
              "the address encoded opens as the same address");
    }

    const QUrl link = LinkAddress::webAddress(text);
    if (!link.isEmpty()) {
        check(webAddress(link), "KVTdata opens only web addresses");
        check(page(OpenableWebAddress(text)) == page(link),
              "a link KVTdata opens, the browser opens as the same address");
    }
    return 0;
}
