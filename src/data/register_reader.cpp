#include "data/register_reader.h"

#include <array>

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "platform/paths.h"
#include "platform/text.h"

using platform::Körfel;

namespace {

// The slot of each of the register's columns 1..34; column 35 and the rest of
// the line go to slots 36 and 37.
constexpr std::array<int, 35> kSlotAvKolumn = {
    0,                            // (no column 0)
    1,  2,  3,  4,  5,            // columns 1-5
    23, 24,                       // columns 6, 7
    6,  7,  8,  9,  10,           // columns 8-12
    11,                           // column 13: Hcp
    12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22,  // columns 14-24
    25, 26, 27, 28, 29, 30, 31,   // columns 25-31
    33, 34, 35,                   // columns 32-34
};
constexpr int kHcpKolumn = 13;

bool är_mode(const Data& d, std::string_view m) { return d.Mode == m; }

// The whole file, or none with the failure reported once.
bool läs_fil(Data& d, std::string_view procedur, const std::string& sökväg, std::string& innehåll) {
    if (int e = platform::läs_allt(sökväg, innehåll)) {
        d.rapportera(procedur, e, platform::felbeskrivning(e));
        return false;
    }
    return true;
}

}  // namespace

std::vector<std::string> dela_rader(std::string_view innehåll) {
    std::vector<std::string> rader;
    std::size_t start = 0;
    const std::size_t n = innehåll.size();
    const char* const p = innehåll.data();
    while (start < n) {
        // A plain byte loop: the set search of find_first_of costs a call per byte.
        std::size_t slut = start;
        while (slut < n && p[slut] != '\r' && p[slut] != '\n') ++slut;
        rader.emplace_back(innehåll.substr(start, slut - start));
        if (slut == n) break;
        start = slut + 1;
        if (p[slut] == '\r' && start < n && p[start] == '\n') ++start;
    }
    return rader;
}

bool Tolka_medlemsrad(std::string_view rad, Medlemspost& post) {
    bool hel = true;
    for (int kolumn = 1; kolumn <= 34; ++kolumn) {
        const std::size_t tab = rad.find('\t');
        if (tab == std::string_view::npos) {
            hel = false;  // a missing column leaves its slot empty
        } else {
            post.Fält[kSlotAvKolumn[kolumn]].assign(rad.substr(0, tab));
            rad.remove_prefix(tab + 1);
        }
        if (kolumn == kHcpKolumn && post.Hcp().empty()) post.Hcp() = "52";
    }
    const std::size_t tab = rad.find('\t');
    if (tab != std::string_view::npos) {
        post.Fält[36].assign(rad.substr(0, tab));
        post.Fält[37].assign(rad.substr(tab + 1));
    } else {
        post.Fält[36].assign(rad);
        post.Fält[37] = "Nej";
    }
    return hel;
}

int Tolka_medlemsregister(const std::vector<std::string>& rader, Tabell<Medlemspost>& tabell,
                          int& korta_rader) {
    korta_rader = 0;
    tabell.skapa(static_cast<int>(rader.size()) + 10);
    int n = 0;
    for (const std::string& rad : rader) {
        if (är_registerslut(rad)) break;
        if (!Tolka_medlemsrad(rad, tabell[n])) ++korta_rader;
        ++n;
    }
    return n;
}

bool är_programmets_fil(std::string_view namn) {
    while (!namn.empty() && (namn.back() == '.' || namn.back() == ' ')) namn.remove_suffix(1);
    static constexpr std::string_view egna[] = {
        "Ombrasko_Show_inst.txt", "Ombrasko_Show_Counter.txt", "Ombrasko_Show.txt", "Tvl_Show.obt",
        "guidefil.txt",           "bridgeenter.txt",           "ombrasko_inst.txt", "ombrasko_tvl.txt",
        "obpartner.txt",          "klubb_bild.jpg",            "logg"};
    for (std::string_view e : egna)
        if (platform::iequals(namn, e)) return true;
    return false;
}

std::string Registerfil(const Data& d) {
    const auto& t = d.tävlingsfil;
    if (är_mode(d, "0")) return t.Tvl_Mapp + "\\" + t.Registernamn;
    if (är_mode(d, "1")) return t.Register_Sökväg + "\\" + t.Registernamn;
    return "\\\\" + d.Mapp_Dator + "\\ombrasko\\show\\" + t.Registernamn;
}

std::string Registerkopia(const Data& d) { return d.Show_Mapp + "\\" + d.tävlingsfil.Registernamn; }

std::string Partnerfil(const Data& d) {
    if (är_mode(d, "0")) return d.tävlingsfil.Tvl_Mapp + "\\obpartner.txt";
    if (är_mode(d, "1")) return "\\\\" + d.Mapp_Dator + "\\ombrasko_tvl\\obpartner.txt";
    return "\\\\" + d.Mapp_Dator + "\\ombrasko\\show\\obpartner.txt";
}

std::string Partnerkopia(const Data& d) { return d.Show_Mapp + "\\obpartner.txt"; }

void Läs_medlemsregister(Data& d, std::string_view procedur) {
    const bool master = !är_mode(d, "2");
    // The name comes from the scoring program's settings and is joined into the
    // show folder too: only a bare file name that is none of the program's own.
    if (!platform::är_rent_filnamn(d.tävlingsfil.Registernamn) ||
        är_programmets_fil(d.tävlingsfil.Registernamn)) {
        d.rapportera(procedur, platform::Fel_filnummer,
                     platform::felbeskrivning(platform::Fel_filnummer));
    } else {
        const std::string sökväg = Registerfil(d);
        std::string innehåll;
        if (!platform::finns_fil(sökväg)) {
            d.Logga("Start-up:*** No Open file " + sökväg + " for Input found *** (Reading members database)");
        } else {
            d.Logga("Start-up:Open file " + sökväg + " for Input (Reading members database)");
            Data::Läsning läsning(d, sökväg);
            if (läs_fil(d, procedur, sökväg, innehåll)) {
                const std::vector<std::string> rader = dela_rader(innehåll);
                if (master) {
                    const std::string kopia = Registerkopia(d);
                    d.Logga("Start-up:Open file " + kopia + " for Output (Saving members database)");
                    d.skriv_kopia(procedur, kopia, rader);
                }
                int korta = 0, n = 0;
                if (d.steg(procedur, [&] { n = Tolka_medlemsregister(rader, d.Medlemsregister, korta); })) {
                    // A line with missing columns still takes its Kid; it is reported once per read.
                    if (korta > 0)
                        d.rapportera(procedur, platform::Fel_ogiltigt_anrop,
                                     platform::felbeskrivning(platform::Fel_ogiltigt_anrop));
                    d.steg(procedur, [&] { d.Antal_medlemmar = platform::till_int16(n); });
                }
            }
        }
    }
    d.steg(procedur, [&] { d.Bricktabell.skapa(0); });
}

void Tolka_partnerrader(Data& d, std::string_view procedur, const std::vector<std::string>& rader,
                        int16& Member) {
    int k = 0;
    auto lista = [&]() -> Partnerlistpost& { return d.Partnerlista[Member]; };
    for (const std::string& rad : rader) {
        // The key is the text after the first character up to the first "]"; a
        // line without one has no key and changes nothing.
        const std::size_t p = rad.find(']');
        if (p == std::string::npos || p < 1) continue;
        const std::string nyckel = platform::to_lower(std::string_view(rad).substr(1, p - 1));
        const std::string_view värde = std::string_view(rad).substr(p + 1);
        if (nyckel == "member") {
            d.steg(procedur, [&] { Member = platform::strikt_int16(värde); });
            d.steg(procedur, [&] { d.Partnerlista.ändra_övre(Member); });
            d.steg(procedur, [&] { lista().ändra_övre(1); });
            k = 0;
        } else if (nyckel == "partner") {
            ++k;
            d.steg(procedur, [&] {
                Partnerlistpost& l = lista();
                if (l.övre() < k) l.ändra_övre(k);
            });
            d.steg(procedur, [&] { lista()[k].Partner_kid = platform::strikt_int16(värde); });
        } else if (nyckel == "count") {
            d.steg(procedur, [&] { lista()[k].Antal_gånger = platform::strikt_int16(värde); });
        } else if (nyckel == "date") {
            d.steg(procedur, [&] { lista()[k].Senast_datum.assign(värde); });
        }
    }
}

void Läs_partnerfil(Data& d, std::string_view procedur, int16& Member, int16& Partnerfil_finns) {
    const std::string sökväg = Partnerfil(d);
    if (!platform::finns_fil(sökväg)) {
        d.Logga("Start-up:*** No Open file " + sökväg + " for Input found *** (Reading obpartner database)");
        return;
    }
    Partnerfil_finns = 1;
    d.Logga("Start-up:Open file " + sökväg + " for Input (Reading obpartner database)");
    Data::Läsning läsning(d, sökväg);
    std::string innehåll;
    if (!läs_fil(d, procedur, sökväg, innehåll)) return;
    const std::vector<std::string> rader = dela_rader(innehåll);
    if (!är_mode(d, "2")) {
        const std::string kopia = Partnerkopia(d);
        d.Logga("Start-up:Open file " + kopia + " for Output (Saving obpartner database)");
        d.skriv_kopia(procedur, kopia, rader);
    }
    Tolka_partnerrader(d, procedur, rader, Member);
}
