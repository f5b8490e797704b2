#pragma once
// WAV playback through Qt Multimedia.
#include "platform/sound.h"

namespace platform {

class QtLjudutgång : public Ljudutgång {
public:
    Uppspelning spela_wav(std::string_view sökväg) override;
};

}  // namespace platform
