/*
 * Turns a guide card's lines into header texts and counts, each pair's seat text and the movement,
 * all written through the references held in a Guidemål. läs_platskort walks the lines once, with
 * counters for the current table and round; generera_platser instead derives round-one seats and
 * the counts from the pair count and a generated card's name.
 */
#include "live/guide_step.h"

#include "data/guide_header.h"
#include "data/guide_lines.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace live {
namespace {

// A field's number, or none when the field is absent or not a number.
std::optional<int16> nummer(std::optional<std::string_view> fält) {
    // Any nonzero result from the strict parse counts as not a number and gives none.
    int16 n = 0;
    if (!fält || platform::prova_strikt_int16(*fält, n) != 0) return std::nullopt;
    return n;
}

// The bound matches the 101 entries of Bordsplats; for example, pair 7 at table 3 with " N-S"
// stores "3 N-S".
void sätt_plats(std::array<std::string, 101>& platser, std::optional<int16> nr, int bord, std::string_view ändelse) {
    if (!nr || *nr < 0 || *nr > 100) return;  // a number outside 0..100 gets no seat text
    platser[static_cast<std::size_t>(*nr)] = std::to_string(bord) + platform::w(ändelse);
}

// The text always takes the value, but the count changes only when the value parses, so a
// non-number keeps the count already in the record.
void räkning(std::string& text, int16& antal, const std::string& värde) {
    text = värde;
    if (const auto n = nummer(std::string_view(värde))) antal = *n;
}

}  // namespace

bool är_genererad(const std::string& namn) { return namn.find("-Autogen.txt") != std::string::npos; }

std::vector<std::string> läs_platskort(const std::vector<std::string>& rader, const Guidemål& m,
                                       const std::function<void()>& okänd) {
    const bool individuell = m.t.Tävlingstyp == 4;
    std::vector<std::string> kopia;
    // The movement of this card only: what the competition reader built from its
    // own reading earlier in the pass is dropped.
    m.Förflyttning.skapa(static_cast<int>(platform::avrunda(m.t.Antal_par / 2.0)));
    int T = 0;
    int R = 1;  // round lines above the first table line are stored under table 0 from round 1
    // Set at each table line and cleared after that table's first round line with seats, so only
    // that round gives seat texts.
    bool platser = false;
    bool okänd_sagd = false;
    for (const std::string& rad : rader) {
        kopia.push_back(rad);
        switch (guide::radslag(rad, false, guide::Platsläsning)) {
            // The end line is pushed before returning, so the copy includes it.
            case guide::Radslag::Slut: return kopia;
            case guide::Radslag::Huvud: {
                std::string_view v;
                const guide::Huvudnyckel nyckel = guide::huvudnyckel(rad, guide::Platsläsning, v);
                const std::string värde(v);
                Guidetexter& g = m.texter;
                using enum guide::Huvudnyckel;
                // Keys not listed here call okänd at most once per read.
                if (nyckel == Guide) g.nr = värde;
                else if (nyckel == Brickor) räkning(g.brickor, m.t.Antal_brickor, värde);
                else if (nyckel == Ronder) räkning(g.ronder, m.t.Antal_ronder, värde);
                else if (nyckel == Perrond) räkning(g.perrond, m.t.Brickor_per_rond, värde);
                else if (nyckel == Nummer) g.nummer = värde;
                else if (nyckel == Version) g.version = värde;
                else if (nyckel == Frirondspar) g.frirondspar = värde;
                else if (nyckel == Datum) g.datum = värde;
                else if (nyckel == Sign) g.sign = värde;
                else if (nyckel == Text) g.text = värde;
                else if (okänd && !okänd_sagd) {
                    okänd_sagd = true;
                    okänd();
                }
                break;
            }
            case guide::Radslag::Bord:
                if (T < INT16_MAX) ++T;
                R = 1;
                platser = true;
                break;
            case guide::Radslag::Rond: {
                const guide::Rondrad f = guide::dela_rondrad(rad, individuell);
                // Seat texts from the first round line of a table that has both "-" and TAB.
                if (platser && f.nord_syd && f.har_tab) {
                    if (!individuell) {
                        sätt_plats(m.Bordsplats, nummer(f.nord_syd), T, " N-S");
                        sätt_plats(m.Bordsplats, nummer(f.öst_väst), T, " Ö-V");
                    } else {
                        sätt_plats(m.Bordsplats, nummer(f.nord_syd), T, " N");
                        sätt_plats(m.Bordsplats, nummer(f.nord_syd2), T, " S");
                        sätt_plats(m.Bordsplats, nummer(f.öst_väst), T, " Ö");
                        sätt_plats(m.Bordsplats, nummer(f.öst_väst2), T, " V");
                    }
                    platser = false;
                }
                // Setting the upper bound to 50 before indexing makes tables 0..50 reachable; the
                // movement of a table past 50 is skipped below.
                m.Förflyttning.ändra_övre(50);
                if (T <= 50 && R <= Max_rond) {
                    Rondplatspost& p = m.Förflyttning[T].Rondplats[R];
                    if (f.nord_syd)
                        if (const auto n = nummer(f.nord_syd)) p.Nord_syd = *n;
                    // A pairs card takes East-West only from a line with a TAB, while an
                    // individual card always takes it.
                    if (const auto n = nummer(individuell ? f.öst_väst : (f.har_tab ? f.öst_väst : std::nullopt)))
                        p.Öst_väst = *n;
                    if (const auto n = nummer(f.bricka)) p.Första_bricka = *n;
                }
                // R stops at Max_rond + 1, so further round lines of the same table store nothing.
                if (R <= Max_rond) ++R;
                else R = Max_rond + 1;
                break;
            }
        }
    }
    return kopia;
}

void generera_platser(int16 Antal_par, const std::string& namn, const Guidemål& m) {
    const int P = Antal_par;
    // B is the table count and must index Platsbitar; for example, 8 pairs give 4 tables.
    const int B = static_cast<int>(platform::avrunda(P / 2.0));
    if (B >= 1 && B < static_cast<int>(Platsbitar.size())) {
        // Entry 1 is empty: the one table of two pairs has no "1" for table 1,
        // so the lower pair sits East-West.
        const std::string_view s = Platsbitar[static_cast<std::size_t>(B)];
        for (int x = 1; x <= B; ++x) {
            // Pair x meets pair P+1-x at table x; with 8 pairs, table 1 seats pairs 1 and 8, and
            // table 4 seats pairs 4 and 5.
            const int y = P + 1 - x;
            const std::size_t i = static_cast<std::size_t>(x - 1);
            // A '1' at position x-1 puts pair x North-South and its opponent East-West; any other
            // character, or an entry too short, reverses that.
            const bool ns = i < s.size() && s[i] == '1';
            sätt_plats(m.Bordsplats, static_cast<int16>(x), x, ns ? " N-S" : " Ö-V");
            sätt_plats(m.Bordsplats, static_cast<int16>(y), x, ns ? " Ö-V" : " N-S");
        }
    }
    // The counts: after the second "-", boards, rounds and boards per round.
    std::string rest = namn;
    // Drops the text up to two dashes; for example, "OBG-8-24-7-3-Autogen.txt" leaves
    // "24-7-3-Autogen.txt".
    for (int i = 0; i < 2; ++i) {
        const std::size_t p = rest.find('-');
        rest = p == std::string::npos ? std::string() : rest.substr(p + 1);
    }
    auto fält = [&]() {
        const std::size_t p = rest.find('-');
        std::string f = rest.substr(0, p);
        rest = p == std::string::npos ? std::string() : rest.substr(p + 1);
        return f;
    };
    // For the example above, the three calls give 24, 7 and 3.
    räkning(m.texter.brickor, m.t.Antal_brickor, fält());
    räkning(m.texter.ronder, m.t.Antal_ronder, fält());
    räkning(m.texter.perrond, m.t.Brickor_per_rond, fält());
}

}  // namespace live
