#include "platform/qt/qt_sound.h"

#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <chrono>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "platform/files.h"
#include "platform/host.h"

namespace platform {
namespace {

// The largest sound file played: a sound of the club's is a few seconds long,
// and a WAV file of CD quality takes about 10 MB a minute.
constexpr std::uint64_t Största_ljudfil = 64u << 20;

}  // namespace

int kopiera_ljud(std::string_view sökväg, Privat_kopia& kopia) {
    return kopiera_för_qt(sökväg, Största_ljudfil, kopia);
}

Uppspelning QtLjudutgång::spela_wav(std::string_view sökväg) {
    if (!finns_fil(sökväg)) return Uppspelning::Ingen_fil;
    if (QMediaDevices::audioOutputs().isEmpty()) return Uppspelning::Ingen_enhet;
    // Qt's player opens a sound by its name only. The sound is copied the
    // program's own way (files.h: through judged links only, a plain file
    // only, without waiting) into a private copy without a name in any folder
    // (qt_files.h), which Qt's player opens; the copy goes away with `kopia`,
    // and with the program however it ends.
    Privat_kopia kopia;
    if (kopiera_ljud(sökväg, kopia) != 0) return Uppspelning::Ingen_fil;
    QSoundEffect ljud;
    ljud.setSource(QUrl::fromLocalFile(kopia.namn()));
    // Loading and playing run on Qt's side; the caller waits with events running.
    // A sound that never loads, starts or ends (a broken file, a device that went
    // away) holds the caller no longer than these bounds.
    using namespace std::chrono;
    auto vänta = [](auto&& klar, seconds längst) {
        const auto gräns = steady_clock::now() + längst;
        while (!klar() && steady_clock::now() < gräns) {
            host().kör_händelser();
            host().vänta_ms(10);
        }
    };
    vänta([&] { return ljud.status() == QSoundEffect::Ready || ljud.status() == QSoundEffect::Error; },
          seconds(5));
    if (ljud.status() != QSoundEffect::Ready) return Uppspelning::Ingen_fil;
    ljud.play();
    vänta([&] { return ljud.isPlaying(); }, seconds(2));
    vänta([&] { return !ljud.isPlaying(); }, seconds(120));
    return Uppspelning::Spelad;
}

namespace {

// "ombrasko-show-XXXXXX.wav", the X six letters or digits.
bool kopians_namn(const char* namn) {
    constexpr std::string_view början = "ombrasko-show-", slut = ".wav";
    const std::string_view n(namn);
    if (n.size() != början.size() + 6 + slut.size() || !n.starts_with(början) || !n.ends_with(slut)) return false;
    for (char c : n.substr(början.size(), 6))
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
    return true;
}

struct Kopia {
    std::string namn;
    dev_t dev;
    ino_t ino;
    bool hålls = false;
};

// Marks the copies that a running process holds open, as far as this process
// may see the descriptors of others (those of this user's processes at least:
// a program that plays a copy holds it open). False when that cannot be told.
bool markera_hållna(std::vector<Kopia>& kopior) {
    if (::access("/proc/self/fd", X_OK) != 0) return false;  // no process file system
    DIR* proc = ::opendir("/proc");
    if (!proc) return false;
    while (const dirent* p = ::readdir(proc)) {
        if (p->d_name[0] < '1' || p->d_name[0] > '9') continue;
        const std::string fdmapp = std::string("/proc/") + p->d_name + "/fd";
        DIR* fds = ::opendir(fdmapp.c_str());
        if (!fds) continue;  // gone meanwhile, or another account's
        while (const dirent* d = ::readdir(fds)) {
            struct stat st {};
            if (d->d_name[0] == '.' || ::fstatat(::dirfd(fds), d->d_name, &st, 0) != 0) continue;
            for (Kopia& k : kopior)
                if (k.dev == st.st_dev && k.ino == st.st_ino) k.hålls = true;
        }
        ::closedir(fds);
    }
    ::closedir(proc);
    return true;
}

}  // namespace

void ta_bort_kvarlämnade_ljudkopior(const QString& mapp) {
    const QByteArray väg = QFile::encodeName(mapp);
    const int m = ::open(väg.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m < 0) return;
    DIR* dir = ::fdopendir(m);
    if (!dir) {
        ::close(m);
        return;
    }
    struct stat ms {};
    const uid_t jag = ::geteuid();
    // Where another account may write without the sticky bit, it could put
    // its own file at a name between the look and the removal.
    const bool säker = ::fstat(m, &ms) == 0 &&
                       ((ms.st_mode & S_ISVTX) || (ms.st_uid == jag && (ms.st_mode & (S_IWGRP | S_IWOTH)) == 0));
    std::vector<Kopia> kopior;
    while (säker) {
        const dirent* d = ::readdir(dir);
        if (!d) break;
        struct stat st {};
        if (!kopians_namn(d->d_name) || ::fstatat(m, d->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (S_ISREG(st.st_mode) && st.st_uid == jag && st.st_nlink == 1)
            kopior.push_back({d->d_name, st.st_dev, st.st_ino});
    }
    if (!kopior.empty() && markera_hållna(kopior)) {
        for (const Kopia& k : kopior) {
            // The name still stands for the file judged: in this folder only
            // this user (or root) can take it from a file of this user's.
            struct stat st {};
            if (!k.hålls && ::fstatat(m, k.namn.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && st.st_ino == k.ino &&
                st.st_dev == k.dev && st.st_uid == jag)
                ::unlinkat(m, k.namn.c_str(), 0);
        }
    }
    ::closedir(dir);  // closes m
}

}  // namespace platform
