#include "live/remote_contact.h"

namespace fjärr {
namespace {

// A countdown that runs while the line holds its own level; `andra` is the
// countdown of the other level, left as the last level of that kind ended.
int16 räkna(int16& egen, int16 andra) {
    if (egen == 0) return 0;
    --egen;
    if (egen == 9) return Pausknapp;
    if (andra > 0 && egen == 1) return Växlingsknapp;
    return 0;
}

}  // namespace

int16 sampel(Kontaktläge& k, bool hög) {
    if (hög) {
        if (k.Fjärrläge == -1) {
            k.Fjärrläge = 0;
            k.Fjärr_högtid = 10;
        }
        return räkna(k.Fjärr_högtid, k.Fjärr_lågtid);
    }
    if (k.Fjärrläge == 0) {
        k.Fjärrläge = -1;
        k.Fjärr_lågtid = 10;
    }
    return räkna(k.Fjärr_lågtid, k.Fjärr_högtid);
}

Portbesked portbesked(Kontaktläge& k, bool öppen, bool port_väntas, int port) {
    const std::string namn = "COM" + std::to_string(port);
    if (öppen) {
        if (!k.port_saknas_sagt) return {};
        k.port_saknas_sagt = false;
        return {Portbesked::Slag::Tillbaka, "Remote contact port " + namn + " open again"};
    }
    if (k.port_saknas_sagt || !port_väntas) return {};
    k.port_saknas_sagt = true;
    return {Portbesked::Slag::Saknas,
            "Operation valid only when the port is open (" + namn + "): the remote contact is not read"};
}

}  // namespace fjärr
