/*
 * Works out one second of the round clock as a list of Åtgärd records (texts, colours, visibility,
 * frames) instead of touching widgets, and meanwhile changes the clock's state, round and Tid in
 * Klockvärden. klocksteg runs the state's own part first. Only the counting states (playing,
 * warning, change and break) then go on to the common part, which shows the clock and the results
 * still out for the round, and may cut Tid to 1 so the round ends the next second. The common part
 * is given the line under the clock as the state's part left it. Klockminne holds flags so that an
 * unreadable Tid or an overflowing setting is reported once while it lasts, not every second.
 */
#include "live/clock_rules.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "platform/errors.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace klocka {

namespace {

// The name under which each report of the step is made.
constexpr std::string_view Procedur = "Ombrasko_visa:Timer1_Timer";
// The board-progress grids hold board slots and rounds 0..100.
constexpr int Gridgräns = 100;

using Typ = Åtgärd::Typ;

// The list a step builds. It also follows the caption of Rondtext, which later
// rules of the same step look at.
class Lista {
public:
    // Holds references to the caller's list and caption text, which must outlive it; every method
    // only appends.
    Lista(std::vector<Åtgärd>& a, std::string& rondtext) : a_(a), rondtext_(rondtext) {}

    void text(Etikett e, std::string t) {
        // Keeping the caption here lets a later rule test what the line under the clock reads,
        // either as it was shown or as this step has already set it.
        if (e == Etikett::Rondtext) rondtext_ = t;
        a_.push_back({Typ::Text, e, std::move(t)});
    }
    void förgrund(Etikett e, std::string_view färg) { a_.push_back({Typ::Förgrund, e, std::string(färg)}); }
    void bakgrund(Etikett e, std::string_view färg) { a_.push_back({Typ::Bakgrund, e, std::string(färg)}); }
    void synlig(Etikett e, bool på) { a_.push_back({Typ::Synlig, e, {}, 0, på}); }
    void frame_show(int n) { a_.push_back({Typ::Frame_Show, Etikett::Tidtagare, {}, n}); }
    void ram(int n, bool på) { a_.push_back({Typ::Ram, Etikett::Tidtagare, {}, n, på}); }
    void gör(Typ t, int n = 0, bool på = false) { a_.push_back({t, Etikett::Tidtagare, {}, n, på}); }
    const std::string& rondtext() const { return rondtext_; }

private:
    std::vector<Åtgärd>& a_;
    std::string& rondtext_;
};

// Pads to at least two digits: 5 gives "05", while 123 stays "123".
std::string tvåsiffrigt(long n) {
    char b[24];
    std::snprintf(b, sizeof b, "%02ld", n);
    return b;
}

// Hours and minutes with a blank on each side, e.g. " 09:05 ".
std::string hhmm(const platform::Tidpunkt& t) { return " " + tvåsiffrigt(t.timme) + ":" + tvåsiffrigt(t.minut) + " "; }

// The value of Tid as the step goes on: the number and its text together.
struct Sekunder {
    Klockvärden& v;
    long tal;
    // Every change goes through sätt, so the number that later rules compare and the text written
    // back to Tid never differ.
    void sätt(long n) {
        tal = n;
        v.Tid = std::to_string(n);
    }
};

// Reads Tid for a state that counts. A text that is not a whole number is
// reported once and the clock keeps its state until it reads again.
std::optional<long> läs_tid(Data& data, const Klockvärden& v, Klockminne& m) {
    const auto t = tid_tal(v.Tid);
    if (!t) {
        if (!m.tid_fel_rapporterat) data.rapportera(Procedur, platform::Fel_typ, platform::felbeskrivning(platform::Fel_typ));
        m.tid_fel_rapporterat = true;
        return std::nullopt;
    }
    // A good reading clears the flag, so a bad text that comes back after it is reported again.
    m.tid_fel_rapporterat = false;
    return t;
}

// A 16-bit value worked out from the settings, none when it overflows; the
// overflow is reported once while it lasts (`rapporterat`), not every second.
template <class Räkna>
std::optional<long> en_gång(Data& data, bool& rapporterat, Räkna&& räkna) {
    // Only a Körfel is caught and reported; success clears the flag, so the next overflow after a
    // good value is reported anew.
    try {
        const long r = räkna();
        rapporterat = false;
        return r;
    } catch (const platform::Körfel& e) {
        if (!rapporterat) data.rapportera(Procedur, e);
        rapporterat = true;
    }
    return std::nullopt;
}

// The break's time in seconds.
std::optional<long> paustid(Data& data, Klockminne& m, const Visningsinställningar& s) {
    // Tid_paus minutes in seconds: 15 gives 900, while 547 (32820) passes 16 bits and gives none.
    return en_gång(data, m.paustid_fel_rapporterat,
                   [&] { return platform::till_int16(static_cast<double>(s.Tid_paus) * 60.0); });
}

std::optional<long> rondtid_rapporterad(Data& data, Klockminne& m, const Klockindata& in) {
    return en_gång(data, m.rondtid_fel_rapporterat, [&] { return rondtid(*in.inst, in.Brickor_per_rond); });
}

// The round number one higher, reported and left when it would pass 16 bits.
void nästa_rond(Data& data, Klockvärden& v) {
    data.steg(Procedur, [&] { v.Aktuell_rond = platform::till_int16(v.Aktuell_rond + 1.0); });
}

// A blinking warning. On odd T only the first set of records is made. On even T, later records for
// the same labels follow with black backgrounds and a blank Tidtagare_Mini2, so the picture
// alternates each second: T 9 gets the first set, T 8 the second.
void varningsbild(Lista& l, long T) {
    l.bakgrund(Etikett::Klockram, "&H000080");
    l.bakgrund(Etikett::Tidtagare, "&H000080");
    l.förgrund(Etikett::Tidtagare, "&Hffffff");
    l.text(Etikett::Rondtext, "OBS!");
    l.bakgrund(Etikett::Rondtext, "&H000080");
    l.förgrund(Etikett::Rondtext, "&Hffffff");
    l.bakgrund(Etikett::Text_Antal, "&h000080");
    l.förgrund(Etikett::Text_Antal, "&hffffff");
    l.bakgrund(Etikett::Label_Rond, "&H000080");
    l.text(Etikett::Tidtagare_Mini2, "OBS!");
    l.förgrund(Etikett::Tidtagare_Mini2, "&H0000c0");
    if (T % 2 == 0) {
        l.bakgrund(Etikett::Klockram, "&h000000");
        l.bakgrund(Etikett::Tidtagare, "&h000000");
        l.förgrund(Etikett::Tidtagare, "&h000080");
        l.bakgrund(Etikett::Rondtext, "&H000000");
        l.förgrund(Etikett::Rondtext, "&H000080");
        l.förgrund(Etikett::Text_Antal, "&H000080");
        l.bakgrund(Etikett::Text_Antal, "&H000000");
        l.bakgrund(Etikett::Label_Rond, "&H000000");
        l.text(Etikett::Tidtagare_Mini2, " ");
    }
}

// The end of a round in states 2 and 3.
void rondslut(Data& data, Klockminne& m, Lista& l, Sekunder& T, const Klockindata& in) {
    // Acts only once Tid is 0 or below. After the guide's last round the clock goes idle on frame
    // 1 without a further round; a guide count of 0 does this at the first round end for any round
    // 0 or above.
    if (T.tal > 0) return;
    Klockvärden& v = T.v;
    const Visningsinställningar& s = *in.inst;
    l.text(Etikett::Rondtext, "");
    if (guideronder(in.Guide_Ronder) <= v.Aktuell_rond) {
        v.Klockläge = Vilar;
        l.frame_show(1);
        return;
    }
    // The round is raised first, so the test below sees the new round: with 7 guide rounds and
    // Autopaus 1, pausrond is 4, and ending round 4 starts the break.
    nästa_rond(data, v);
    if (v.Aktuell_rond == pausrond(s, in.Guide_Ronder) + 1) {
        v.Klockläge = Café;
        // When the break time overflows, Tid is left at its value of 0 or below, and the next step
        // ends the break at once.
        if (auto p = paustid(data, m, s)) T.sätt(*p);
        l.text(Etikett::Tidtagare, "");
    } else {
        v.Klockläge = Byte;
        // Otherwise a change period of Tid_byte seconds starts.
        T.sätt(s.Tid_byte);
        l.förgrund(Etikett::Tidtagare, "&H008000");
        l.förgrund(Etikett::Tidtagare_Mini1, "&H008000");
    }
}

// Entry 0 is blank and serves any month outside 1..12.
const char* const Månader[13] = {"", "Jan", "Feb", "Mars", "Apr", "Maj", "Juni",
                                 "Juli", "Aug", "Sept", "Okt", "Nov", "Dec"};

void viloläge(Lista& l, const Klockindata& in) {
    const Visningsinställningar& s = *in.inst;
    static const Schematabell tomt;
    // Without a schedule an empty table is looked up; the week second is taken from now.
    const Schemaläge sl = schemaläge(in.schema ? *in.schema : tomt, veckosekund(in.nu));
    l.gör(Typ::SHOW_Funktion, sl.kod);
    std::int64_t d = sl.d;
    // d is the entry's start minus now. At 0 or more it counts down to a start; below 0 it counts
    // up since the start passed. The two cases get different colours, and the sign is then
    // dropped.
    if (d >= 0) {
        l.förgrund(Etikett::Tidtagare, "&H008000");
        l.förgrund(Etikett::Tidtagare_Mini1, "&H008000");
        l.förgrund(Etikett::Rondtext, "&H202020");
        l.förgrund(Etikett::Tidtagare_Mini2, "&Hc0c0c0");
    } else {
        d = -d;
        l.förgrund(Etikett::Tidtagare, "&H000080");
        l.förgrund(Etikett::Tidtagare_Mini1, "&H000080");
        l.förgrund(Etikett::Rondtext, "&H000020");
        l.förgrund(Etikett::Tidtagare_Mini2, "&H000080");
    }
    // The name-entry prompts appear only with no guide name, a schedule code other than 4 and
    // Auto_Namn above 0; their texts are set only when the entry is empty.
    if (in.Guidenamn.empty() && sl.kod != 4 && s.Auto_Namn > 0) {
        if (s.Auto_Parbort >= 1) l.synlig(Etikett::Frame_delete, true);
        l.gör(Typ::KeyPreview, 0, true);
        if (in.Inmatat_tomt) {
            l.synlig(Etikett::Frame_namn, false);
            l.synlig(Etikett::text_rad, true);
            l.synlig(Etikett::Text_hjälp, true);
            l.synlig(Etikett::text_val, true);
            // With text_rad empty the welcome line is set at once. Otherwise the line changes only
            // on seconds ending in 0, 4 or 7 (second 34 gives the second text) and stays as it is
            // on other seconds.
            const int siffra = in.text_rad.empty() ? 0 : in.nu.sekund % 10;
            if (siffra == 0) l.text(Etikett::text_rad, platform::w("Välkommen att mata in par till tävlingen!"));
            else if (siffra == 4) l.text(Etikett::text_rad, platform::w("Här kan Ni anmäla Ert par till tävlingen!"));
            else if (siffra == 7) l.text(Etikett::text_rad, platform::w("Börja med en bokstav (eller en siffra)!"));
            l.text(Etikett::Text_hjälp,
                   platform::w("Här kan Ni mata in Era namn, skriv början på förnamn eller efternamn.       -        "
                               "Det går även bra med Kid eller Mid-nummer."));
            l.text(Etikett::text_val,
                   platform::w("Välkommen att mata in förnamn efternamn Kid-nummer eller Mid-nummer"));
        }
    }
    l.text(Etikett::Tidtagare_Mini3, "");
    l.text(Etikett::Label_Mode, hhmm(in.nu));
    l.förgrund(Etikett::Label_Mode, "&H000000");
    l.bakgrund(Etikett::Label_Mode, "&HFFFFFF");
    // Under a minute the seconds show alone, blank at 0. Up to 60 minutes, minutes and seconds
    // show: d 125 gives "2", "5" and "05". Beyond that the date, time and club show, e.g. "3 Maj"
    // and "9:07".
    const std::int64_t minuter = d / 60;
    const std::int64_t sekunder = d - 60 * minuter;
    if (minuter == 0) {
        const std::string t = sekunder == 0 ? std::string() : std::to_string(sekunder);
        l.text(Etikett::Tidtagare, t);
        l.text(Etikett::Tidtagare_Mini1, t);
        l.text(Etikett::Rondtext, "");
        l.text(Etikett::Tidtagare_Mini2, "");
    } else if (minuter >= 1 && minuter <= 60) {
        l.text(Etikett::Tidtagare, std::to_string(minuter));
        l.text(Etikett::Tidtagare_Mini1, std::to_string(minuter));
        l.text(Etikett::Rondtext, std::to_string(sekunder));
        l.text(Etikett::Tidtagare_Mini2, tvåsiffrigt(static_cast<long>(sekunder)));
    } else {
        const int månad = in.nu.månad >= 1 && in.nu.månad <= 12 ? in.nu.månad : 0;
        const std::string datum = std::to_string(in.nu.dag) + " " + Månader[månad];
        const std::string klocka = std::to_string(in.nu.timme) + ":" + tvåsiffrigt(in.nu.minut);
        l.text(Etikett::Tidtagare_Mini1, datum);
        l.text(Etikett::Rondtext, datum);
        l.text(Etikett::Tidtagare, klocka);
        l.text(Etikett::Tidtagare_Mini2, klocka);
        l.förgrund(Etikett::Tidtagare, "&HFF0000");
        l.förgrund(Etikett::Rondtext, "&H400000");
        l.förgrund(Etikett::Tidtagare_Mini1, "&HFF0000");
        l.förgrund(Etikett::Tidtagare_Mini2, "&Hff0000");
        l.text(Etikett::Text_Antal, in.Klubb);
        l.förgrund(Etikett::Text_Antal, "&Hff0000");
        l.synlig(Etikett::Label_Rond, false);
        l.synlig(Etikett::Label_Mode, false);
    }
}

// The tables flagged in Bord_kvar among 1..30, in ascending order.
std::vector<int> flaggade_bord(const Klockindata& in) {
    // Takes only indices 1..30 that the table holds and that are nonzero; a missing table gives
    // none.
    std::vector<int> bord;
    if (!in.Bord_kvar) return bord;
    for (int t = 1; t <= 30; ++t)
        if (in.Bord_kvar->inom(t) && (*in.Bord_kvar)[t] != 0) bord.push_back(t);
    return bord;
}

}  // namespace

// ---- Derived values -------------------------------------------------------------------

int16 rondtid(const Visningsinställningar& s, int16 Brickor_per_rond) {
    // No boards per round counts as 2: Tid_rond 420 with 3 boards gives 1260, and with no boards
    // 840. A product past 16 bits raises the error that en_gång catches.
    const double brickor = Brickor_per_rond > 0 ? Brickor_per_rond : 2;
    return platform::till_int16(s.Tid_rond * brickor);
}

long guideronder(const std::string& Guide_Ronder) {
    // A value outside ±1e9 gives 0, as does NaN, which fails both comparisons; other values are
    // cut toward zero, so 7.9 gives 7.
    const double r = platform::tal(Guide_Ronder);
    if (!(r > -1e9 && r < 1e9)) return 0;
    return static_cast<long>(r);
}

long pausrond(const Visningsinställningar& s, const std::string& Guide_Ronder) {
    // The fixed Paus_rond applies unless Autopaus is 1 and a guide round count is given.
    if (Guide_Ronder.empty() || s.Autopaus != 1) return s.Paus_rond;
    const double r = platform::tal(Guide_Ronder);
    if (!(r > -1e9 && r < 1e9)) return s.Paus_rond;
    // Formatted with no decimals: halves go away from zero (7 rounds give 4).
    return static_cast<long>(std::round(r / 2));
}

std::optional<long> tid_tal(const std::string& Tid) {
    // Accepts only an optional sign and 1 to 9 digits after trimming, so stol cannot overflow. "
    // 12 " gives 12 and "-5" gives -5, while "", "-", "1.5" and "1234567890" give none.
    const std::string t = platform::trim(Tid);
    std::size_t i = 0;
    if (!t.empty() && (t[0] == '-' || t[0] == '+')) i = 1;
    if (i >= t.size() || t.size() - i > 9) return std::nullopt;
    for (std::size_t k = i; k < t.size(); ++k)
        if (t[k] < '0' || t[k] > '9') return std::nullopt;
    long n = std::stol(t.substr(i));
    return t[0] == '-' ? -n : n;
}

std::string mss(long sekunder) {
    // Minutes are not capped: 125 gives "2:05", 3725 gives "62:05" and -65 gives "-1:05".
    const bool negativ = sekunder < 0;
    const long s = negativ ? -sekunder : sekunder;
    return (negativ ? "-" : "") + std::to_string(s / 60) + ":" + tvåsiffrigt(s % 60);
}

std::int64_t veckosekund(const platform::Tidpunkt& t) {
    // Seconds since the start of day 1 of the week: day 2 at 01:00:00 gives 90000.
    return (t.veckodag() - 1) * 86400LL + t.timme * 3600LL + t.minut * 60LL + t.sekund;
}

Schemaläge schemaläge(const Schematabell& schema, std::int64_t nu) {
    // Walks from entry 1 to the first entry whose start lies no more than two hours (7200 s)
    // before now, and takes its code. An entry with Start 0 past the first ends the walk with
    // start 0 and keeps the previous entry's code, so d is minus now. Starts 1000 and 50000 with
    // now 20000 pick the second entry, giving d 30000.
    Schemaläge r;
    int i = 1;
    std::int64_t start = 0;
    for (;;) {
        r.kod = schema[i].Kod;
        start = schema[i].Start;
        if (nu <= start + 7200) break;
        ++i;
        // A schedule that fills every entry has no ending entry: past the last
        // one the lookup ends as if it had found one.
        if (!schema.inom(i)) {
            start = 0;
            break;
        }
        start = schema[i].Start;
        if (start == 0) break;
    }
    r.d = start - nu;
    return r;
}

// ---- The step -------------------------------------------------------------------------

Klockutfall klocksteg_läge(Data& data, Klockvärden& v, Klockminne& m, const Klockindata& in) {
    Klockutfall ut;
    // The caption copy begins as the line now shown. Idle, an unreadable Tid, Till_bords and Paus
    // all return before gemensam is set, so the common part runs only for the other states.
    std::string rondtext = in.Rondtext;
    Lista l(ut.åtgärder, rondtext);
    const Visningsinställningar& s = *in.inst;

    // Every state: the remove-pair box hidden, the wall clock shown.
    l.synlig(Etikett::Frame_delete, false);
    l.synlig(Etikett::Label_Mode, true);
    l.text(Etikett::Label_Mode, hhmm(in.nu));

    // The idle state never reads Tid, so a bad text there is not reported.
    if (v.Klockläge == Vilar) {
        viloläge(l, in);
        return ut;
    }
    const auto tid = läs_tid(data, v, m);
    if (!tid) return ut;
    Sekunder T{v, *tid};
    const long guide = guideronder(in.Guide_Ronder);

    switch (v.Klockläge) {
        case Till_bords: {
            // The time is shown before counting down: Tid 3 shows "0:03" and becomes 2. Once Tid
            // reaches -1, after "0:00" has shown, round 1 starts with the full round time.
            const std::string före = mss(T.tal);
            l.text(Etikett::Rondtext, före);
            l.förgrund(Etikett::Rondtext, "&H404040");
            l.text(Etikett::Text_Antal, platform::w("Bridgetävlingen startad"));
            l.förgrund(Etikett::Text_Antal, "&H404040");
            l.text(Etikett::Tidtagare_Mini3, "Tvl startad");
            l.förgrund(Etikett::Tidtagare_Mini3, "&He0e0e0");
            T.sätt(T.tal - 1);
            l.text(Etikett::Tidtagare, "Till bords");
            l.text(Etikett::Tidtagare_Mini1, "Till bords");
            l.förgrund(Etikett::Tidtagare, "&H00FFFF");
            l.förgrund(Etikett::Tidtagare_Mini1, "&H800080");
            l.text(Etikett::Tidtagare_Mini2, före);
            l.förgrund(Etikett::Tidtagare_Mini2, "&He0e0e0");
            if (T.tal <= -1) {
                l.text(Etikett::Tidtagare, "");
                l.text(Etikett::Tidtagare_Mini1, "");
                v.Aktuell_rond = 1;
                v.Klockläge = Spelar;
                if (auto rt = rondtid_rapporterad(data, m, in)) T.sätt(*rt);
                if (s.Auto_Visatimer == 1) l.frame_show(2);
                l.text(Etikett::Rondtext, "");
            }
            return ut;
        }
        case Paus:
            l.text(Etikett::Tidtagare, "Paus");
            l.text(Etikett::Tidtagare_Mini1, "Paus");
            l.förgrund(Etikett::Tidtagare, "&H00FFFF");
            l.förgrund(Etikett::Tidtagare_Mini1, "&H800080");
            l.förgrund(Etikett::Tidtagare_Mini3, "&H800080");
            l.text(Etikett::Rondtext, mss(T.tal));
            l.förgrund(Etikett::Rondtext, "&H404040");
            return ut;
        case Spelar: {
            const long paus = pausrond(s, in.Guide_Ronder);
            l.text(Etikett::Label_Bordsplacering, platform::w("Väntar på resultat i bridgetävlingen"));
            const auto rt = rondtid_rapporterad(data, m, in);
            // Shows "Rond n" for the first Tid_rondshow seconds: with round time 1260 and
            // Tid_rondshow 10 it shows while Tid, before this second's count, is 1251..1260. An
            // overflowing round time never shows it.
            if (rt && T.tal > *rt - s.Tid_rondshow) {
                const std::string rond = "Rond " + std::to_string(v.Aktuell_rond);
                l.text(Etikett::Rondtext, rond);
                l.förgrund(Etikett::Rondtext, "&H00f0f0");
                l.text(Etikett::Tidtagare_Mini2, rond);
                l.förgrund(Etikett::Tidtagare_Mini2, in.Brickor_per_rond > 0 ? "&H008000" : "&H800080");
            } else {
                l.text(Etikett::Rondtext, "");
                l.text(Etikett::Tidtagare_Mini2, "");
            }
            l.förgrund(Etikett::Tidtagare, "&H008000");
            l.förgrund(Etikett::Tidtagare_Mini1, "&H008000");
            // The rules below compare the counted-down value for equality, so a Tid that a button
            // has moved past a mark skips that event.
            T.sätt(T.tal - 1);
            if (guide == v.Aktuell_rond && s.Auto_Visasista == 1 && T.tal == s.Tid_Visasista) {
                l.frame_show(1);
                v.Klockläge = Vilar;
            }
            if (T.tal == s.Tid_Visares && s.Auto_Visares == 1) l.frame_show(1);
            // The warning starts at exactly Tid_Varning seconds, never in the pause round, and
            // blinks until the round ends.
            if (T.tal == s.Tid_Varning && v.Aktuell_rond != paus) v.Klockläge = Varning;
            if (T.tal < s.Tid_Pretime && v.Aktuell_rond == paus) {
                l.text(Etikett::Rondtext, platform::w("Strax café"));
                l.förgrund(Etikett::Rondtext, "&H00f0f0");
            }
            rondslut(data, m, l, T, in);
            break;
        }
        case Varning:
            T.sätt(T.tal - 1);
            varningsbild(l, T.tal);
            rondslut(data, m, l, T, in);
            break;
        case Byte:
            // The new round is the guide's last when the two numbers match.
            l.text(Etikett::Rondtext, guide == v.Aktuell_rond ? "Sista ronden" : "Byte");
            l.förgrund(Etikett::Rondtext, "&H00f0f0");
            l.text(Etikett::Tidtagare_Mini2, "Byte");
            l.förgrund(Etikett::Tidtagare_Mini2, "&H008000");
            T.sätt(T.tal - 1);
            // At 0 play resumes with the full round time; Auto_Visares brings up frame 2 here, but
            // frame 1 during play.
            if (T.tal <= 0) {
                if (s.Auto_Visares == 1) l.frame_show(2);
                v.Klockläge = Spelar;
                if (auto rt = rondtid_rapporterad(data, m, in)) T.sätt(*rt);
                l.text(Etikett::Rondtext, "");
            }
            break;
        default: {  // the coffee break, and any state a damaged status file brings
            // The break captions are skipped while the line already reads "Strax spel", as a
            // previous second left it.
            if (l.rondtext() != "Strax spel") {
                l.text(Etikett::Rondtext, platform::w("Café-tid"));
                l.förgrund(Etikett::Rondtext, "&H00f0f0");
                l.förgrund(Etikett::Tidtagare, "&H004000");
                l.text(Etikett::Tidtagare_Mini2, platform::w("Cafétid"));
                l.förgrund(Etikett::Tidtagare_Mini2, "&H800080");
            }
            T.sätt(T.tal - 1);
            const auto paus = paustid(data, m, s);
            // Frame 1 comes up once Tid_Visacafe1 seconds of the break have gone: a break of 900
            // with Tid_Visacafe1 60 does it at Tid 840.
            if (s.Auto_Visacafe == 1 && paus && T.tal + s.Tid_Visacafe1 == *paus) l.frame_show(1);
            // Under Tid_Visacafe2, every second brings frame 2 and "Strax spel".
            if (T.tal < s.Tid_Visacafe2) {
                l.frame_show(2);
                l.text(Etikett::Rondtext, "Strax spel");
            }
            if (T.tal <= 0) {
                if (auto rt = rondtid_rapporterad(data, m, in)) T.sätt(*rt);
                v.Klockläge = Spelar;
                l.text(Etikett::Rondtext, "");
            }
            break;
        }
    }
    // Only the counting states get here, so only they get the common part.
    ut.gemensam = true;
    return ut;
}

std::vector<Åtgärd> klocksteg_gemensam(Data& data, Klockvärden& v, Klockminne& m, const Klockindata& in) {
    std::vector<Åtgärd> a;
    std::string rondtext = in.Rondtext;
    Lista l(a, rondtext);
    const Visningsinställningar& s = *in.inst;
    // Tid is read again after the state's part has written its counted value, so the common part
    // sees this second's Tid.
    const auto tid = läs_tid(data, v, m);
    if (!tid) return a;
    Sekunder T{v, *tid};

    // C1: the big clock.
    const std::string klocka = mss(T.tal);
    l.text(Etikett::Tidtagare, klocka);
    l.text(Etikett::Tidtagare_Mini1, klocka);

    // C2: no result at all yet.
    if (in.Resultat_klara == 0) {
        // With no results at all, only the clock and the notice are shown, and no round counts.
        l.text(Etikett::Text_Antal, "Inga resultat klara");
        l.förgrund(Etikett::Text_Antal, "&h002000");
        l.text(Etikett::Tidtagare_Mini3, "Inga resultat");
        return a;
    }

    // C3: the open boards of the round. A round outside the grids has no counts:
    // no round ends early from results the clock cannot see. Without boards per
    // round no board of the round is looked at, so none is open: the results
    // line says so, but the grids cannot tell that the round's results are in,
    // so such a round ends by its time alone, and the last round's completion
    // comes once that time has run out.
    const int r = v.Aktuell_rond;
    const bool utan_brickor = in.Brickor_per_rond <= 0;
    // Boards are capped at 101 slots; a grid row or round the table does not hold is skipped below
    // rather than read.
    const int brickor = std::min<int>(in.Brickor_per_rond, Gridgräns + 1);
    // Without boards per round the loop runs zero times, so the checks on the round and the grid
    // are not needed.
    if (!utan_brickor && (r < 0 || r > Gridgräns || !in.Resultat_kvar)) return a;
    int öppna = 0, k = 0;
    std::vector<int> antal;
    for (int b = 0; b < brickor; ++b) {
        // Counts every slot looked at, even one the grid does not hold.
        ++data.Genomgångna_poster;
        const Tabell<Tabell<int16>>& g = *in.Resultat_kvar;
        if (!g.inom(b) || !g[b].inom(r)) continue;
        const int n = g[b][r];
        if (n > 0) {
            ++öppna;
            // k keeps the count of the last open board; antal keeps all the counts in board order.
            k = n;
            antal.push_back(n);
        }
    }
    // While the warning line shows "OBS!", Text_Antal keeps the warning's colours.
    if (l.rondtext() != "OBS!") l.förgrund(Etikett::Text_Antal, "&H00C000");
    l.förgrund(Etikett::Tidtagare_Mini3, "&H00C000");
    const long guide = guideronder(in.Guide_Ronder);

    if (öppna == 0) {
        l.text(Etikett::Text_Antal, platform::w("Alla resultat klara på ronden"));
        l.text(Etikett::Tidtagare_Mini3, "");
        // All results are in with more than 5 seconds left. In the last round the clock goes idle
        // at once. Auto_Rondslut cuts Tid to 1, so the next second's count reaches 0 and ends the
        // round.
        if (T.tal > 5 && !utan_brickor) {
            if (guide == v.Aktuell_rond) {
                l.frame_show(1);
                v.Klockläge = Vilar;
            }
            if (s.Auto_Rondslut == 1) T.sätt(1);
        }
        // The last round's completion also needs Lastpair 0 or more, and without boards it waits
        // for Tid to run out. The prize-giving frames switch only when Auto_Frispel is 1 and
        // prize-giving is not already up.
        if (guide == v.Aktuell_rond && 0 <= s.Lastpair && (!utan_brickor || T.tal <= 0)) {
            T.sätt(1);
            if (s.Auto_Frispel == 1 && in.Prisutdelning_ram == 0) {
                l.ram(2, false);
                l.ram(3, true);
                l.gör(Typ::Prisutdelning);
                l.gör(Typ::Reklam_av);
            }
        }
    } else if (öppna == 1) {
        const std::vector<int> bord = flaggade_bord(in);
        // One open board, and k is its count of results left. With k 1 each flagged table
        // overwrites the line, so tables 3 and 12 leave "Bord nummer 12 kvar".
        if (k == 1) {
            for (int t : bord) {
                l.text(Etikett::Text_Antal, "Bord nummer " + std::to_string(t) + " kvar");
                l.text(Etikett::Tidtagare_Mini3, "Bord " + std::to_string(t) + " kvar");
            }
        } else if (k == 2) {
            std::string lista;
            for (int t : bord) lista += std::to_string(t) + " och ";
            // Joins with " och " and cuts the last four characters, keeping one blank. Tables 3
            // and 12 give "Bord 3 och 12 kvar"; with none flagged the line is "Bord kvar".
            lista = lista.size() >= 4 ? lista.substr(0, lista.size() - 4) : std::string();
            l.text(Etikett::Text_Antal, "Bord " + lista + "kvar");
            l.text(Etikett::Tidtagare_Mini3, "Bord " + lista + "kvar");
        } else if (k <= 6) {
            std::string lista;
            // Each table gets a leading blank: k 4 with tables 3 and 7 gives "4 bord kvar:  3 7".
            for (int t : bord) lista += " " + std::to_string(t);
            l.text(Etikett::Text_Antal, std::to_string(k) + " bord kvar: " + lista);
            l.text(Etikett::Tidtagare_Mini3, std::to_string(k) + " bord kvar");
        } else {
            l.text(Etikett::Text_Antal, "Resultat kvar: " + std::to_string(k));
            l.text(Etikett::Tidtagare_Mini3, "Kvar: " + std::to_string(k));
        }
        // Before the last round, a single open board with at most Pair results left ends the round
        // the next second.
        if (guide > v.Aktuell_rond && k <= s.Pair) T.sätt(1);
    } else {
        std::string lista;
        // Several open boards list their counts joined with "+": counts 2 and 1 give "2+1".
        for (std::size_t i = 0; i < antal.size(); ++i) lista += (i ? "+" : "") + std::to_string(antal[i]);
        l.text(Etikett::Text_Antal, "Resultat kvar: " + lista);
        l.text(Etikett::Tidtagare_Mini3, "Kvar: " + lista);
    }
    return a;
}

std::vector<Åtgärd> klocksteg(Data& data, Klockvärden& v, Klockminne& m, const Klockindata& in) {
    Klockutfall ut = klocksteg_läge(data, v, m, in);
    // Non-counting states hand back their own list alone.
    if (!ut.gemensam) return std::move(ut.åtgärder);
    // The common part sees the line under the clock as the state's part left it.
    Klockindata efter = in;
    // The last Rondtext text of the state's part becomes the common part's starting caption, so
    // its "OBS!" test sees the warning set this second.
    for (const Åtgärd& a : ut.åtgärder)
        if (a.typ == Typ::Text && a.etikett == Etikett::Rondtext) efter.Rondtext = a.text;
    std::vector<Åtgärd> g = klocksteg_gemensam(data, v, m, efter);
    // The common records are appended after the state's records.
    ut.åtgärder.insert(ut.åtgärder.end(), g.begin(), g.end());
    return std::move(ut.åtgärder);
}

}  // namespace klocka
