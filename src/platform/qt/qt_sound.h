#pragma once
// WAV playback through Qt Multimedia.
#include <QString>

#include "platform/qt/qt_files.h"
#include "platform/sound.h"

namespace platform {

class QtLjudutgång : public Ljudutgång {
public:
    Uppspelning spela_wav(std::string_view sökväg) override;
};

// The copy spela_wav plays from (qt_files.h): a sound file over 64 MB is not
// copied (75), nor played. 0, or the error number.
int kopiera_ljud(std::string_view sökväg, Privat_kopia& kopia);

// The program played a sound from a named copy in the temporary folder
// ("ombrasko-show-XXXXXX.wav") in earlier versions, and one that ended during
// a play left it there. At the start, removes those copies of this user's in
// `mapp` that no running program holds open: only a plain file of this user's
// with one name, never what a link leads to, nor another account's file, and
// only in a folder where no other account can put another file in its place
// (this user's own, or one with the sticky bit).
void ta_bort_kvarlämnade_ljudkopior(const QString& mapp);

}  // namespace platform
