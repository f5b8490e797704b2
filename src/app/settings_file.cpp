/*
 * Maps each line of the own settings file to a member, sets the defaults, and reads the file back.
 * `Inställningsnycklar` is the single table that both `sätt_grundvärden` and the reader walk. Each
 * entry points either into `Visningsinställningar` or, through `kDatafält`, into the matching
 * string of `Data`. `läs_egna_inställningsfilen` reads the lines within their size bound and hands
 * them to `läs_egna_inställningar`. That function matches each line's key against the table,
 * parses integers strictly (decimal or "&H" hex) and refuses unusable computer names. It then
 * updates the working companions and the club roots that depend on a few keys. Conversion faults
 * go to a `Data::Felräkning` and leave the member unchanged.
 */
#include "app/settings_file.h"

#include <algorithm>

#include "data/file_bounds.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "platform/paths.h"
#include "platform/text.h"

using V = Visningsinställningar;

namespace {

using DI = Datainställningar;
using F = Skrivform;

// Each helper fills exactly one of the three member pointers; only `utan_grund` clears
// `har_grundvärde`, and texts default to the trimmed write form.
constexpr Inställningsnyckel text(std::string_view k, std::string V::*m, std::string_view g,
                                  F form = F::Trimmad) {
    return {k, m, nullptr, nullptr, true, g, 0, form};
}
constexpr Inställningsnyckel tal(std::string_view k, int16 V::*m, int16 g) {
    return {k, nullptr, m, nullptr, true, {}, g, F::Tal};
}
constexpr Inställningsnyckel data(std::string_view k, std::string DI::*m, std::string_view g,
                                  F form = F::Trimmad) {
    return {k, nullptr, nullptr, m, true, g, 0, form};
}
constexpr Inställningsnyckel utan_grund(std::string_view k, std::string V::*m) {
    return {k, m, nullptr, nullptr, false, {}, 0, F::Trimmad};
}

// The data module's member behind each text of Datainställningar.
constexpr std::pair<std::string DI::*, std::string Data::*> kDatafält[] = {
    {&DI::Mapp_Dator, &Data::Mapp_Dator},
    {&DI::Mode, &Data::Mode},
    {&DI::Felrapportflagga, &Data::Felrapportflagga},
    {&DI::Loggflagga, &Data::Loggflagga},
    {&DI::Monitorstatus, &Data::Monitorstatus},
    {&DI::Monitorcount, &Data::Monitorcount},
};

}  // namespace

// Linear search of `kDatafält`; a pointer missing from that table throws `Fel_ogiltigt_anrop`, but
// every `Datainställningar` member is listed, so every `data()` key resolves.
std::string& datafält(Data& d, std::string Datainställningar::*m) {
    for (const auto& [egen, modulens] : kDatafält)
        if (egen == m) return d.*modulens;
    throw platform::Körfel(platform::Fel_ogiltigt_anrop);
}

// Both copies walk the same pair table, so adding a field there keeps the two directions in step.
Datainställningar datainställningar(const Data& d) {
    Datainställningar t;
    for (const auto& [egen, modulens] : kDatafält) t.*egen = d.*modulens;
    return t;
}

void sätt_datainställningar(Data& d, const Datainställningar& t) {
    for (const auto& [egen, modulens] : kDatafält) d.*modulens = t.*egen;
}

const std::array<Inställningsnyckel, 63> Inställningsnycklar = {{
    text("size", &V::Size_screen, "0"),
    text("width", &V::Size_Width, "800"),
    text("height", &V::Size_Height, "600"),
    tal("screen", &V::Screen2, 0),
    text("start2", &V::Start_Screen2, "0"),
    // The computer names, the mode and the port are written as they stand.
    data("mapp", &DI::Mapp_Dator, "", F::Text),
    data("mode", &DI::Mode, "0", F::Text),
    text("comport", &V::Comport, "1", F::Text),
    text("spelmapp", &V::Mapp_Speldator, "", F::Text),
    tal("startupp", &V::Tid_Startupp, 3),
    tal("welcome", &V::Tid_Välkommen, 5),
    tal("starttid", &V::Tid_Starttid, 120),
    tal("rond", &V::Tid_rond, 450),
    tal("rondshow", &V::Tid_rondshow, 120),
    tal("varning", &V::Tid_Varning, 60),
    tal("showres", &V::Tid_Visares, 120),
    tal("byte", &V::Tid_byte, 60),
    tal("pretime", &V::Tid_Pretime, 120),
    tal("paus", &V::Tid_paus, 20),
    tal("tidcafe1", &V::Tid_Visacafe1, 30),
    tal("tidcafe2", &V::Tid_Visacafe2, 10),
    tal("tidsista", &V::Tid_Visasista, 30),
    tal("pausrond", &V::Paus_rond, 6),
    tal("pair", &V::Pair, 2),
    tal("autopaus", &V::Autopaus, 1),
    tal("cafepair", &V::Cafepair, 3),
    tal("lastpair", &V::Lastpair, 4),
    tal("name", &V::Auto_Namn, 0),
    tal("starttimer", &V::Auto_Starttimer, 1),
    tal("visatimer", &V::Auto_Visatimer, 1),
    tal("rondslut", &V::Auto_Rondslut, 1),
    tal("visares", &V::Auto_Visares, 0),
    tal("rondadd", &V::Auto_Rondadd, 1),
    tal("visasista", &V::Auto_Visasista, 1),
    tal("visacafe", &V::Auto_Visacafe, 1),
    tal("parbort", &V::Auto_Parbort, 0),
    tal("frispel", &V::Auto_Frispel, 1),
    tal("infoval", &V::Infoval, 0),
    text("infotext", &V::Infotext,  // UTF-8: defaults are converted with w() when set
         "Här kan man lägga in information om t.ex. kommande tävling eller annat"),
    text("infotexttid", &V::Infotext_Tid, "2"),
    text("infotexttotal", &V::Infotext_Total, "3"),
    text("infocolor", &V::Infotext_Forecolor, "&H000000"),
    text("infoback", &V::Infotext_Backcolor, "&Hffffff"),
    text("framebild", &V::FrameBild, "&H800000"),
    tal("reklam", &V::Reklam, 0),
    text("reklam_tid", &V::Reklam_Tid, "10"),
    text("reklam_period", &V::Reklam_Period, "60"),
    tal("reklam_own", &V::Reklam_Egen, 0),
    tal("reklamstart", &V::ReklamStart, 0),
    tal("reklamvisa", &V::ReklamVisa, 50),
    tal("reklamstarttid", &V::ReklamStartTid, 60),
    tal("bildrond", &V::Bildrond, 0),
    tal("rondvisa", &V::Rondvisa, 50),
    tal("rondtid", &V::Rondtid, 60),
    tal("remoteaktiv", &V::Fjärr_Aktiv, 0),
    tal("remoteauto", &V::Fjärr_Auto, 0),
    tal("remoteport", &V::Fjärr_Port, 1),
    utan_grund("antalfel", &V::Antalfel),
    data("errorreport", &DI::Felrapportflagga, "1"),
    data("loggreport", &DI::Loggflagga, "1"),
    data("monitorstatus", &DI::Monitorstatus, "1"),
    data("monitorcount", &DI::Monitorcount, "10"),
    utan_grund("soundvar", &V::Sound_var),
}};

// Keys built with `utan_grund` (antalfel, soundvar) are skipped, so their texts survive a reset;
// text defaults pass through `w()` because the source literals are UTF-8.
void sätt_grundvärden(Visningsinställningar& s, Data& d) {
    for (const auto& k : Inställningsnycklar) {
        if (!k.har_grundvärde) continue;
        if (k.text) s.*k.text = platform::w(k.grundtext);
        else if (k.heltal) s.*k.heltal = k.grundtal;
        else datafält(d, k.datatext) = platform::w(k.grundtext);
    }
    // Working companions that no table entry owns; `Tid_Startupp1` mirrors the "startupp" default
    // of 3.
    s.Mode_Innan = "0";
    s.Tid_Startupp1 = 3;
}

namespace {

// "&H" followed by one to eight hexadecimal digits and nothing else.
bool är_hextal(std::string_view t) {
    // A length of 3 to 10 allows "&H" plus 1 to 8 digits: "&HFF" passes, while "&H" and
    // "&H123456789" fail.
    if (t.size() < 3 || t.size() > 10 || t[0] != '&' || (t[1] != 'H' && t[1] != 'h')) return false;
    for (std::size_t i = 2; i < t.size(); ++i) {
        const char c = t[i];
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))) return false;
    }
    return true;
}

// Trims first, so " &H10 " is taken as hex; anything else goes to the strict decimal parse, whose
// error number is returned unchanged.
int prova_strikt_värde(std::string_view värde, double& v) {
    const std::string t = platform::trim(värde);
    if (är_hextal(t)) {
        v = platform::tal(t);
        return 0;
    }
    return platform::prova_strikt_double(t, v);
}

// A part that names a drive: a letter and ":" ("C:", "c:temp").
bool är_enhet(std::string_view del) {
    // Only the first two characters are checked, so "c:temp" counts as a drive part as well as
    // "C:".
    return del.size() >= 2 && del[1] == ':' &&
           ((del[0] >= 'A' && del[0] <= 'Z') || (del[0] >= 'a' && del[0] <= 'z'));
}

}  // namespace

// Parts are cut at either separator; the loop runs to `i == size` so the text after the last
// separator is examined. "KASSA\c\" gives "KASSA", "c" and an empty part, two counted, so it is
// accepted; "KASSA\c\d" reaches three and is refused.
bool är_datornamn(std::string_view namn) {
    // Rooted: the computer's place is empty ("\KASSA", "\\KASSA", "/KASSA").
    if (namn.empty() || namn.front() == '\\' || namn.front() == '/') return false;
    int delar = 0;  // the computer and the folder levels below it
    std::size_t i = 0;
    while (i <= namn.size()) {
        std::size_t j = i;
        while (j < namn.size() && namn[j] != '\\' && namn[j] != '/') ++j;
        const std::string_view del = namn.substr(i, j - i);
        i = j + 1;
        // Doubled and trailing separators fold away, as in any path.
        if (del.empty()) continue;
        // "." and ".." lead elsewhere ("\\." is the device space, ".." climbs).
        if (del == "." || del == ".." || är_enhet(del)) return false;
        if (++delar > 2) return false;  // more than one share level
    }
    return true;
}

// Only [mapp] and [spelmapp] are checked; an empty value is let through, and [spelmapp] may be
// "C:" in any case, which `är_datornamn` alone would refuse as a drive.
bool oanvändbart_datornamn(std::string_view nyckel, std::string_view värde) {
    if (nyckel != "mapp" && nyckel != "spelmapp") return false;
    if (värde.empty()) return false;
    if (nyckel == "spelmapp" && platform::iequals(värde, "C:")) return false;
    return !är_datornamn(värde);
}

// Parsed as a double first and then range-checked into 16 bits; whichever step fails supplies the
// returned error.
int prova_inställningstal(std::string_view värde, std::int16_t& ut) {
    double v = 0;
    if (const int e = prova_strikt_värde(värde, v)) return e;
    return platform::prova_int16(v, ut);
}

int prova_färgtal(std::string_view värde, std::int32_t& ut) {
    double v = 0;
    if (const int e = prova_strikt_värde(värde, v)) return e;
    return platform::prova_int32(v, ut);
}

// Throwing wrappers over the `prova_` forms, which the reader uses instead so that a bad line does
// not stop the read.
std::int16_t inställningstal(std::string_view värde) {
    std::int16_t ut = 0;
    if (const int e = prova_inställningstal(värde, ut)) throw platform::Körfel(e);
    return ut;
}

std::int32_t färgtal(std::string_view värde) {
    std::int32_t ut = 0;
    if (const int e = prova_färgtal(värde, ut)) throw platform::Körfel(e);
    return ut;
}

std::optional<std::int32_t> läs_egna_inställningar(const std::vector<std::string>& rader,
                                                   Visningsinställningar& s, Data& d,
                                                   std::string_view procedur, std::string_view fil) {
    std::optional<std::int32_t> färg;
    // A value that does not convert, or a name refused, is a fault of its line
    // (counted, the first few reported): its member keeps its value.
    Data::Felräkning fel(d, procedur);
    // On failure the fault is counted and `mål` is left as it was, which keeps the member's
    // previous or default value.
    auto heltal = [&](std::string_view värde, int16& mål) {
        int16 x = 0;
        if (const int e = prova_inställningstal(värde, x)) fel(e);
        else mål = x;
    };
    // Built once before the loop, naming the file only when the caller gave one.
    const std::string utan_nyckel = fil.empty() ? platform::felbeskrivning(platform::Fel_ogiltigt_anrop)
                                                : platform::filfel(platform::Fel_ogiltigt_anrop, fil);
    // Held across iterations so that a line without a key reuses it; before any keyed line it is
    // empty, matches no table entry, and such a line is dropped after being reported.
    std::string nyckel;  // lower case; a line without a key keeps the one before
    for (const std::string& rad : rader) {
        const std::size_t p = rad.find(']');
        std::string värde;
        // `p == 0` means "]" is the first character; the value is then everything after that
        // character, and with no "]" the whole line.
        if (p == std::string::npos || p == 0) {
            // No key can be cut out of the line: its text is a value of the key
            // of the line before.
            d.rapportera(procedur, platform::Fel_ogiltigt_anrop, utan_nyckel);
            värde = p == std::string::npos ? rad : rad.substr(1);
        } else {
            // The first character, normally "[", is skipped without being checked: "[Width]1024"
            // gives key "width" and value "1024".
            nyckel = platform::to_lower(std::string_view(rad).substr(1, p - 1));
            värde = rad.substr(p + 1);
        }
        const Inställningsnyckel* k = nullptr;
        for (const auto& n : Inställningsnycklar)
            if (n.nyckel == nyckel) { k = &n; break; }
        // Unknown keys are ignored silently, with no fault counted.
        if (!k) continue;
        if (oanvändbart_datornamn(nyckel, värde)) {
            fel(platform::Fel_filnummer);
            continue;
        }

        // Values are stored untrimmed; `Skrivform` matters only when the file is written.
        if (k->text) s.*k->text = värde;
        else if (k->datatext) datafält(d, k->datatext) = värde;
        else heltal(värde, s.*k->heltal);

        // `d.Mode` is compared as a string, so "1" or "2" rebuilds the roots while "0" and an
        // empty mode do not.
        if (nyckel == "mode") {
            s.Mode_Innan = värde;
            if (d.Mode > "0") {
                // The scoring computer's share: its name in front of the root
                // without the drive ("M" and "C:\ombrasko" give M\ombrasko).
                // A root longer than any path is refused, and the roots stay.
                const std::size_t rest = d.Grund_Mapp.size() > 2 ? d.Grund_Mapp.size() - 2 : 0;
                if (d.Mapp_Dator.size() + rest > Längsta_klubbrot) {
                    fel(platform::Fel_filnummer);
                } else {
                    d.Grund_Mapp = d.Mapp_Dator + (d.Grund_Mapp.size() > 2 ? d.Grund_Mapp.substr(2) : "");
                    d.Text_Mapp = d.Grund_Mapp + "\\txt\\";
                }
            }
        } else if (nyckel == "startupp") {
            heltal(värde, s.Tid_Startupp1);
        } else if (nyckel == "reklamvisa") {
            heltal(värde, s.ReklamVisa_Räknare);
        } else if (nyckel == "reklamstarttid") {
            heltal(värde, s.Reklam_Räknare);
        } else if (nyckel == "framebild") {
            std::int32_t x = 0;
            if (const int e = prova_färgtal(värde, x)) fel(e);
            else färg = x;
        }
    }
    return färg;
}

std::optional<std::int32_t> läs_egna_inställningsfilen(const std::string& fil, Visningsinställningar& s, Data& d,
                                                      std::string_view procedur) {
    // The `Läsning` guard spans the whole parse, so the faults counted below belong to this one
    // read of the file.
    Data::Läsning läsning(d, fil);
    std::vector<std::string> rader;
    // An unreadable file is reported once, and the function returns before any member is touched.
    if (int e = platform::läs_rader(fil, rader, filgränser::Största_egna_inställningar)) {
        d.rapportera(procedur, e, platform::filfel(e, fil));
        return std::nullopt;
    }
    return läs_egna_inställningar(rader, s, d, procedur, fil);
}
