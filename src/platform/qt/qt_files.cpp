#include "platform/qt/qt_files.h"

#include <QDir>
#include <algorithm>
#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

#include "platform/errors.h"
#include "platform/files.h"

namespace platform {

int öppna_för_qt(std::string_view sökväg, QFile& fil) {
    Öppen_fil f;
    if (int e = öppna_fil(sökväg, {O_RDONLY}, f)) return e;
    if (!fil.open(f.fd.get(), QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) return Fel_åtkomst;
    f.fd.släpp();  // the QFile closes it
    return 0;
}

int läs_för_qt(std::string_view sökväg, std::uint64_t gräns, QByteArray& innehåll) {
    innehåll.clear();
    Öppen_fil f;
    if (int e = öppna_fil(sökväg, {O_RDONLY}, f)) return e;
    const std::uint64_t storlek = f.plats.st.st_size > 0 ? static_cast<std::uint64_t>(f.plats.st.st_size) : 0;
    if (storlek > gräns) return Fel_åtkomst;
    // The bytes go straight into the array, one more asked for than the file
    // had, so that a file that grew is seen; it is read no further than the bound.
    innehåll.resize(static_cast<qsizetype>(storlek) + 1);
    std::uint64_t läst = 0;
    for (;;) {
        if (läst == static_cast<std::uint64_t>(innehåll.size())) {
            if (läst > gräns) break;
            innehåll.resize(static_cast<qsizetype>(std::min<std::uint64_t>(läst + (64 << 10), gräns + 1)));
        }
        const ssize_t n = ::read(f.fd.get(), innehåll.data() + läst, static_cast<std::size_t>(innehåll.size()) - läst);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            innehåll.clear();
            return Fel_enhet;
        }
        if (n == 0) break;
        läst += static_cast<std::uint64_t>(n);
    }
    if (läst > gräns) {
        innehåll.clear();
        return Fel_åtkomst;
    }
    innehåll.resize(static_cast<qsizetype>(läst));
    return 0;
}

namespace {

// An unnamed file of this user's, for reading and writing: in the temporary
// folder, or in memory where that folder cannot hold one (a file system
// without unnamed files, a folder that is not there).
Fd namnlös_fil() {
    const QByteArray mapp = QFile::encodeName(QDir::tempPath());
    // O_EXCL: the file can never be given a name afterwards.
    Fd fd(::open(mapp.constData(), O_TMPFILE | O_RDWR | O_EXCL | O_CLOEXEC, 0600));
    if (fd.öppen()) return fd;
    fd = Fd(::memfd_create("ombrasko-show-copy", MFD_CLOEXEC));
    if (fd.öppen() && ::fchmod(fd.get(), 0600) != 0) return Fd();
    return fd;
}

// Writes all `n` bytes; false on a failure (the disk full, an error).
bool skriv_allt(int fd, const char* bytes, std::size_t n) {
    while (n > 0) {
        const ssize_t w = ::write(fd, bytes, n);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) return false;
        bytes += w;
        n -= static_cast<std::size_t>(w);
    }
    return true;
}

}  // namespace

QString Privat_kopia::namn() const {
    return fd_.öppen() ? QStringLiteral("/proc/self/fd/%1").arg(fd_.get()) : QString();
}

int kopiera_för_qt(std::string_view sökväg, std::uint64_t gräns, Privat_kopia& kopia) {
    kopia.fd_ = Fd();
    Öppen_fil f;
    if (int e = öppna_fil(sökväg, {O_RDONLY}, f)) return e;
    if (static_cast<std::uint64_t>(f.plats.st.st_size) > gräns) return Fel_åtkomst;
    Fd ut = namnlös_fil();
    if (!ut.öppen()) return Fel_enhet;
    // A file that grows while it is copied is still copied no further than
    // the bound.
    char bit[64 << 10];
    std::uint64_t kopierat = 0;
    for (;;) {
        const ssize_t n = ::read(f.fd.get(), bit, sizeof bit);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return Fel_enhet;
        if (n == 0) break;
        kopierat += static_cast<std::uint64_t>(n);
        if (kopierat > gräns) return Fel_åtkomst;
        if (!skriv_allt(ut.get(), bit, static_cast<std::size_t>(n))) return Fel_enhet;
    }
    kopia.fd_ = std::move(ut);
    return 0;
}

}  // namespace platform
