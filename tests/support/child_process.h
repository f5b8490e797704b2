#pragma once
// Steps run in a child process: as another account of the machine, or where a
// step might hang (a pipe, a lease) or run out of memory, so that the test
// process is never held and can judge what the step did.
#include <filesystem>
#include <functional>
#include <vector>

#include <sys/resource.h>
#include <sys/types.h>

// Runs `steg` in a child process and gives its exit code: -1 when it did not
// end by itself, 121 when it ended by an exception (such as running out of the
// memory it may take). The child has a generous bound of 3000 looks 10 ms
// apart: one still running then (held by a pipe or a lease) is killed, and the
// test fails.
int i_barnprocess(const std::function<int()>& steg);

// Runs `steg` in a child process as another account (120 when the child could
// not become it), with the bound of i_barnprocess.
int som_konto(uid_t uid, gid_t gid, const std::vector<gid_t>& grupper, const std::function<int()>& steg);

// The first folder from `mapp` up that another account may not pass through;
// empty when each one lets it (a private TMPDIR does not).
std::filesystem::path stängd_för_andra(const std::filesystem::path& mapp);

// The process's resident memory at its highest so far, in kilobytes.
long högsta_minne();

// The process's address space now, in bytes: a child that caps its address
// space caps it this much above what it holds.
rlim_t adressrymd();

// For a child that may run out of memory: no core file, and an address space
// of `utöver` bytes more than it holds now (no cap under the address
// sanitizer). False when the cap could not be set.
bool begränsa_minnet(rlim_t utöver);

// Whether the tests run under the address sanitizer, whose shadow memory
// takes address space no cap can leave room for.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool Adresskontroll = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool Adresskontroll = true;
#else
constexpr bool Adresskontroll = false;
#endif
#else
constexpr bool Adresskontroll = false;
#endif

// Another process that does one round of `varv` after another, from its
// start until it is stopped with its holder (or the test process ends), as
// another account that keeps changing what stands at a name. `förbered` runs
// first in it (to become another account, say). igång() tells whether it came
// so far that `förbered` and its first round went through.
class Ändrare {
public:
    Ändrare(const std::function<bool()>& förbered, const std::function<bool()>& varv);
    ~Ändrare();
    Ändrare(const Ändrare&) = delete;
    Ändrare& operator=(const Ändrare&) = delete;
    bool igång() const { return igång_; }

private:
    pid_t pid_ = -1;
    bool igång_ = false;
};
