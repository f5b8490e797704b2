/*
 * Reads the small keyed files the live show watches and builds the texts it shows. Lines of the
 * form "[KEY]value" are read in three ways: the competition file's COUNTER, the alert file's
 * values, and a Resultatskanning fed one line at a time. In that scan, board and row lines set a
 * position that a later function line is counted against. Counts are int16 that stop at their
 * maximum instead of wrapping. The remaining functions turn values into the heading, a font size
 * at which the heading fits, a description of the competition's settings and the window title.
 */
#include "live/alert_rules.h"

#include <algorithm>
#include <cstdint>

#include "app/version.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace live {
namespace {

// A count already at INT16_MAX stays there instead of overflowing.
void öka(int16& n) {
    if (n < INT16_MAX) ++n;
}

}  // namespace

std::optional<std::int32_t> heltalsräknare(double värde) {
    if (!(värde >= INT32_MIN && värde <= INT32_MAX)) return std::nullopt;  // NaN too
    // Casting through int64 drops any fraction, so 12.5 becomes 12 and differs from the value; the
    // range test before it keeps the cast defined.
    if (värde != static_cast<double>(static_cast<std::int64_t>(värde))) return std::nullopt;
    return static_cast<std::int32_t>(värde);
}

// Returns at the first line whose key is COUNTER in any case, so a later COUNTER line is never
// seen; no such line gives no value.
std::optional<std::int32_t> tävlingsfilens_räknare(std::string_view innehåll) {
    std::size_t start = 0;
    while (start < innehåll.size()) {
        std::size_t slut = innehåll.find('\n', start);
        if (slut == std::string_view::npos) slut = innehåll.size();
        const std::string_view rad = innehåll.substr(start, slut - start);
        start = slut + 1;
        const std::size_t p = rad.find(']');
        if (rad.empty() || rad[0] != '[' || p == std::string_view::npos) continue;
        // Since rad[0] is '[', p is at least 1, so p - 1 cannot wrap.
        if (!platform::iequals(rad.substr(1, p - 1), "COUNTER")) continue;
        std::string_view värde = rad.substr(p + 1);
        if (!värde.empty() && värde.back() == '\r') värde.remove_suffix(1);
        return heltalsräknare(platform::tal(std::string(värde)));
    }
    return std::nullopt;
}

bool har_slutrad(std::string_view innehåll) {
    // The end line stands last: looked for from the end, past blank lines.
    std::size_t slut = innehåll.size();
    // Walks back one line at a time: slut is the end of the current line, start the LF before it,
    // or npos for the first line.
    while (slut > 0) {
        const std::size_t start = innehåll.rfind('\n', slut - 1);
        const std::size_t b = start == std::string_view::npos ? 0 : start + 1;
        // Trimmed twice, because blanks may stand on both sides of a CR: "[END] \r " trims to
        // "[END] \r", loses its CR to "[END] ", and trims to "[END]".
        const std::string rad = platform::trim(innehåll.substr(b, slut - b));
        std::string_view r(rad);
        if (!r.empty() && r.back() == '\r') r.remove_suffix(1);
        const std::string t = platform::trim(r);
        // The last line with text decides alone; anything other than [END] gives false without
        // looking further up.
        if (!t.empty()) return platform::iequals(t, "[END]");
        if (start == std::string_view::npos) break;
        slut = start;
    }
    return false;
}

// Cuts after the last backslash, then after the last slash of what remains: "C:\a/b.txt" gives
// "b.txt".
std::string utan_mapp(std::string_view namn) {
    if (const auto p = namn.rfind('\\'); p != std::string_view::npos) namn.remove_prefix(p + 1);
    if (const auto p = namn.rfind('/'); p != std::string_view::npos) namn.remove_prefix(p + 1);
    return std::string(namn);
}

// A later line with the same key overwrites an earlier one; keys are compared upper-cased, and
// values are kept exactly as they stand after ']'.
Larmvärden läs_larmfil(const std::vector<std::string>& rader) {
    Larmvärden v;
    // Only Körfel is caught; on it the optional keeps its earlier value, or stays empty if no
    // earlier line of that key set it.
    auto antal = [](const std::string& värde, std::optional<int16>& ut) {
        try {
            ut = platform::strikt_int16(värde);
        } catch (const platform::Körfel&) {
            // Not a number: the count stands.
        }
    };
    for (const std::string& rad : rader) {
        if (rad.empty() || rad[0] != '[') continue;  // comments (";") and other lines
        const std::size_t slut = rad.find(']');
        if (slut == std::string::npos) continue;
        const std::string nyckel = platform::to_upper(std::string_view(rad).substr(1, slut - 1));
        const std::string värde = rad.substr(slut + 1);
        if (nyckel == "FILENAME") v.filename = utan_mapp(värde);
        else if (nyckel == "VERSION") v.version = värde;
        else if (nyckel == "MODIFIED") v.modified = värde;
        else if (nyckel == "COUNTER") v.counter = värde;
        else if (nyckel == "COFFEE") antal(värde, v.kaffe);
        else if (nyckel == "SMORGAS") antal(värde, v.smörgås);
        else if (nyckel == "BULLE") antal(värde, v.bulle);
    }
    return v;
}

void Resultatskanning::rad(std::string_view rad) {
    const std::size_t slut = rad.find(']');
    if (slut == std::string_view::npos) return;
    // The key runs from the second character (the first is not looked at).
    // Every line is looked at, so the key is told by its length first and
    // then compared without regard to case, letter by letter (a key's letters
    // are ASCII: only their two cases fold to them).
    const std::string_view nyckel = rad.substr(rad.empty() ? 0 : 1, slut == 0 ? 0 : slut - 1);
    // The switch has already matched the key's length, so nyckel[i] is in range; OR-ing 0x20 folds
    // an upper-case ASCII letter to lower case.
    auto är = [&](std::string_view liten) {
        for (std::size_t i = 0; i < liten.size(); ++i)
            if ((static_cast<unsigned char>(nyckel[i]) | 0x20) != static_cast<unsigned char>(liten[i])) return false;
        return true;
    };
    const std::string_view värde = rad.substr(slut + 1);
    switch (nyckel.size()) {
        case 3:
            if (är("row")) rad_ = platform::tal(värde);
            return;
        case 5:
            // A board line also resets the row to 0, so a function line that comes before the new
            // board's row line is ignored.
            if (är("board")) {
                bricka_ = platform::tal(värde);
                rad_ = 0;
            }
            return;
        case 6:
            if (är("header")) antal.rubrik = std::string(värde);
            return;
        case 7:
            // A non-empty score for either side marks results as present; a resultlist line clears
            // the mark again.
            if ((är("scorens") || är("scoreew")) && !värde.empty()) antal.finns = 1;
            return;
        case 8:
            if (är("function")) funktion(värde);
            return;
        case 10:
            if (är("resultlist")) antal.finns = 0;
            return;
        default: return;
    }
}

// Each function line with a row set goes into exactly one of ospelade ("0"), blinda ("8") or klara
// (any other value), and also into totalt when its row is found and neither pair of that row is
// the blind pair.
void Resultatskanning::funktion(std::string_view värde) {
    const double r = rad_;
    // Row 0, as after a board line, means no row has been given yet.
    if (r == 0) return;
    // A board or row outside the tables is counted, but not as expected.
    const double b = bricka_;
    // Fractions fail the comparisons with the truncated value, so board 3.5 or row 2.5 adds
    // nothing to totalt.
    if (brickor_.inom(static_cast<long long>(b)) && b == static_cast<long long>(b) && r >= 0 && r <= Max_rad &&
        r == static_cast<long long>(r)) {
        const Resultatrad& rr = brickor_[static_cast<long long>(b)].Rader[static_cast<long long>(r)];
        if (rr.Par_NS != blindpar_ && rr.Par_ÖV != blindpar_) öka(antal.totalt);
    }
    if (värde == "0") öka(antal.ospelade);
    else if (värde == "8") öka(antal.blinda);
    else öka(antal.klara);
}

// Also drops the character in front of "(TL" and keeps at most Längsta_rubrik bytes: "Cup (TL x)"
// has p 4 and gives "Cup".
std::string rubriktext(const std::string& värde) {
    const std::size_t p = värde.find("(TL");
    // "(TL" at the very start: nothing stands before it, and the whole value shows.
    const std::size_t längd = p == std::string::npos || p == 0 ? värde.size() : p - 1;
    return värde.substr(0, std::min(längd, Längsta_rubrik));
}

// Steps down from 35 in halves, trying 34.5 first, and stops at the first size that fits bredd or
// once the size is no longer above minsta; with minsta 30 and nothing fitting, the result is 30.
double rubrikstorlek(const std::string& text, platform::Typsnitt font, const platform::Textmätare& m,
                     double bredd, double minsta) {
    double storlek = 35;
    do {
        storlek -= 0.5;
        font.storlek = storlek;
    } while (storlek > minsta && m.mät(text, font).bredd > bredd);
    return storlek;
}

// An Hcp_läge above 2 shows as FSB, a Blindrond_regel above 1 as always 60%, and any Mode other
// than "0" or "1" as Slave; Barometer is named when its value is 0.
std::string alternativtext(const Tävlingsfil& t, const std::string& Mode, const std::string& Mapp_Dator) {
    using platform::w;
    std::string s = " *** Variabler: ";
    switch (t.Hcp_läge) {
        case 0: s += "Inget handikapp"; break;
        case 1: s += w("Handikapp poäng"); break;
        case 2: s += "Handikapp procent%"; break;
        default: s += "Handikapp FSB"; break;
    }
    if (t.Barometer == 0) s += " - Barometer";
    if (t.Blindpar_nr > 0) {
        s += " - Blindpar:" + std::to_string(t.Blindpar_nr);
        switch (t.Blindrond_regel) {
            case 0: s += w(" - Blindrond:Egen procent (60% första ronden)"); break;
            case 1: s += " - Blindrond:60% tills klart, sen egen procent"; break;
            default: s += "  - Blindrond:Alltid 60%"; break;
        }
    }
    if (t.Nivellering == 1) s += " - Nivillering";
    if (t.Neuberg == 1) s += " - Neubergs formel";
    if (t.Räkna_under_tvl == 1) s += w(" - Uträkning under tvl");
    if (t.Medel_justeras == 1) s += " - Medel justeras";
    if (Mode == "0") s += " - Master-mode: Egen dator (C:)";
    else if (Mode == "1") s += " - Master-mode: \\\\" + Mapp_Dator;
    else s += " - Slave-mode: \\\\" + Mapp_Dator;
    return s;
}

// The show's own version comes from app::versionstext(), and `version` follows the second label.
std::string fönsterrubrik(const std::string& version, const std::string& Tävlingsnamn,
                          std::int32_t uppdateringar, const std::string& tid) {
    return "Ombrasko-SHOW - Version: " + app::versionstext() + "                - Ombrasko " + version +
           platform::w(" - Tävling ") + Tävlingsnamn + " - Uppdateringar:" + std::to_string(uppdateringar) +
           " - Tid: " + tid;
}

}  // namespace live
