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
