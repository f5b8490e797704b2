#pragma once
// The serial remote contact as plain code: ten samples a second of the CTS line
// of the remote's port turn into presses of the operator buttons. Every change
// of level presses the pause button (8) on the tick that sees it; a level that
// lasted at most nine samples, followed by nine samples of the next level,
// presses the clock/result switch (10). The window's tick (Timer5_Timer) reads
// the line and presses what sample() returns.
#include <cstdint>
#include <string>

#include "data/records.h"

namespace fjärr {

// The buttons the contact presses.
constexpr int16 Pausknapp = 8;
constexpr int16 Växlingsknapp = 10;

// The contact's memory; nothing else writes it.
struct Kontaktläge {
    // The level of the last sample: 0 high (CTS asserted), -1 low. It starts
    // high, so a first sample that reads low is a change.
    int16 Fjärrläge = 0;
    // Countdowns set to 10 by a change to their own level and stepped down on
    // each sample of that level only; one left above 0 records a level that
    // lasted at most nine samples. Always within 0..10.
    int16 Fjärr_högtid = 0;
    int16 Fjärr_lågtid = 0;
    // The port was found closed (never opened, or lost while running) and that
    // was said; cleared when the port is seen open again.
    bool port_saknas_sagt = false;
};

// One sample of the line (`hög`: CTS asserted). Returns the button to press now,
// Pausknapp or Växlingsknapp, or 0 for none; one sample never presses both.
int16 sampel(Kontaktläge& k, bool hög);

// What the tick does when it finds the port closed or open: `säg` is the text to
// say (empty: nothing to say this tick). A closed port is said once, when the
// program has come so far that a port should be open; a port seen open again
// after that is said once too.
struct Portbesked {
    enum class Slag { Inget, Saknas, Tillbaka } slag = Slag::Inget;
    std::string text;
};
Portbesked portbesked(Kontaktläge& k, bool öppen, bool port_väntas, int port);

}  // namespace fjärr
