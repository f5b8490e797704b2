#pragma once
// Files that Qt's readers take (pictures, sounds): opened the program's one
// way (file_walk.h) and handed to Qt open, so that Qt never opens a path of the
// club's folders itself, nor waits on what stands at one.
#include <QByteArray>
#include <QFile>
#include <cstdint>
#include <string_view>

namespace platform {

// Opens the file at the path text for reading, into `fil`. 0, or the error
// number (files.h).
int öppna_för_qt(std::string_view sökväg, QFile& fil);

// The file's bytes, when it holds no more than `gräns` of them (75 otherwise,
// nothing read). 0, or the error number.
int läs_för_qt(std::string_view sökväg, std::uint64_t gräns, QByteArray& innehåll);

}  // namespace platform
