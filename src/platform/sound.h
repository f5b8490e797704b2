#pragma once
// Playing a sound file. The program plays short WAV files from the club's sound
// folder and waits until each has ended; the windowing layer plays them through
// the machine's audio output, a test through a fake.
#include <string_view>

namespace platform {

enum class Uppspelning {
    Spelad,       // played to its end
    Ingen_fil,    // the file is missing or is not a sound the machine can play
    Ingen_enhet,  // the machine has no audio output
};

class Ljudutgång {
public:
    virtual ~Ljudutgång() = default;
    // Plays the WAV file at the path text (Windows-1252) and returns when it has
    // ended, letting pending window events run meanwhile (through host()).
    virtual Uppspelning spela_wav(std::string_view sökväg) = 0;
};

}  // namespace platform
