#include <QCoreApplication>

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fontconfig/fontconfig.h>
#include <memory>

// KVTwebProcess: the program of the web engine's own processes (the pages'
// renderers and their zygote) that KVTweb starts in place of the engine's
// stock one (app/tools/browser/main.cpp). It is that program plus one step:
// the zygote, from which every page's renderer is forked, reads the font
// configuration before it enters its sandbox. A sandboxed renderer can open
// no file; the engine's error page ("this site can't be reached") asks for
// the system's fonts there and, finding no configuration, prints
// "Fontconfig error: Cannot load default config file" on the player's
// terminal, once per page. Forked from a zygote that has read it, the
// renderer finds the configuration in its memory.
//
// The engine's processes run through the engine library's own entry point,
// which its stock program calls in the same way; the library exports it,
// and the functions that give a sandboxed process the local time (a
// sandboxed process cannot read the time zone file either), which the
// program must offer in place of the C library's, as the stock one does.

namespace QtWebEngineCore {
int processMain(int argc, const char** argv);
}

namespace sandbox {
struct tm* localtime_override(const time_t* timep);
struct tm* localtime_r_override(const time_t* timep, struct tm* result);
} // namespace sandbox

__attribute__((visibility("default"))) struct tm* localtimeProxy(const time_t* timep) __asm__("localtime");
struct tm* localtimeProxy(const time_t* timep)
{
    return sandbox::localtime_override(timep);
}

__attribute__((visibility("default"))) struct tm* localtimeRProxy(const time_t* timep,
                                                                  struct tm* result) __asm__("localtime_r");
struct tm* localtimeRProxy(const time_t* timep, struct tm* result)
{
    return sandbox::localtime_r_override(timep, result);
}

int main(int argc, const char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--type=zygote") == 0) {
            FcInit();
            break;
        }
    }
    // The engine rewrites its arguments to set the process's title, and Qt's
    // application object reads them as it finds them: it gets copies.
    auto copies = std::make_unique<char*[]>(static_cast<std::size_t>(argc) + 1);
    for (int i = 0; i < argc; ++i)
        copies[i] = ::strdup(argv[i]);
    int code = 0;
    {
        int count = argc;
        QCoreApplication application(count, copies.get());
        code = QtWebEngineCore::processMain(argc, argv);
    }
    for (int i = 0; i < argc; ++i)
        std::free(copies[i]);
    return code;
}
