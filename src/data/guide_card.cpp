// Guide cards: the reader of the card files and the automatic all-play-all card.
//
// A card file is a header of "Key:value" lines, then table lines ("0" and one
// more character, then the seat codes) each followed by its round lines
// ("NS-EW<TAB>first board", or "N-S-E-W<TAB>first board" for an individual
// event), up to the end line "999".
#include <algorithm>
#include <string>
#include <vector>

#include "data/Data.h"
#include "data/file_bounds.h"
#include "data/guide_lines.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/host.h"
#include "platform/numbers.h"
#include "platform/paths.h"
#include "platform/text.h"

using platform::host;
using platform::tal;
using platform::till_int16;

namespace {

constexpr std::string_view kRubrik = "Ombrasko Show";

// The text after the first `tecken` found from position `från` on; the whole
// text when there is none.
std::string efter(const std::string& text, char tecken, std::size_t från = 0) {
    const std::size_t p = text.find(tecken, från);
    return p == std::string::npos ? text : text.substr(p + 1);
}

}  // namespace

void Data::Hämta_Guide(int16&) {
    static const std::string proc = platform::w("Data-Hämta_Guide");
    auto& t = tävlingsfil;
    auto& g = Guidehuvud;

    steg(proc, [&] {
        g.Guide = 0;
        g.Brickor = 0;
        g.Ronder = 0;
        g.Perrond = 0;
        g.Version.clear();
        g.Nummer.clear();
        g.Datum.clear();
        g.Text.clear();
        g.Sign.clear();
        g.Anm.clear();
    });
    // The sit-out list belongs to the card being read: rebuilt from it on every
    // read, so a change of card never leaves the old card's entries behind.
    steg(proc, [&] { Vilande_par.töm(); });

    const std::string namn = t.Guidenamn;

    // An automatic card: the counts are in the name, no file is read.
    if (namn.find("Autogen") != std::string::npos) {
        if (t.Tävlingstyp != 4 && t.Tävlingstyp != 6)
            steg(proc, [&] { t.Antal_par = till_int16(tal(namn.size() > 4 ? namn.substr(4) : "")); });
        std::string a = efter(namn, '-', 4);
        steg(proc, [&] { t.Antal_brickor = till_int16(tal(a)); });
        a = efter(a, '-');
        steg(proc, [&] { t.Antal_ronder = till_int16(tal(a)); });
        a = efter(a, '-');
        steg(proc, [&] { t.Brickor_per_rond = till_int16(tal(a)); });
        WG_Skapa_Guidekort_Autogen();
        rapporterat_kortnamn_.reset();
        innehåll_gick_bra(namn, Nyckel_guidekortet);
        return;
    }

    // A competition that names no card has no movement.
    if (namn.empty()) {
        rapporterat_kortnamn_.reset();
        innehåll_gick_bra(namn, Nyckel_guidekortet);
        return;
    }
    // The name comes from the competition file and is joined into a path: it may
    // name a folder under the card folder ("egna\Kort"), nothing outside.
    // A refused name is said once, not at every reload, until the name changes.
    if (!platform::stannar_i_mappen(namn)) {
        if (rapporterat_kortnamn_ != namn) {
            rapporterat_kortnamn_ = namn;
            if (innehåll_ska_sägas(namn, "name", Nyckel_guidekortet))
                rapportera(proc, platform::Fel_filnummer,
                           platform::felbeskrivning(platform::Fel_filnummer) + ": " + namn);
        }
        return;
    }
    rapporterat_kortnamn_.reset();
    innehåll_gick_bra(namn, Nyckel_guidekortet);

    std::string väg1, väg2;
    if (Mode == "0") {
        väg1 = "C:\\ombrasko\\guidekort\\" + namn + ".txt";
        väg2 = "C:\\ombrasko\\guidekort\\biblio\\" + namn + ".txt";
    } else if (Mode == "1") {
        väg1 = "\\\\" + Mapp_Dator + "\\ombrasko\\guidekort\\" + namn + ".txt";
        väg2 = "\\\\" + Mapp_Dator + "\\ombrasko\\guidekort\\biblio\\" + namn + ".txt";
    } else {
        väg1 = "\\\\" + Mapp_Dator + "\\ombrasko\\show\\guidefil.txt";
        väg2 = väg1;
    }
    // Only nothing at a name is no card there: a refused name, a folder or a
    // pipe is a card that cannot be read, as is one larger than a card is.
    std::string väg;
    if (platform::vid_namnet(väg1) != platform::Vid_namnet::Inget) väg = väg1;
    else if (platform::vid_namnet(väg2) != platform::Vid_namnet::Inget) väg = väg2;
    else return;

    Logga("Open Input file " + väg);
    // The card is said within the bounds of the guide card, whatever its name:
    // a card that cannot be read as a failing file, what it holds once a version.
    Läsning läsning(*this, väg, std::string(Nyckel_guidekortet));
    std::vector<std::string> rader;
    if (const int fel = platform::läs_rader(väg, rader, filgränser::Största_guidekort)) {
        rapportera_fil(proc, fel, väg, {}, Nyckel_guidekortet);
        return;
    }
    fil_gick_bra(väg);
    {
        std::string bytes;
        for (const std::string& rad : rader) bytes.append(rad).push_back('\n');
        läsning.sätt_version(version_av(bytes));
    }
    // The faults of the card's values: a value that does not convert leaves
    // its field as it was, and reading goes on with the next.
    Felräkning fel(*this, proc);
    auto tal16 = [&](double v, int16& x) {
        int16 y = 0;
        if (const int e = platform::prova_int16(v, y)) return fel(e), false;
        x = y;
        return true;
    };
    auto strikt16 = [&](std::string_view v, int16& x) {
        int16 y = 0;
        if (const int e = platform::prova_strikt_int16(v, y)) return fel(e), false;
        x = y;
        return true;
    };

    // Header: "Key:value" lines up to the first line without ":", which is
    // already the first line of the body. Keys compare exactly.
    std::string aktuell;  // the line in hand; the last one read when the file ends
    std::size_t i = 0;
    int16 frirondspar = 0;
    for (; i < rader.size(); ++i) {
        aktuell = rader[i];
        if (guide::radslag(aktuell, true, guide::Tävlingsläsning) != guide::Radslag::Huvud) break;
        std::string_view v;
        const guide::Huvudnyckel nyckel = guide::huvudnyckel(aktuell, guide::Tävlingsläsning, v);
        const std::string värde(v);
        using enum guide::Huvudnyckel;
        if (nyckel == Guide) tal16(tal(värde), g.Guide);
        else if (nyckel == Brickor) tal16(tal(värde), g.Brickor);
        else if (nyckel == Ronder) tal16(tal(värde), g.Ronder);
        else if (nyckel == Perrond) strikt16(värde, g.Perrond);
        else if (nyckel == Frirondspar) strikt16(värde, frirondspar);
        else if (nyckel == Version) g.Version = värde;
        else if (nyckel == Nummer) g.Nummer = värde;
        else if (nyckel == Datum) g.Datum = värde;
        else if (nyckel == Text) g.Text = värde;
        else if (nyckel == Sign) g.Sign = värde;
        else if (nyckel == Anm) g.Anm = värde;
        else {
            host().pip();
            return;
        }
    }

    if (frirondspar > 0 && frirondspar != t.Blindpar_nr) {
        // The box lets other events run: their reports are not the card's.
        Utanför_läsning utanför(*this);
        host().meddelande(platform::w("       *** Blindrond finns och fel blindpar!!! ***\r\n"
                                      "           Blindparet skall vara parnummer ") +
                              platform::str_tal(frirondspar) +
                              platform::w("!\r\n\r\n     Avbryt och ändra Frirondspar i namnlistan."),
                          std::string(kRubrik), platform::Ikon::Fel, platform::Knappar::Ok);
        return;
    }

    Nolla_GuideKort();
    t.Antal_ronder = g.Ronder;
    t.Antal_brickor = g.Brickor;
    t.Brickor_per_rond = g.Perrond;

    const bool individuell = t.Tävlingstyp == 4;
    int bord = 0;     // the current table
    int rond = 1;     // the next round of that table
    int bricka = 1;   // the running first board when the board column is not used
    auto läs_rad = [&](const std::string& rad) {
        const guide::Radslag slag = guide::radslag(rad, false, guide::Tävlingsläsning);
        if (slag == guide::Radslag::Slut) return false;
        if (slag == guide::Radslag::Bord) {
            ++bord;
            rond = 1;
            bricka = 1;
            if (!Förflyttning.inom(bord)) return true;  // past the movement's bound
            Förflyttningspost& f = Förflyttning[bord];
            const std::string koder = rad.size() > 2 ? rad.substr(2) : std::string();
            // Each code runs to its TAB; one missing is reported and that code kept.
            std::vector<std::size_t> tabbar;
            for (std::size_t p = koder.find('\t'); p != std::string::npos; p = koder.find('\t', p + 1))
                tabbar.push_back(p);
            const int tabbar_antal = static_cast<int>(tabbar.size());
            // Code k (0-based) between TAB k-1 (or column 3) and TAB k (or the line's end).
            auto kod = [&](int k, bool till_slutet) {
                const std::size_t start = k == 0 ? 0 : tabbar[k - 1] + 1;
                return till_slutet ? koder.substr(start) : koder.substr(start, tabbar[k] - start);
            };
            auto saknar_tab = [&] { fel(platform::Fel_ogiltigt_anrop); };
            if (!individuell) {
                // N-S up to the first TAB, E-W the rest of the line.
                if (tabbar_antal == 0) {
                    saknar_tab();
                } else {
                    f.Kod_NS = kod(0, false);
                    f.Kod_ÖV = kod(1, true);
                }
            } else {
                // N, S and E each end at a TAB; W is the rest of the line.
                if (tabbar_antal < 3) saknar_tab();
                if (tabbar_antal > 0) f.Kod_NS = kod(0, false);
                if (tabbar_antal > 1) f.Kod_NS2 = kod(1, false);
                if (tabbar_antal > 2) {
                    f.Kod_ÖV = kod(2, false);
                    f.Kod_ÖV2 = kod(3, true);
                }
            }
            return true;
        }
        if (bord == 0) return true;  // round lines before the first table
        if (rond <= g.Ronder && rond <= Max_rond && Förflyttning.inom(bord)) {
            Rondplatspost& p = Förflyttning[bord].Rondplats[rond];
            // A field whose "-" is missing is read from the whole line (up to the
            // TAB for the last player), as this reader always has.
            const guide::Rondrad f = guide::dela_rondrad(rad, individuell);
            const std::string_view hela(rad);
            const std::string_view spelare = hela.substr(0, hela.find('\t'));
            if (!individuell) {
                tal16(tal(f.nord_syd.value_or(hela)), p.Nord_syd);
                // The E-W pair: every digit up to the TAB (pairs run to 200).
                tal16(tal(f.öst_väst.value_or(spelare)), p.Öst_väst);
            } else {
                tal16(tal(f.nord_syd.value_or(hela)), p.Nord_syd);
                tal16(tal(f.nord_syd2.value_or(hela)), p.Nord_syd2);
                tal16(tal(f.öst_väst.value_or(hela)), p.Öst_väst);
                tal16(tal(f.öst_väst2.value_or(spelare)), p.Öst_väst2);
            }
            if (t.Barometer > 0) {
                if (f.bricka) tal16(tal(*f.bricka), p.Första_bricka);
                else p.Första_bricka = 0;
            } else {
                tal16(bricka, p.Första_bricka);
                bricka += t.Brickor_per_rond;
            }
            if (!individuell) {
                const int16 blind = t.Blindpar_nr;
                if (p.Nord_syd == blind) Vilande_par[rond] = p.Öst_väst;
                if (p.Öst_väst == blind) Vilande_par[rond] = p.Nord_syd;
                if (p.Nord_syd == p.Öst_väst) p.Öst_väst = blind;
            }
        }
        ++rond;
        return true;
    };
    if (läs_rad(aktuell))
        for (++i; i < rader.size(); ++i)
            if (!läs_rad(rader[i])) break;

    Seeda_brickor(g.Ronder, g.Guide / 2, true);
}

void Data::WG_Skapa_Guidekort_Autogen() {
    constexpr std::string_view proc = "WG_Skapa_Guidekort_Autogen";
    auto& t = tävlingsfil;
    const int par = t.Antal_par;
    const bool lagmatcher = t.Tävlingstyp == 6;

    steg(proc, [&] { Förflyttning.ändra_övre(static_cast<int>(platform::avrunda(par / 2.0 + 3))); });
    Nolla_GuideKort();

    const int n = lagmatcher ? 4 * t.Antal_matcher : par;
    t.Guidenamn = "OBG-" + std::to_string(n) + "-" + std::to_string(t.Antal_brickor) + "-" +
                  std::to_string(t.Antal_ronder) + "-" + std::to_string(t.Brickor_per_rond) + "-Autogen.txt";

    const int B = lagmatcher ? 2 * t.Antal_matcher : static_cast<int>(platform::avrunda(par / 2.0));
    // The circle needs an even number of pairs and a seating entry for B tables;
    // anything else is refused rather than seating a pair against itself.
    if (B < 2 || B >= static_cast<int>(Platsbitar.size()) || (!lagmatcher && par % 2 != 0)) {
        rapportera(proc, platform::Fel_ogiltigt_anrop, platform::felbeskrivning(platform::Fel_ogiltigt_anrop));
        return;
    }
    const std::string_view s = Platsbitar[B];
    const int sista_bord = std::min(B, Förflyttning.övre());  // tables past the bound are passed over
    const std::string Ö = platform::w("Ö");

    // Round 1 and the seat codes.
    for (int T = 1; T <= sista_bord; ++T) {
        steg(proc, [&] {
            Förflyttningspost& f = Förflyttning[T];
            Rondplatspost& p = f.Rondplats[1];
            const bool ns = s[T - 1] == '1';  // pair T sits N-S
            p.Nord_syd = till_int16(ns ? T : par + 1 - T);
            p.Öst_väst = till_int16(ns ? par + 1 - T : T);
            p.Första_bricka = 1;
            if (T == 1) {
                f.Kod_NS = std::to_string(par) + "Y";
                f.Kod_ÖV = "2N";
                return;
            }
            std::string& första = ns ? f.Kod_NS : f.Kod_ÖV;
            std::string& andra = ns ? f.Kod_ÖV : f.Kod_NS;
            första = std::to_string(T - 1) + (s[T - 2] == '1' ? "N" : Ö);
            if (T < B) andra = std::to_string(T + 1) + (s[T] == '1' ? Ö : "N");
            else andra = std::to_string(B) + "V";
        });
    }

    // Later rounds: every pair goes where the code of its seat says.
    steg(proc, [&] {
        const int sista_rond = std::min<int>(t.Antal_ronder, Max_rond);
        for (int r = 2; r <= sista_rond; ++r) {
            for (int T = 1; T <= sista_bord; ++T) {
                const Förflyttningspost& f = Förflyttning[T];
                const Rondplatspost& före = f.Rondplats[r - 1];
                auto flytta = [&](int16 paret, const std::string& kod, bool från_ns) {
                    if (kod.empty()) return;
                    const char bokstav = kod.back();
                    int bord = static_cast<int>(tal(kod));
                    bool till_ns;
                    if (bokstav == 'Y') {
                        bord = T;
                        till_ns = från_ns;
                    } else if (bokstav == 'V') {
                        bord = T;
                        till_ns = !från_ns;
                    } else {
                        till_ns = bokstav == 'N';
                    }
                    if (bord < 1 || bord > sista_bord) return;
                    Rondplatspost& nu = Förflyttning[bord].Rondplats[r];
                    (till_ns ? nu.Nord_syd : nu.Öst_väst) = paret;
                };
                flytta(före.Nord_syd, f.Kod_NS, true);
                flytta(före.Öst_väst, f.Kod_ÖV, false);
                Förflyttning[T].Rondplats[r].Första_bricka =
                    till_int16(före.Första_bricka + t.Brickor_per_rond);
            }
        }
    });

    Seeda_brickor(t.Antal_ronder, B, false);
}
