/*
 * Runs test steps in forked children so that the test process itself never hangs or runs out of
 * memory. i_barnprocess forks, polls and reaps the child, and som_konto wraps it with an account
 * switch. begränsa_minnet caps a child's address space at the size adressrymd reports plus a
 * margin. Ändrare keeps a forked child looping until its destructor kills and reaps it.
 */
#include "support/child_process.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>

#include <grp.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

int i_barnprocess(const std::function<int()>& steg) {
    const pid_t barn = ::fork();
    if (barn == 0) {
        // 121 remains the exit code when steg throws; _exit ends the child without running the
        // exit handlers it inherited from the test process.
        int svar = 121;
        try {
            svar = steg();
        } catch (...) {
        }
        ::_exit(svar);
    }
    if (barn < 0) return -1;
    int st = 0;
    // 3000 looks 10 ms apart come to about 30 seconds; a child ended by a signal rather than by
    // exit gives -1.
    for (int varv = 0; varv < 3000; ++varv) {
        const pid_t r = ::waitpid(barn, &st, WNOHANG);
        if (r == barn) return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
        if (r < 0 && errno != EINTR) return -1;
        ::usleep(10000);
    }
    ::kill(barn, SIGKILL);
    ::waitpid(barn, &st, 0);
    ADD_FAILURE() << "the step did not end and was stopped";
    return -1;
}

int som_konto(uid_t uid, gid_t gid, const std::vector<gid_t>& grupper, const std::function<int()>& steg) {
    return i_barnprocess([&] {
        ::umask(022);
        // setuid comes last, since after root is given up the groups and gid could no longer be
        // changed.
        if (::setgroups(grupper.size(), grupper.data()) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0)
            return 120;
        return steg();
    });
}

std::filesystem::path stängd_för_andra(const std::filesystem::path& mapp) {
    // The loop stops below the root path, so the root itself is never checked.
    for (std::filesystem::path p = mapp; p != p.root_path(); p = p.parent_path()) {
        struct stat st {};
        EXPECT_EQ(::stat(p.c_str(), &st), 0) << p;
        if ((st.st_mode & S_IXOTH) == 0) return p;
    }
    return {};
}

long högsta_minne() {
    struct rusage r {};
    // On Linux ru_maxrss is given in kilobytes.
    return ::getrusage(RUSAGE_SELF, &r) == 0 ? r.ru_maxrss : -1;
}

rlim_t adressrymd() {
    std::ifstream statm("/proc/self/statm");
    unsigned long sidor = 0;
    statm >> sidor;
    // The first field of statm is the total program size in pages, so pages times page size gives
    // bytes.
    return static_cast<rlim_t>(sidor) * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE));
}

bool begränsa_minnet(rlim_t utöver) {
    const struct rlimit ingen_kärna = {0, 0};
    ::setrlimit(RLIMIT_CORE, &ingen_kärna);
    if (Adresskontroll) return true;
    const rlim_t gräns = adressrymd() + utöver;
    const struct rlimit rymd = {gräns, gräns};
    return ::setrlimit(RLIMIT_AS, &rymd) == 0;
}

Ändrare::Ändrare(const std::function<bool()>& förbered, const std::function<bool()>& varv) {
    int redo[2];
    if (::pipe(redo) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        ::close(redo[0]);
        // The parent gets 'j' only when förbered and a first round both succeed; PR_SET_PDEATHSIG
        // kills this child if the test process dies.
        const char svar = förbered() && varv() ? 'j' : 'n';
        const ssize_t skrivet = ::write(redo[1], &svar, 1);
        (void)skrivet;
        ::close(redo[1]);
        if (svar != 'j') ::_exit(1);
        for (;;) varv();
    }
    ::close(redo[1]);
    char svar = 0;
    // read blocks until the byte arrives; a child that exits before writing gives end of file, so
    // igång_ stays false.
    igång_ = pid_ > 0 && ::read(redo[0], &svar, 1) == 1 && svar == 'j';
    ::close(redo[0]);
}

Ändrare::~Ändrare() {
    // pid_ stays -1 when pipe or fork failed, leaving nothing to kill.
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    int st = 0;
    ::waitpid(pid_, &st, 0);
}
