/*
 * Implements the fake serial contact over the test's port map. A port's kind decides whether it
 * can be chosen or opened and what CTS reads. Each open, each close, each RTS change on an open
 * port and each CTS read is appended to logg, and öppnade() rebuilds the order of opens from that
 * log.
 */
#include "support/fake_serial.h"

#include "platform/errors.h"

using platform::Körfel;

void FakeSerie::välj_port(int nummer) {
    // The range is checked before the open state, so an out-of-range number while a port is open
    // reports an invalid port.
    if (nummer < platform::Första_port || nummer > platform::Sista_port)
        throw Körfel(platform::Fel_ogiltig_port);
    if (öppen_) throw Körfel(platform::Fel_port_öppen);
    vald_ = nummer;
}

void FakeSerie::öppna() {
    if (öppen_) throw Körfel(platform::Fel_port_öppen_redan);
    const auto it = portar.find(vald_);
    const Port typ = it == portar.end() ? Port::Saknas : it->second;
    if (typ == Port::Saknas) throw Körfel(platform::Fel_ogiltig_port);
    if (typ == Port::Upptagen) throw Körfel(platform::Fel_port_öppen_redan);
    öppen_ = true;
    // The count restarts at each open, so a Följer_två port follows RTS for its first two changes
    // after every open, and from the third change on CTS reads the opposite of RTS.
    ändringar_ = 0;
    logg.push_back("open " + std::to_string(vald_));
}

void FakeSerie::stäng() {
    if (!öppen_) return;
    öppen_ = false;
    logg.push_back("close " + std::to_string(vald_));
}

void FakeSerie::sätt_rts(bool på) {
    rts_ = på;
    if (öppen_) {
        ++ändringar_;
        logg.push_back("rts " + std::to_string(vald_) + (på ? " 1" : " 0"));
    }
}

bool FakeSerie::cts() {
    if (!öppen_) return false;
    logg.push_back("cts " + std::to_string(vald_));
    // A port missing from the map reads as Saknas here too, since operator[] adds it with the
    // enum's first value, so the port is closed as pulled out.
    switch (portar[vald_]) {
        case Port::Saknas:
            öppen_ = false;
            logg.push_back("lost " + std::to_string(vald_));
            return false;
        case Port::Styrd: return nivå;
        case Port::Följer: return rts_;
        case Port::Hög: return true;
        case Port::Följer_två: return ändringar_ <= 2 ? rts_ : !rts_;
        default: return false;
    }
}

std::vector<int> FakeSerie::öppnade() const {
    std::vector<int> v;
    for (const std::string& rad : logg)
        if (rad.rfind("open ", 0) == 0) v.push_back(std::stoi(rad.substr(5)));
    return v;
}
