// Counts every exception thrown, by standing in front of the C++ runtime's
// throw: the program's own symbol is found before the runtime library's, and
// passes each throw on to it.
#include "support/throw_count.h"

#include <dlfcn.h>

#include <atomic>
#include <cstdlib>
#include <typeinfo>

namespace {
std::atomic<long long> kast{0};
using Kastfunktion = void (*)(void*, std::type_info*, void (*)(void*));
}  // namespace

long long antal_kast() { return kast.load(); }

extern "C" [[noreturn]] void __cxa_throw(void* undantag, std::type_info* typ, void (*förstör)(void*)) {
    static const auto nästa = reinterpret_cast<Kastfunktion>(dlsym(RTLD_NEXT, "__cxa_throw"));
    ++kast;
    if (!nästa) std::abort();
    nästa(undantag, typ, förstör);
    std::abort();
}
