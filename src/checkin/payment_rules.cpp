/*
 * Handles the payment window's money and texts: amounts are read into and written from öre, and
 * the window's headlines, pay steps, confirmations and end page are built from them. One
 * Betalningsläge carries the state through the functions. betala sets Summa and may set a
 * Kontobelopp; bekräfta records a player's order code and may turn Kontoläge to the other player.
 * slutsida, debiteringar, kontorader and svarskod then read what those left. The account and
 * journal paths, and the reading of the account file, are here as well.
 */
#include "checkin/payment_rules.h"

#include <cctype>

#include "data/file_bounds.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/text.h"

namespace betalning {
namespace {

using platform::w;

constexpr char CR = '\r';
// Whole kronor beyond twelve digits make the parser give up (nullopt) instead of growing further.
constexpr Öre Största_kronor = 999'999'999'999;  // 12 digits

bool blank(char c) { return c == ' ' || c == '\t'; }
bool siffra_vid(std::string_view t, std::size_t i) {
    return i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]));
}

// A "." at i that separates thousands: three digits follow it, and after them
// the decimal comma or the next such group ("1.234,50", "1.234.567,00"). A "."
// followed by anything else is a decimal sign ("12.50", "1.234").
bool tusental(std::string_view t, std::size_t i) {
    while (i < t.size() && t[i] == '.') {
        if (!siffra_vid(t, i + 1) || !siffra_vid(t, i + 2) || !siffra_vid(t, i + 3)) return false;
        i += 4;
        if (i < t.size() && t[i] == ',' && siffra_vid(t, i + 1)) return true;
    }
    return false;
}

// Reads an amount from position i; i is left after the last character used.
std::optional<Öre> läs(std::string_view t, std::size_t& i) {
    auto hoppa = [&] {
        while (i < t.size() && blank(t[i])) ++i;
    };
    // Blanks are skipped both before and after the sign, so "- 12" reads as -1200 öre.
    hoppa();
    bool negativ = false;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) {
        negativ = t[i] == '-';
        ++i;
        hoppa();
    }
    Öre kronor = 0;
    bool siffror = false;
    // Blanks between digits are passed over ("1 234" reads 1234). Thousands dots count only after
    // a first digit, so ".50" still reaches the decimal branch.
    while (i < t.size() && (std::isdigit(static_cast<unsigned char>(t[i])) || blank(t[i]) ||
                            (siffror && tusental(t, i)))) {
        if (std::isdigit(static_cast<unsigned char>(t[i]))) {
            kronor = kronor * 10 + (t[i] - '0');
            if (kronor > Största_kronor) return std::nullopt;
            siffror = true;
        }
        ++i;
    }
    Öre öre = 0;
    // A decimal sign counts only with a digit after it; in "12," the comma is left unread and the
    // amount is 1200.
    if (i < t.size() && (t[i] == ',' || t[i] == '.') && i + 1 < t.size() &&
        std::isdigit(static_cast<unsigned char>(t[i + 1]))) {
        ++i;
        int n = 0;
        int tredje = -1;       // the first digit past the öre
        bool mer = false;      // any non-zero digit after that
        while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) {
            const int d = t[i] - '0';
            // The first two decimals are the öre, the third decides the rounding, and any later
            // non-zero digit only breaks a tie.
            if (n < 2) {
                öre = öre * 10 + d;
            } else if (n == 2) {
                tredje = d;
            } else if (d != 0) {
                mer = true;
            }
            ++n;
            ++i;
        }
        // One decimal means tenths: "2,5" gives 250 öre.
        if (n == 1) öre *= 10;
        siffror = true;
        // Round at the öre, halves to even.
        if (tredje > 5 || (tredje == 5 && (mer || (öre % 2) == 1))) ++öre;
    }
    // A sign or blanks without any digit is no amount.
    if (!siffror) return std::nullopt;
    const Öre v = kronor * 100 + öre;
    return negativ ? -v : v;
}

// The advice line closing the pair headlines when both players have accounts.
const std::string& P() {
    static const std::string s = w("Välj 'Direktval' om Du bara skall betala för Dig själv. Annars kanske "
                                   "en spelare betalar för båda, välj då 'Väljer själv vad!'");
    return s;
}
// The advice line for when only player 1 has an account.
const std::string& Q() {
    static const std::string s = w("Välj 'Direktval' om Du bara skall betala för Dig själv. Annars kanske "
                                   "Du vill betala startavgiften för båda och bestämma kaffe och smörgås. "
                                   "Välj då 'Väljer själv vad!'");
    return s;
}

// An unreadable balance reads as 0 here, so it is not a debt.
bool skuld(const std::string& text) { return belopp(text) < 0; }

// A count outside 0..9 is written as '0', so each position of a payment code stays one digit.
std::string siffra(int n) { return std::string(1, static_cast<char>('0' + (n >= 0 && n <= 9 ? n : 0))); }

}  // namespace

std::optional<Öre> läs_belopp(std::string_view text) {
    std::size_t i = 0;
    return läs(text, i);
}

// Any text that holds no amount costs or holds nothing: 0.
Öre belopp(std::string_view text) { return läs_belopp(text).value_or(0); }

std::optional<Öre> saldo_värde(std::string_view text) {
    std::size_t i = 0;
    const auto v = läs(text, i);
    if (!v) return std::nullopt;
    // An exponent makes it a number no account holds ("-1e308").
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        if (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) return std::nullopt;
    }
    return v;
}

std::optional<Öre> strikt_belopp(std::string_view text) {
    std::size_t i = 0;
    const auto v = läs(text, i);
    while (i < text.size() && blank(text[i])) ++i;
    if (!v || i != text.size()) return std::nullopt;
    return v;
}

std::string belopp_text(Öre öre) {
    const bool negativ = öre < 0;
    // Negation in unsigned arithmetic also covers the most negative Öre.
    const std::uint64_t a = negativ ? 0 - static_cast<std::uint64_t>(öre) : static_cast<std::uint64_t>(öre);
    std::string s = std::to_string(a / 100);
    const unsigned rest = static_cast<unsigned>(a % 100);
    // A zero öre part is dropped, and so is a trailing zero: 12350 gives "123,5", 5 gives "0,05",
    // -250 gives "-2,5".
    if (rest != 0) {
        s += ',';
        s += static_cast<char>('0' + rest / 10);
        if (rest % 10 != 0) s += static_cast<char>('0' + rest % 10);
    }
    return negativ ? "-" + s : s;
}

// The test is on the balance after the purchase: a balance of 0 with a sum equal to Skuldgräns
// already counts as too large.
bool skuld_för_stor(Öre saldo, Öre summa) { return saldo - summa <= -Skuldgräns; }

std::string vägran_text() {
    return w("Din skuld är ") + belopp_text(Skuldgräns) +
           w(" kronor eller mer, så Du kan INTE anmäla Dig här!") + "\r\n\n" +
           w("Anmäl Dig hos tävlingsledaren och reglera skulden till bridgeklubben!");
}

std::string vägran_rubrik() { return w("Ombrasko - Show För stor skuld på kontot!"); }

// An unreadable price costs 0, while its text is still kept to be shown as the main window holds
// it.
Priser Priser::från_texter(const std::string& spelavgift, const std::string& kaffe,
                          const std::string& smorgas, const std::string& bulle) {
    Priser p;
    p.spelavgift = belopp(spelavgift);
    p.kaffe = belopp(kaffe);
    p.smorgas = belopp(smorgas);
    p.bulle = belopp(bulle);
    p.spelavgift_text = spelavgift;
    p.kaffe_text = kaffe;
    p.smorgas_text = smorgas;
    p.bulle_text = bulle;
    return p;
}

void nollställ(Betalningsläge& l) {
    l.Beställt_spelavgift = l.Beställt_kaffe = l.Beställt_smorgas = l.Beställt_bulle = 0;
    l.Kontobelopp1 = l.Kontobelopp2 = 0;
    // "0000" marks a player with nothing confirmed; bara_bekräftat and kontorader rely on that
    // code.
    l.Betalkod1 = l.Betalkod2 = "0000";
    l.Betalknapp1 = 0;
    l.Betalknapp2 = 5;
}

Öppning öppning(const Betalningsläge& l) {
    Öppning ö;
    const std::string& S1 = l.Spelarnamn1;
    const std::string& S2 = l.Spelarnamn2;
    const std::string& K = l.Klubbnamn;
    // Balances are shown as the account files write them.
    const std::string& B1 = l.Saldo1;
    const std::string& B2 = l.Saldo2;
    ö.bilder = l.individuell ? std::vector<int>{1, 2, 3, 20} : std::vector<int>{0, 1, 2, 3, 4};
    // A negative balance on either account turns the headline white on red.
    if (belopp(l.Saldo1) >= 0 && belopp(l.Saldo2) >= 0) {
        ö.text = Färg::Svart;
        ö.bakgrund = Färg::Knappyta;
    } else {
        ö.text = Färg::Vit;
        ö.bakgrund = Färg::Röd;
    }
    // Player 1's account is looked up only in pair competitions.
    const bool k1 = !l.individuell && l.konto1();
    const bool k2 = l.konto2();
    if (k1 && k2) {
        ö.Kontoläge = 3;
        if (skuld(l.Saldo1) && skuld(l.Saldo2)) {
            ö.rubrik = w("Inte bra, både ") + S1 + "(" + B1 + w(":-) och ") + S2 + " (" + B2 +
                       w(":-) har skuld på kontot till ") + K + "!" + CR +
                       w("Välj 'Direktval' om Du bara skall betala för Dig själv. Annars kanske en "
                         "spelare betalar för båda, välj då 'Väljer själv vad!' Se även till att "
                         "reglera skulden!");
        } else if (skuld(l.Saldo1)) {
            ö.rubrik = w("Inte bra, ") + S1 + w(" har en skuld på ") + B1 + w(":- men ") + S2 + w(" har ") +
                       B2 + w(":- på konto på ") + K + "!" + CR + P() + " " + S1 +
                       w(" bör reglera skulden på ") + B1 + ":-!";
        } else if (skuld(l.Saldo2)) {
            ö.rubrik = w("Inte bra, ") + S1 + w(" har ") + B1 + w(":- men  ") + S2 + w(" har en skuld på ") +
                       B2 + w(":- till ") + K + "!" + CR + P() + S2 + w(" bör reglera skulden på ") + B2 +
                       ":-!";
        } else {
            ö.rubrik = S1 + w(" har ") + B1 + w(":- och ") + S2 + w(" har ") + B2 + w(":- på konto hos ") + K +
                       "!" + CR + P();
        }
    } else if (k1) {
        ö.Kontoläge = 1;
        if (skuld(l.Saldo1)) {
            ö.rubrik = w("Inte bra! ") + S1 + w(" har en skuld på ") + B1 + w(":- till ") + K + "!" + CR + Q() +
                       S1 + w(" bör reglera skulden på ") + B1 + ":-!";
        } else {
            ö.rubrik = w("Bra! ") + S1 + " (" + B1 + w(":-) har konto på ") + K + "!" + CR + Q();
        }
    } else if (k2) {
        ö.Kontoläge = 2;
        // Player 2's debt gives a pair wording when the competition is not individual, and the
        // individual wording with the debt limit otherwise.
        if (skuld(l.Saldo2) && !l.individuell) {
            ö.rubrik = w("Inte bra, Du har en skuld till ") + K + "! " + S2 + " (" + B2 +
                       w(":-) har konto på ") + K + "!" + CR +
                       w("Välj 'Direktval' om Du skall betala annars betala senare. Reglera skulden hos "
                         "tävlingsledaren!");
        } else if (skuld(l.Saldo2)) {
            ö.rubrik = w("Inte bra, Du har en skuld till bridgeklubben på ") + B2 + ":-! " + CR + "\n" + S2 +
                       w(", Din skuld bör snarast regleras till ") + K + "!" + CR +
                       w("Välj 'Direktval' om Du skall betala annars betala senare. Max ") +
                       belopp_text(Skuldgräns) +
                       w(" kronor får man ha som skuld. Reglera skulden hos tävlingsledaren eller se "
                         "till att göra en inbetalning!");
        } else if (!l.individuell) {
            ö.rubrik = w("Bra! ") + S2 + " (" + B2 + w(":-) har konto på ") + K + "!" + CR +
                       w("Välj 'Direktval' om Du bara skall betala för Dig själv.") + CR +
                       w("Annars kanske en spelare betalar för båda, välj då 'Väljer själv vad!'");
        } else {
            ö.rubrik = w("Bra! ") + S2 + " (" + B2 + w(":-) har konto på ") + K + "!" + CR +
                       w("Välj 'Direktval' om Du skall betala annars betala senare.");
        }
    } else {
        // Without any account nothing can be debited, so the account label and the sum line are
        // hidden.
        ö.Kontoläge = 0;
        ö.visa_Label1 = false;
        ö.visa_summarad = false;
        ö.text = Färg::Röd;
        ö.bakgrund = Färg::Knappyta;
        if (!l.individuell) {
            ö.rubrik = w("Varken ") + S1 + w(" eller ") + S2 + w(" har något konto på ") + K + "!" + CR +
                       w("Spelarna får betala i kassa sina avgifter och fika!");
            ö.inget_konto = w("Kanske skulle vara en bra idé om ") + S1 + w(" och ") + S2 +
                            w(" skaffar konto i  ") + K + w(" för att underlätta för TL och Cafépersonal!");
            ö.bilder = {15};
        } else {
            ö.rubrik = S2 + w(" har inte något konto på ") + K + "!" + CR +
                       w("Du får betala i kassa dina avgifter och fika!");
            ö.inget_konto = w("Kanske skulle vara en bra idé om ") + S2 + w(" skaffar konto i  ") + K +
                            w(" för att underlätta för TL och Cafépersonal!");
            ö.bilder = {19};
        }
    }
    return ö;
}

Öre summa(const Betalningsläge& l, const Priser& p) {
    return p.spelavgift * l.Beställt_spelavgift + p.kaffe * l.Beställt_kaffe + p.smorgas * l.Beställt_smorgas +
           p.bulle * l.Beställt_bulle;
}

std::string summarad(Öre s) { return w("Summan är ") + belopp_text(s) + " kronor"; }

std::string själv_rubrik() {
    return w("Du har valt att bestämma själv vad Du vill ha.") + CR + CR + w("Klicka på rutorna och beställ!");
}

// The order text of the confirmation step.
std::string beställningstext(const Betalningsläge& l, const Priser& p) {
    std::string t = w("Betala för") + CR;
    // One item shows its price as the main window holds it; two, the sum.
    auto rad = [&](int antal, const char* ett, const char* två, Öre pris, const std::string& pristext) {
        // A count of 1 shows the price text; a count of 2 shows the doubled price computed here.
        // Any other count, such as 0, adds no line. Example: two coffees at "12,50" show "Två
        // kaffe 25:-".
        if (antal == 1) t += w(ett) + pristext + ":-" + CR;
        if (antal == 2) t += w(två) + belopp_text(2 * pris) + ":-" + CR;
    };
    // UTF-8: rad() converts its texts with w().
    rad(l.Beställt_spelavgift, "En spelavgift ", "Två spelavgifter ", p.spelavgift, p.spelavgift_text);  // UTF-8
    rad(l.Beställt_kaffe, "En kaffe ", "Två kaffe ", p.kaffe, p.kaffe_text);                             // UTF-8
    rad(l.Beställt_smorgas, "En smörgås ", "Två smörgåsar ", p.smorgas, p.smorgas_text);                 // UTF-8
    rad(l.Beställt_bulle, "En bulle ", "Två bullar ", p.bulle, p.bulle_text);                            // UTF-8
    t += CR;
    t += "Summa " + belopp_text(summa(l, p)) + ":-";
    return t;
}

// Builds the pay step from the current order: the sum, the approval buttons with the texts they
// carry, and the headline.
Betalsteg betala(Betalningsläge& l, const Priser& p) {
    Betalsteg s;
    l.Summa = summa(l, p);
    const std::string S = belopp_text(l.Summa);
    const std::string& S1 = l.Spelarnamn1;
    const std::string& S2 = l.Spelarnamn2;
    const std::string& K = l.Klubbnamn;
    // Only individual competitions test the debt here: an unreadable balance and a debt at or past
    // the limit are both refused, and saldo_ej_tal tells the two apart.
    if (l.individuell) {
        // The debt test: a balance that is no amount fails it.
        const auto saldo2 = saldo_värde(l.Saldo2);
        if (!saldo2 || skuld_för_stor(*saldo2, l.Summa)) {
            s.utfall = Betalsteg::Vägrad;
            s.saldo_ej_tal = !saldo2;
            return s;
        }
        if (l.Kontoläge == 0) {
            s.utfall = Betalsteg::Opps;
            return s;
        }
        // Individual: player 2's debit is set now, since there is no one else to ask.
        l.Kontobelopp2 = l.Summa;
        s.dolda = {0};
        s.knappar.push_back({l.Betalknapp1, w("Godkänn att ") + S + w(" kronor dras från kontot för ") + S2 + "!",
                             "1", 0});
        s.rubrik = w("Är det okey att ") + S + w(" kronor dras från ") + S2 + w(" konto som finns på ") + K + "?";
        s.betalaför_bredd = 6500;
        return s;
    }
    switch (l.Kontoläge) {
        case 0:
            s.utfall = Betalsteg::Opps;
            return s;
        case 1:
        case 2: {
            const bool ett = l.Kontoläge == 1;
            const std::string& namn = ett ? S1 : S2;
            // The tags "0" and "1" are what bekräfta reads to tell player 1 from player 2.
            s.knappar.push_back({ett ? l.Betalknapp1 : l.Betalknapp2,
                                 namn + w(" godkänner att ") + S + w(" kronor dras från sitt konto!"),
                                 ett ? "0" : "1", 0});
            s.dolda = {ett ? l.Betalknapp2 : l.Betalknapp1};
            s.rubrik = w("Är det okey att ") + S + w(" kronor dras från ") + namn + w(" konto som finns på ") + K +
                       w("? Saldot på kontot är just nu ") + (ett ? l.Saldo1 : l.Saldo2) + " kronor.";
            s.betalaför_bredd = 6500;
            (ett ? l.Kontobelopp1 : l.Kontobelopp2) = l.Summa;
            return s;
        }
        default:
            s.knappar.push_back(
                {l.Betalknapp1, S1 + w(" godkänner att det dras ") + S + w(" kronor från sitt konto!"), "0", 0});
            s.knappar.push_back(
                {l.Betalknapp2, S2 + w(" godkänner att det dras ") + S + w(" kronor från sitt konto!"), "1", 7940});
            s.rubrik = w("Vem betalar? Är det ") + S1 + " eller " + S2 + w("! Det kommer att dras ") + S +
                       w(" kronor från dennes konto i ") + platform::trim(K) + w(". Saldot just nu är för ") + S1 +
                       " " + l.Saldo1 + w(" kronor resp. för ") + S2 + " " + l.Saldo2 + " kronor.";
            s.betalaför_bredd = 3555;
            return s;
    }
}

// Records one player's confirmed order as a four-digit code of fee, coffee, sandwich and bun
// counts. For example, one fee, one coffee and one bun give "1101". Returns true when no one else
// is to be asked. That is the case when two fees were bought (one pays for both), or when
// Kontoläge already points at the confirming player, meaning the other has no account left to ask.
// Otherwise Kontoläge turns to the other player, and the headline text is set for them.
bool bekräfta(Betalningsläge& l, const std::string& tagg, std::string& rubrik) {
    // Only pairs have a player 1; any tag that reads other than 0 means player 2.
    const bool spelare1 = !l.individuell && belopp(tagg) == 0;
    const std::string kod = siffra(l.Beställt_spelavgift) + siffra(l.Beställt_kaffe) +
                            siffra(l.Beställt_smorgas) + siffra(l.Beställt_bulle);
    if (spelare1) {
        l.Kontobelopp1 = l.Summa;
        l.Betalkod1 = kod;
    } else {
        l.Kontobelopp2 = l.Summa;
        l.Betalkod2 = kod;
    }
    const bool två_avgifter = l.Beställt_spelavgift == 2;
    if (l.individuell) {
        if (två_avgifter || l.Kontoläge == 2) return true;
        l.Kontoläge = 1;
        rubrik = w("Bra, då har ") + l.Spelarnamn2 + w(" gjort sitt val!");
    } else if (spelare1) {
        if (två_avgifter || l.Kontoläge == 1) return true;
        l.Kontoläge = 2;
        rubrik = w("Bra, då har ") + l.Spelarnamn1 + w(" gjort sitt val! Då återstår ") + l.Spelarnamn2 + " (" +
                 l.Saldo2 + w(":-) som också har konto på ") + l.Klubbnamn +
                 w("! Välj 'Direktval' om Du skall betala eller betala senare!'");
    } else {
        if (två_avgifter || l.Kontoläge == 2) return true;
        l.Kontoläge = 1;
        rubrik = w("Bra, då har ") + l.Spelarnamn2 + w(" gjort sitt val! Då återstår ") + l.Spelarnamn1 + " (" +
                 l.Saldo1 + w(":-) som också har konto på ") + l.Klubbnamn +
                 w("! Välj 'Direktval' om Du skall betala eller betala senare!'");
    }
    // The next player starts from an empty order and a zero sum.
    l.Beställt_spelavgift = l.Beställt_kaffe = l.Beställt_smorgas = l.Beställt_bulle = 0;
    l.Summa = 0;
    return false;
}

namespace {

// "paid", "paid for both" (form 1 or 2) lines of one player.
Slutrad betald_rad(const std::string& namn, Öre belopp, Öre kvar, int för_båda) {
    Slutrad r;
    const std::string mitt = namn + w(" har debiterats ") + belopp_text(belopp) + " kronor (";
    std::string slut;
    if (för_båda == 0) {
        slut = w(" kronor) har nu betalt och är nu anmäld.");
    } else if (för_båda == 2 && kvar >= 0) {
        slut = w(" kronor) har nu betalt för bägge spelarna.");
    } else {
        slut = w(" kronor) har nu betalt för båda spelarna.");
    }
    if (kvar >= 0) {
        r.text = mitt + "Kvar:" + belopp_text(kvar) + slut;
    } else {
        r.text = "OBS! Kontot negativt! " + mitt + "Skuld:" + belopp_text(kvar) + slut;
        r.färg = Färg::Röd;
    }
    return r;
}

Slutrad blå(std::string text) { return Slutrad{std::move(text), Färg::Blå, true, {}, {}}; }

// The share a network path lies on, "\\computer\share": its first two parts
// (doubled separators fold away).
std::string utdelning(std::string_view sökväg) {
    std::string ut = "\\\\";
    int delar = 0;
    for (std::size_t i = 2; i < sökväg.size() && delar < 2;) {
        std::size_t j = sökväg.find_first_of("\\/", i);
        if (j == std::string_view::npos) j = sökväg.size();
        if (j > i) {
            if (delar++ > 0) ut += '\\';
            ut += sökväg.substr(i, j - i);
        }
        i = j + 1;
    }
    return ut;
}

}  // namespace

// The balances left are the read balances minus the debits. The cases are: A, player 1 paid both
// fees; B, both paid; C, only player 1 paid; D, player 2 paid both fees; E, only player 2 paid; F,
// no payment in an individual competition. The last branch is no payment for a pair.
std::array<Slutrad, 2> slutsida(const Betalningsläge& l) {
    const Öre kvar1 = belopp(l.Saldo1) - l.Kontobelopp1;
    const Öre kvar2 = belopp(l.Saldo2) - l.Kontobelopp2;
    const bool två = l.Beställt_spelavgift == 2;
    const std::string& S1 = l.Spelarnamn1;
    const std::string& S2 = l.Spelarnamn2;
    std::array<Slutrad, 2> r;
    if (l.betalat1()) {
        if (två) {  // A
            r[0] = betald_rad(S1, l.Kontobelopp1, kvar1, 1);
            r[1] = Slutrad{S2 + w(" är även anmäld."), Färg::Design, true, {}, {}};
        } else if (l.betalat2()) {  // B
            r[0] = betald_rad(S1, l.Kontobelopp1, kvar1, 0);
            r[1] = betald_rad(S2, l.Kontobelopp2, kvar2, 0);
        } else {  // C
            r[0] = betald_rad(S1, l.Kontobelopp1, kvar1, 0);
            r[1] = blå(S2 + w(" skall betala i kassan men är även anmäld."));
        }
    } else if (l.betalat2()) {
        if (två) {  // D
            r[0] = betald_rad(S2, l.Kontobelopp2, kvar2, 2);
            r[1] = Slutrad{S1 + w(" är även anmäld."), Färg::Design, true, {}, {}};
        } else {  // E
            r[0] = betald_rad(S2, l.Kontobelopp2, kvar2, 0);
            // An individual competition has no partner line, so the one line moves down in place
            // of two.
            if (l.individuell) {
                r[1].synlig = false;
                r[0].topp = 1000;
            } else {
                r[1] = blå(S1 + w(" skall betala i kassan men är även anmäld."));
            }
        }
    } else if (l.individuell) {  // F
        r[0] = blå(S2 + w(" skall betala i kassan men är nu anmäld."));
        r[0].höjd = 600;
        r[0].topp = 900;
        r[1].synlig = false;
    } else {
        r[0] = blå(S1 + w(" skall betala i kassan men är nu anmäld."));
        r[1] = blå(S2 + w(" skall betala i kassan men är även nu anmäld."));
    }
    return r;
}

// The end page when the journal could not take the payment: no debit is claimed, and every player
// is sent to the cash desk.
std::array<Slutrad, 2> slutsida_utan_journal(const Betalningsläge& l) {
    std::array<Slutrad, 2> r;
    r[0] = Slutrad{w("OBS! Betalningen kunde inte sparas, inget har dragits från något konto!"), Färg::Röd, true,
                   {}, {}};
    if (l.individuell) {
        r[1] = blå(l.Spelarnamn2 + w(" skall betala i kassan men är nu anmäld."));
    } else {
        r[1] = blå(l.Spelarnamn1 + " och " + l.Spelarnamn2 + w(" skall betala i kassan men är nu anmälda."));
    }
    return r;
}

// The answer in the form "ffks-ffks", for example "1101-0000", which betalade_antal splits into
// café counts.
std::string svarskod(const Betalningsläge& l) { return l.Betalkod1 + "-" + l.Betalkod2; }

// True when the two read balances add up to zero; unreadable or missing balances count as 0.
bool tangent_avslutar(const Betalningsläge& l) { return belopp(l.Saldo1) + belopp(l.Saldo2) == 0; }

void bara_bekräftat(Betalningsläge& l) {
    // A confirmed debit has a count in its code: an empty order costs nothing.
    if (l.Betalkod1 == "0000") l.Kontobelopp1 = 0;
    if (l.Betalkod2 == "0000") l.Kontobelopp2 = 0;
}

std::string parbeskrivning(const Betalningsläge& l) {
    // Kid1 and Kid2 are kept as text here, so the pair reads as "Kid1-Kid2 name - name".
    if (l.individuell) return l.Kid2 + " " + l.Spelarnamn2;
    return l.Kid1 + "-" + l.Kid2 + " " + l.Spelarnamn1 + " - " + l.Spelarnamn2;
}

std::string debiteringar(const Betalningsläge& l) {
    std::string t;
    // Only positive debits are listed, comma separated; an individual competition never lists
    // player 1.
    auto en = [&](const std::string& namn, Öre belopp) {
        if (belopp <= 0) return;
        if (!t.empty()) t += ", ";
        t += namn + " " + belopp_text(belopp) + " kronor";
    };
    if (!l.individuell) en(l.Spelarnamn1, l.Kontobelopp1);
    en(l.Spelarnamn2, l.Kontobelopp2);
    return t;
}

std::vector<std::string> kontorader(const Betalningsläge& l) {
    const auto första = [](const std::string& kod) { return kod.empty() ? '0' : kod[0]; };
    std::string flagga1, flagga2;
    // A code starting with '2' (two fees) sets both players' flags to 1. Otherwise a player's flag
    // is 1 only when their own code starts with '1'.
    if (första(l.Betalkod1) == '2' || första(l.Betalkod2) == '2') {
        flagga1 = flagga2 = "1";
    } else {
        flagga1 = första(l.Betalkod1) == '1' ? "1" : "0";
        flagga2 = första(l.Betalkod2) == '1' ? "1" : "0";
    }
    // Each line reads Kid-flag+code-debit-name. For example, Kid "12", flag 1, code "1100" and
    // 15000 öre give "12-11100-150-name".
    const std::string rad1 =
        l.Kid1 + "-" + flagga1 + l.Betalkod1 + "-" + belopp_text(l.Kontobelopp1) + "-" + l.Spelarnamn1;
    const std::string rad2 =
        l.Kid2 + "-" + flagga2 + l.Betalkod2 + "-" + belopp_text(l.Kontobelopp2) + "-" + l.Spelarnamn2;
    if (l.individuell) return {rad2};
    // With two fees the payer's line alone is written, with the partner's Kid and name added after
    // "+".
    if (l.Beställt_spelavgift == 2) {
        if (l.betalat1()) return {rad1 + "+" + l.Kid2 + "-" + l.Spelarnamn2};
        return {rad2 + "+" + l.Kid1 + "-" + l.Spelarnamn1};
    }
    return {rad1, rad2};
}

std::string saldo_ur_rader(const std::vector<std::string>& rader) {
    std::string saldo;
    for (const std::string& rad : rader) {
        const std::size_t slut = rad.find(']');
        if (slut == std::string::npos) continue;
        // Each line is read as "[key]value": the key starts at the second character whatever the
        // first is, and is compared without regard to case. The last saldo line wins; for example
        // "[Saldo]-120,50" gives "-120,50". No such line gives an empty balance.
        const std::string nyckel = slut > 1 ? rad.substr(1, slut - 1) : std::string();
        if (platform::to_lower(nyckel) == "saldo") saldo = rad.substr(slut + 1);
    }
    return saldo;
}

int skriv_kontorader(const std::string& sökväg, const std::vector<std::string>& rader) {
    // An empty list writes nothing and reports success.
    if (rader.empty()) return 0;
    // The lines joined by CR LF; lägg_till_rad adds the last CR LF in the same write.
    std::string allt;
    for (const std::string& rad : rader) {
        if (!allt.empty()) allt += "\r\n";
        allt += rad;
    }
    return platform::lägg_till_rad(sökväg, allt);
}

Kontosvar läs_konto(const std::string& sökväg) {
    Kontosvar svar;
    const std::size_t snedstreck = sökväg.rfind('\\');
    const std::string mapp = snedstreck == std::string::npos ? std::string() : sökväg.substr(0, snedstreck);
    // Only nothing at the name is no account: anything else there is read, and
    // a refused name, a pipe or a file larger than an account is fails.
    if (platform::vid_namnet(sökväg) == platform::Vid_namnet::Inget) {
        // No file is no account, and so is no account folder, on this computer
        // or on another whose share answers; a share that does not answer is a
        // computer that cannot be reached, a failure.
        const bool nätverk = sökväg.rfind("\\\\", 0) == 0;
        // Only a network path whose folder and share both fail to answer is an error. A missing
        // local folder is simply no account.
        if (nätverk && !mapp.empty() && !platform::finns_mapp(mapp) && !platform::finns_mapp(utdelning(sökväg)))
            svar.fel = platform::Fel_sökväg_saknas;
        return svar;
    }
    std::vector<std::string> rader;
    // The read is capped at Största_kontofil bytes.
    if (int e = platform::läs_rader(sökväg, rader, filgränser::Största_kontofil)) {
        svar.fel = e;
        return svar;
    }
    svar.saldo = saldo_ur_rader(rader);
    return svar;
}

// Mode "0" uses the local C: drive and Mode "1" the computer named in Mapp_Dator. Any other mode
// uses Mapp_Speldator, either as the drive "C:" itself or as a computer name. Example: Mode "1",
// Mapp_Dator "srv", Kid "123" give \\srv\ombrasko\redovisning\kid\123.txt.
std::string kontofil(const std::string& Mode, const std::string& Mapp_Dator, const std::string& Mapp_Speldator,
                     const std::string& Kid) {
    const std::string rest = "\\ombrasko\\redovisning\\kid\\" + Kid + ".txt";
    if (Mode == "0") return "C:" + rest;
    if (Mode == "1") return "\\\\" + Mapp_Dator + rest;
    if (platform::iequals(Mapp_Speldator, "C:")) return Mapp_Speldator + rest;
    return "\\\\" + Mapp_Speldator + rest;
}

std::optional<std::string> journalfil(const std::string& Mode, const std::string& Mapp_Dator,
                                      const std::string& filename) {
    // The name must be a plain file name ending ".obt" with more than the extension. ".txt" is
    // added to the whole name, so "x.obt" becomes "x.obt.txt". Modes other than "0" and "1" use
    // the show folder.
    if (!platform::är_rent_filnamn(filename) || filename.size() <= 4 || !platform::iends_with(filename, ".obt"))
        return std::nullopt;
    if (Mode == "0") return "C:\\ombrasko\\redovisning\\extern\\" + filename + ".txt";
    if (Mode == "1") return "\\\\" + Mapp_Dator + "\\ombrasko\\redovisning\\extern\\" + filename + ".txt";
    return "\\\\" + Mapp_Dator + "\\ombrasko\\show\\" + filename + ".txt";
}

}  // namespace betalning
