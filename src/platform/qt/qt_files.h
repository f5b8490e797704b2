#pragma once
// Files that Qt's readers take (pictures, sounds): opened the program's one
// way (file_walk.h) and handed to Qt open, so that Qt never opens a path of the
// club's folders itself, nor waits on what stands at one.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <cstdint>
#include <string_view>

#include "platform/file_walk.h"

namespace platform {

// Opens the file at the path text for reading, into `fil`. 0, or the error
// number (files.h).
int öppna_för_qt(std::string_view sökväg, QFile& fil);

// The file's bytes, when it holds no more than `gräns` of them (75 otherwise,
// nothing read, also for a file that grows past it while it is read). 0, or
// the error number.
int läs_för_qt(std::string_view sökväg, std::uint64_t gräns, QByteArray& innehåll);

// A private copy of a file for a reader of Qt's that opens a file only by its
// name (the sound player). The copy has no name in any folder: it is made
// unnamed in the temporary folder (O_TMPFILE), or in memory where that folder
// cannot hold an unnamed file, and Qt opens it through the name the system
// gives each open file of the process (/proc/self/fd/N). So no other account
// can reach or swap it, and it goes away with its descriptor: when its holder
// goes, and at any end of the program (a signal, kill -9 and a power cut
// included), without any clean-up; nothing is ever left in the temporary
// folder.
class Privat_kopia {
public:
    // The name Qt opens the copy by; empty when there is no copy.
    QString namn() const;
    bool finns() const { return fd_.öppen(); }

private:
    friend int kopiera_för_qt(std::string_view, std::uint64_t, Privat_kopia&);
    Fd fd_;
};

// Copies the file at the path text into `kopia`, a bounded piece at a time
// (the file's bytes are never held in memory at once), when it holds no more
// than `gräns` bytes (75 otherwise, nothing copied). 0, or the error number;
// `kopia` holds no copy after a failure.
int kopiera_för_qt(std::string_view sökväg, std::uint64_t gräns, Privat_kopia& kopia);

}  // namespace platform
