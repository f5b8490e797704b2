#include "platform/qt/qt_files.h"

#include <fcntl.h>
#include <string>

#include "platform/errors.h"
#include "platform/file_walk.h"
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
    std::string bytes;
    if (int e = läs_allt(sökväg, bytes, gräns)) return e;
    innehåll = QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
    return 0;
}

}  // namespace platform
