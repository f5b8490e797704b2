// The payment rules without a window: amounts in öre and their one text form,
// the debt limit, the header cases, the order text, the result page, the answer
// code and the account lines, the account file and the paths by mode.
#include <gtest/gtest.h>

#include "checkin/payment_rules.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "support/temp_dir.h"

using namespace betalning;
using platform::w;

namespace {

// One amount case: the text and what läs_belopp must return for it, in öre, or nullopt when the
// text is refused.
struct Beloppsfall {
    const char* text;
    std::optional<Öre> värde;
};

// Traced from the table: a third decimal rounds half to even, so "12,345" gives 1234 and "12,355"
// gives 1236, while "12,3451" gives 1235. Twelve whole-krona digits are accepted and thirteen are
// refused. Points act as thousands separators only in "1.234,50"-shaped text with three-digit
// groups and decimals after the comma. Any other point is read as the decimal sign and reading
// stops there, so "1.234" and "1.23,50" both give 123.
TEST(Belopp, CommaAndPointAreBothDecimalSigns) {
    const std::vector<Beloppsfall> fall = {
        {"30", 3000},       {"12,50", 1250},   {"12.50", 1250}, {"12,5", 1250},    {" 12.5kr", 1250},
        {"-20", -2000},     {"- 20", -2000},   {"+7", 700},     {"0,05", 5},       {".5", 50},
        {"1 000", 100000},  {"12,345", 1234},  {"12,355", 1236}, {"12,3451", 1235}, {"", std::nullopt},
        {"Nej", std::nullopt}, {"-", std::nullopt}, {",", std::nullopt}, {"12,", 1200},
        {"9999999999999", std::nullopt}, {"999999999999", 99999999999900},
        // Points between thousands, before the decimal comma.
        {"1.234,50", 123450}, {"-1.234,5", -123450}, {"1.234.567,00", 123456700}, {"1.234", 123},
        {"1.23,50", 123}, {"1.2345,50", 123}, {"1.234.5,00", 123}, {"1.234.", 123}, {"1.234,", 123},
        {"999.999.999.999,00", 99999999999900}, {"1.000.000.000.000,00", std::nullopt},
    };
    // The input text is streamed into the failure message, so a failing case names itself among
    // the thirty-odd rows.
    for (const auto& f : fall) EXPECT_EQ(läs_belopp(f.text), f.värde) << "'" << f.text << "'";
    // belopp turns an unreadable text into 0, where läs_belopp gives nullopt.
    EXPECT_EQ(belopp("Nej"), 0);
    // strikt_belopp allows surrounding spaces but refuses trailing letters, unlike läs_belopp,
    // which reads " 12.5kr" as 1250.
    EXPECT_EQ(strikt_belopp(" -20,5 "), -2050);
    // The trailing letters that läs_belopp passes over make the strict reading refuse the whole
    // text.
    EXPECT_EQ(strikt_belopp("20abc"), std::nullopt);
    EXPECT_EQ(strikt_belopp(""), std::nullopt);
}

// belopp_text uses the comma and drops zero decimals: 5500 gives "55", 1250 gives "12,5", and 1205
// keeps both digits as "12,05".
TEST(Belopp, OneFormForEveryAmount) {
    EXPECT_EQ(belopp_text(5500), "55");
    EXPECT_EQ(belopp_text(1250), "12,5");
    EXPECT_EQ(belopp_text(1205), "12,05");
    EXPECT_EQ(belopp_text(-3500), "-35");
    // A negative amount under one krona keeps its sign: -50 öre is "-0,5".
    EXPECT_EQ(belopp_text(-50), "-0,5");
    EXPECT_EQ(belopp_text(0), "0");
    // The largest amount läs_belopp accepts is written without thousands points, so it reads back
    // unchanged.
    EXPECT_EQ(belopp_text(99999999999900), "999999999999");
    // Reading the form back gives the amount.
    for (Öre v : {0LL, 1LL, 10LL, 99LL, 1250LL, -3500LL, 123456789LL}) EXPECT_EQ(läs_belopp(belopp_text(v)), v);
}

// skuld_för_stor takes the balance and the order in öre and refuses when balance minus order
// reaches -250 kronor. For example, -21999 - 3000 = -24999 passes, and -22000 - 3000 = -25000 is
// refused.
TEST(Skuldgräns, RefusedFromTheLimitOnAfterTheOrder) {
    EXPECT_FALSE(skuld_för_stor(-21999, 3000));   // 249,99 in debt afterwards
    EXPECT_TRUE(skuld_för_stor(-22000, 3000));    // exactly 250
    // An existing debt over the limit refuses even an empty order.
    EXPECT_TRUE(skuld_för_stor(-30000, 0));
    EXPECT_FALSE(skuld_för_stor(0, 3000));
    // The texts name the same limit.
    EXPECT_NE(vägran_text().find(w("Din skuld är 250 kronor eller mer")), std::string::npos);
    // Only the individual player's name and balance are filled in; a debt there puts the limit
    // into the header text.
    Betalningsläge l;
    l.individuell = true;
    l.Spelarnamn2 = "Per Nilsson";
    l.Saldo2 = "-10";
    l.Klubbnamn = "BK";
    EXPECT_NE(öppning(l).rubrik.find("Max 250 kronor"), std::string::npos);
}

// Builds a pair with fixed kids, names and club, leaving only the balance texts to vary. The
// second name, with a non-ASCII letter, goes through w like the expected texts.
Betalningsläge par(const std::string& saldo1, const std::string& saldo2) {
    Betalningsläge l;
    l.Kid1 = "12";
    l.Kid2 = "7";
    l.Spelarnamn1 = "Anna Berg";
    l.Spelarnamn2 = w("Östen Ek");
    l.Saldo1 = saldo1;
    l.Saldo2 = saldo2;
    l.Klubbnamn = "BK Syd";
    return l;
}

// The cases show Kontoläge 3 when both hold accounts, 1 for player 1 only, 2 for player 2 only,
// and 0 for none. An individual registration counts player 2 alone, so its Saldo1 of "500" is
// ignored. Balances appear in the header as the given text, not reformatted.
TEST(Öppning, TheCasesOfTheHeader) {
    struct Fall {
        const char* namn;
        const char* s1;
        const char* s2;
        bool individuell;
        int kontoläge;
        bool röd;
        // Written in UTF-8 here and passed through w before it is compared.
        const char* rubrik;  // UTF-8
    };
    const std::vector<Fall> fall = {
        {"both in debt", "-20", "-5", false, 3, true,
         "Inte bra, både Anna Berg(-20:-) och Östen Ek (-5:-) har skuld på kontot till BK Syd!\rVälj 'Direktval' "
         "om Du bara skall betala för Dig själv. Annars kanske en spelare betalar för båda, välj då 'Väljer själv "
         "vad!' Se även till att reglera skulden!"},
        {"player 1 in debt", "-20", "100", false, 3, true,
         "Inte bra, Anna Berg har en skuld på -20:- men Östen Ek har 100:- på konto på BK Syd!\rVälj 'Direktval' "
         "om Du bara skall betala för Dig själv. Annars kanske en spelare betalar för båda, välj då 'Väljer själv "
         "vad!' Anna Berg bör reglera skulden på -20:-!"},
        {"player 2 in debt", "100", "-20", false, 3, true,
         "Inte bra, Anna Berg har 100:- men  Östen Ek har en skuld på -20:- till BK Syd!\rVälj 'Direktval' om Du "
         "bara skall betala för Dig själv. Annars kanske en spelare betalar för båda, välj då 'Väljer själv "
         "vad!'Östen Ek bör reglera skulden på -20:-!"},
        // Balances are shown as the account files write them.
        {"neither in debt", "100", "12.50", false, 3, false,
         "Anna Berg har 100:- och Östen Ek har 12.50:- på konto hos BK Syd!\rVälj 'Direktval' om Du bara skall "
         "betala för Dig själv. Annars kanske en spelare betalar för båda, välj då 'Väljer själv vad!'"},
        {"balances with decimals", "12,50", "1.234,50", false, 3, false,
         "Anna Berg har 12,50:- och Östen Ek har 1.234,50:- på konto hos BK Syd!\rVälj 'Direktval' om Du bara "
         "skall betala för Dig själv. Annars kanske en spelare betalar för båda, välj då 'Väljer själv vad!'"},
        {"only player 1, debt", "-20", "", false, 1, true,
         "Inte bra! Anna Berg har en skuld på -20:- till BK Syd!\rVälj 'Direktval' om Du bara skall betala för Dig "
         "själv. Annars kanske Du vill betala startavgiften för båda och bestämma kaffe och smörgås. Välj då "
         "'Väljer själv vad!'Anna Berg bör reglera skulden på -20:-!"},
        {"only player 1", "40", "", false, 1, false,
         "Bra! Anna Berg (40:-) har konto på BK Syd!\rVälj 'Direktval' om Du bara skall betala för Dig själv. "
         "Annars kanske Du vill betala startavgiften för båda och bestämma kaffe och smörgås. Välj då 'Väljer "
         "själv vad!'"},
        {"only player 2, debt", "", "-20", false, 2, true,
         "Inte bra, Du har en skuld till BK Syd! Östen Ek (-20:-) har konto på BK Syd!\rVälj 'Direktval' om Du "
         "skall betala annars betala senare. Reglera skulden hos tävlingsledaren!"},
        {"only player 2", "", "40", false, 2, false,
         "Bra! Östen Ek (40:-) har konto på BK Syd!\rVälj 'Direktval' om Du bara skall betala för Dig "
         "själv.\rAnnars kanske en spelare betalar för båda, välj då 'Väljer själv vad!'"},
        {"single player in debt", "500", "-20", true, 2, true,
         "Inte bra, Du har en skuld till bridgeklubben på -20:-! \r\nÖsten Ek, Din skuld bör snarast regleras "
         "till BK Syd!\rVälj 'Direktval' om Du skall betala annars betala senare. Max 250 kronor får man ha som "
         "skuld. Reglera skulden hos tävlingsledaren eller se till att göra en inbetalning!"},
        {"single player", "", "40", true, 2, false,
         "Bra! Östen Ek (40:-) har konto på BK Syd!\rVälj 'Direktval' om Du skall betala annars betala senare."},
        {"pair without accounts", "", "", false, 0, false,
         "Varken Anna Berg eller Östen Ek har något konto på BK Syd!\rSpelarna får betala i kassa sina avgifter "
         "och fika!"},
        {"single player without account", "", "", true, 0, false,
         "Östen Ek har inte något konto på BK Syd!\rDu får betala i kassa dina avgifter och fika!"},
    };
    for (const Fall& f : fall) {
        Betalningsläge l = par(f.s1, f.s2);
        l.individuell = f.individuell;
        const Öppning ö = öppning(l);
        EXPECT_EQ(ö.Kontoläge, f.kontoläge) << f.namn;
        EXPECT_EQ(ö.rubrik, w(f.rubrik)) << f.namn;
        // The background colour is asserted only where some account exists.
        if (f.kontoläge != 0) {
            EXPECT_EQ(ö.bakgrund == Färg::Röd, f.röd) << f.namn;
        }
        // inget_konto is present exactly in the cases without any account.
        EXPECT_EQ(ö.inget_konto.has_value(), f.kontoläge == 0) << f.namn;
    }
    Betalningsläge l = par("", "");
    EXPECT_EQ(öppning(l).inget_konto,
              w("Kanske skulle vara en bra idé om Anna Berg och Östen Ek skaffar konto i  BK Syd för att underlätta "
                "för TL och Cafépersonal!"));
    // The picture lists differ by case: 15 for a pair without accounts, 19 for a single player
    // without one, and 0 to 4 when both hold accounts.
    EXPECT_EQ(öppning(l).bilder, std::vector<int>{15});
    l.individuell = true;
    EXPECT_EQ(öppning(l).bilder, std::vector<int>{19});
    EXPECT_EQ(öppning(par("1", "1")).bilder, (std::vector<int>{0, 1, 2, 3, 4}));
}

// Prices come in as texts: fee 30, coffee 12,50, sandwich 15, bun 5. The sum traced is 2·3000 +
// 1250 + 2·1500 + 500 = 10750 öre, written as "107,5".
TEST(Beställning, OrderTextAndSumUseTheOneForm) {
    const Priser p = Priser::från_texter("30", "12,50", "15", "5");
    Betalningsläge l;
    // An empty order still shows the heading and a sum of 0.
    EXPECT_EQ(beställningstext(l, p), w("Betala för\r\rSumma 0:-"));
    l.Beställt_spelavgift = 2;
    l.Beställt_kaffe = 1;
    l.Beställt_smorgas = 2;
    l.Beställt_bulle = 1;
    EXPECT_EQ(summa(l, p), 6000 + 1250 + 3000 + 500);
    EXPECT_EQ(beställningstext(l, p),
              w("Betala för\rTvå spelavgifter 60:-\rEn kaffe 12,50:-\rTvå smörgåsar 30:-\rEn bulle 5:-\r\rSumma "
                "107,5:-"));
    // summarad takes öre and writes kronor in the same one form.
    EXPECT_EQ(summarad(10750), w("Summan är 107,5 kronor"));
}

// saldo_value reads a leading number and ignores a trailing word, so "5 euro" gives 500. Exponent
// forms and a megabyte of digits are refused.
TEST(Belopp, ABalanceThatCannotBeRead) {
    static const std::string megabyte_siffror(1 << 20, '9');
    const std::vector<Beloppsfall> fall = {
        {"100", 10000},       {"-20,50", -2050},     {"1.234,50", 123450},   {"100 kr", 10000},
        {"-1e308", std::nullopt}, {"1E5", std::nullopt}, {"2d-3", std::nullopt}, {"okänt", std::nullopt},
        {"", std::nullopt},   {megabyte_siffror.c_str(), std::nullopt},  {"5 euro", 500},
    };
    // substr(0, 20) keeps the failure message short for the megabyte text.
    for (const auto& f : fall) EXPECT_EQ(saldo_värde(f.text), f.värde) << "'" << std::string(f.text).substr(0, 20) << "'";
}

// tangent_avslutar depends only on whether the readable balances add up to zero; a chosen Summa
// does not change it. "12,50" and "-12.50" cancel, so both decimal signs read alike.
TEST(Tangent, CompletesWhenTheBalancesAddUpToNothingWhateverIsChosen) {
    struct Fall {
        const char* namn;
        const char* s1;
        const char* s2;
        Öre summa;
        bool avslutar;
    };
    for (const Fall& f : std::vector<Fall>{
             {"no accounts", "", "", 0, true},
             {"50 and -50", "50", "-50", 0, true},
             {"12,50 and -12.50", "12,50", "-12.50", 0, true},
             {"50 and -50, a sum chosen", "50", "-50", 3000, true},
             {"one account", "100", "", 0, false},
             {"two accounts", "100", "20", 0, false},
         }) {
        Betalningsläge l = par(f.s1, f.s2);
        l.Summa = f.summa;
        EXPECT_EQ(tangent_avslutar(l), f.avslutar) << f.namn;
    }
}

// bara_bekräftat keeps an account amount only for a player with a Betalkod, so player 2's prepared
// 4000 becomes 0.
TEST(Tangent, AKeyBooksOnlyWhatWasConfirmed) {
    // Player 1 confirmed a fee; Betala has prepared player 2's fee and coffee.
    Betalningsläge l = par("50", "-50");
    l.Kontobelopp1 = 3000;
    l.Betalkod1 = "1000";
    l.Kontobelopp2 = 4000;
    bara_bekräftat(l);
    EXPECT_EQ(l.Kontobelopp1, 3000);
    EXPECT_EQ(l.Kontobelopp2, 0);
    // Each line is kid, then a code field (a 1 followed by the Betalkod, or 00000 without one),
    // then whole kronor, then the name.
    EXPECT_EQ(kontorader(l), (std::vector<std::string>{"12-11000-30-Anna Berg", w("7-00000-0-Östen Ek")}));
}

// parbeskrivning gives "kid1-kid2 name1 - name2". debiteringar lists only players with a non-zero
// amount, and individual mode keeps player 2 alone.
TEST(Journal, WhatAPaymentDebitsWithItsPair) {
    Betalningsläge l = par("100", "100");
    EXPECT_EQ(parbeskrivning(l), w("12-7 Anna Berg - Östen Ek"));
    EXPECT_EQ(debiteringar(l), "");
    l.Kontobelopp1 = 4050;
    EXPECT_EQ(debiteringar(l), "Anna Berg 40,5 kronor");
    l.Kontobelopp2 = 3000;
    EXPECT_EQ(debiteringar(l), w("Anna Berg 40,5 kronor, Östen Ek 30 kronor"));
    l.individuell = true;
    EXPECT_EQ(parbeskrivning(l), w("7 Östen Ek"));
    EXPECT_EQ(debiteringar(l), w("Östen Ek 30 kronor"));
}

// The answer code joins both Betalkods, with "0000" for the player who has none.
TEST(Journal, LinesOfEachKindOfPayment) {
    // Only player 1 holds an account and pays a fee and a coffee.
    Betalningsläge l = par("100", "");
    l.Kontobelopp1 = 4000;
    l.Betalkod1 = "1100";
    l.Beställt_spelavgift = 1;
    EXPECT_EQ(kontorader(l), (std::vector<std::string>{"12-11100-40-Anna Berg", w("7-00000-0-Östen Ek")}));
    EXPECT_EQ(svarskod(l), "1100-0000");
    // Player 2 pays two fees for both.
    l = par("100", "100");
    l.Kontobelopp2 = 8500;
    l.Betalkod2 = "2110";
    l.Beställt_spelavgift = 2;
    EXPECT_EQ(kontorader(l), (std::vector<std::string>{w("7-12110-85-Östen Ek+12-Anna Berg")}));
    // Individual: player 2's line only, also when he pays at the desk.
    l = par("", "");
    l.individuell = true;
    EXPECT_EQ(kontorader(l), (std::vector<std::string>{w("7-00000-0-Östen Ek")}));
}

// saldo_ur_rader takes the last line starting with "[saldo]" in any letter case. "saldo 40"
// without brackets does not count, which leaves "".
TEST(Kontofil, BalanceFromTheLastSaldoLine) {
    EXPECT_EQ(saldo_ur_rader({"[namn]Anna", "[SALDO]-20", "utan"}), "-20");
    EXPECT_EQ(saldo_ur_rader({"[saldo]10", "[Saldo]35"}), "35");
    EXPECT_EQ(saldo_ur_rader({"[namn]Anna", "]x", "saldo 40"}), "");
    // The arguments are mode, computer, share and kid. Mode 0 is the local C: drive and mode 1 is
    // the named computer. Mode 2 uses the share, read as a local drive when it is "c:" and as a
    // network path otherwise.
    EXPECT_EQ(kontofil("0", "D", "S", "12"), "C:\\ombrasko\\redovisning\\kid\\12.txt");
    EXPECT_EQ(kontofil("1", "D", "S", "12"), "\\\\D\\ombrasko\\redovisning\\kid\\12.txt");
    EXPECT_EQ(kontofil("2", "D", "c:", "12"), "c:\\ombrasko\\redovisning\\kid\\12.txt");
    EXPECT_EQ(kontofil("2", "D", "KASSA\\c", "12"), "\\\\KASSA\\c\\ombrasko\\redovisning\\kid\\12.txt");
}

// Mode 2 puts the journal under show instead of redovisning\extern. Names that are empty, have no
// base, carry another extension, or hold any folder or drive part give nullopt.
TEST(Kontofil, JournalNeedsAKnownBareCompetitionName) {
    EXPECT_EQ(journalfil("0", "D", "kv.obt"), "C:\\ombrasko\\redovisning\\extern\\kv.obt.txt");
    EXPECT_EQ(journalfil("1", "D", "kv.obt"), "\\\\D\\ombrasko\\redovisning\\extern\\kv.obt.txt");
    EXPECT_EQ(journalfil("2", "D", "kv.obt"), "\\\\D\\ombrasko\\show\\kv.obt.txt");
    for (const char* fel : {"", ".obt", "kv.txt", "..\\kv.obt", "a/kv.obt", "C:kv.obt"})
        EXPECT_EQ(journalfil("0", "D", fel), std::nullopt) << fel;
}

// A missing file or folder is no account with fel 0; an unreachable computer gives 76.
TEST(Kontofil, MissingUnreadableAndUnreachableFiles) {
    TempDir dir;
    dir.write("ombrasko/redovisning/kid/3.txt", "[saldo]150,50\r\n");
    EXPECT_EQ(läs_konto("C:\\ombrasko\\redovisning\\kid\\3.txt").saldo, "150,50");
    const Kontosvar saknas = läs_konto("C:\\ombrasko\\redovisning\\kid\\4.txt");
    EXPECT_EQ(saknas.saldo, "");
    EXPECT_EQ(saknas.fel, 0);
    EXPECT_EQ(läs_konto("\\\\BORTA\\ombrasko\\redovisning\\kid\\4.txt").fel, 76);
    // No account folder on this computer: no account, and nothing to say.
    const Kontosvar ingen_mapp = läs_konto("C:\\ingen\\redovisning\\kid\\4.txt");
    EXPECT_EQ(ingen_mapp.saldo, "");
    EXPECT_EQ(ingen_mapp.fel, 0);
    // A folder in the file's place cannot be read.
    dir.write("ombrasko/redovisning/kid/5.txt/x", "");
    EXPECT_NE(läs_konto("C:\\ombrasko\\redovisning\\kid\\5.txt").fel, 0);
}

// A computer whose share answers is reached: without the account folder on it
// a member has no account, as on this computer. A share that does not answer
// is a computer that cannot be reached.
TEST(Kontofil, AShareThatAnswersWithoutTheAccountFolderIsNoAccount) {
    // The network root maps each "\\X\..." path to net/X in the temp folder. Each .keep file
    // creates only its folders, so KASSA has a share c but no ombrasko folder.
    TempDir dir;
    platform::sätt_nätverksrot(dir.path() / "net");
    dir.write("net/KASSA/c/.keep", "");
    dir.write("net/MASTER/ombrasko/txt/.keep", "");
    dir.write("net/KLUBB/ombrasko/redovisning/.keep", "");
    dir.write("net/SALDO/ombrasko/redovisning/kid/4.txt", "[saldo]25\r\n");
    struct Fall {
        const char* fil;
        int fel;
        const char* saldo;
    };
    const Fall fall[] = {
        {"\\\\KASSA\\c\\ombrasko\\redovisning\\kid\\4.txt", 0, ""},
        {"\\\\MASTER\\ombrasko\\redovisning\\kid\\4.txt", 0, ""},
        {"\\\\KLUBB\\ombrasko\\redovisning\\kid\\4.txt", 0, ""},
        {"\\\\SALDO\\ombrasko\\redovisning\\kid\\4.txt", 0, "25"},
        {"\\\\SALDO\\ombrasko\\redovisning\\kid\\5.txt", 0, ""},
        {"\\\\BORTA\\ombrasko\\redovisning\\kid\\4.txt", 76, ""},
        {"\\\\KASSA\\d\\ombrasko\\redovisning\\kid\\4.txt", 76, ""},
    };
    for (const Fall& f : fall) {
        const Kontosvar svar = läs_konto(f.fil);
        EXPECT_EQ(svar.fel, f.fel) << f.fil;
        EXPECT_EQ(svar.saldo, f.saldo) << f.fil;
    }
    // Restores the roots so later tests see the default drive and network mapping.
    platform::återställ_rötter();
}

// The injection hook counts append operations; it returns 0, so each file operation goes through
// as usual.
TEST(Kontofil, LinesOfOnePaymentInOneWrite) {
    TempDir dir;
    int skrivningar = 0;
    platform::sätt_felinjektion([&](platform::Filoperation op, std::string_view) {
        if (op == platform::Filoperation::Lägg_till) ++skrivningar;
        return 0;
    });
    dir.write("ombrasko/redovisning/extern/kv.obt.txt", "0-00000-0-X\r\n");
    EXPECT_EQ(skriv_kontorader("C:\\ombrasko\\redovisning\\extern\\kv.obt.txt", {"a", "b"}), 0);
    // Both lines went out in a single append.
    EXPECT_EQ(skrivningar, 1);
    EXPECT_EQ(dir.read("ombrasko/redovisning/extern/kv.obt.txt"), "0-00000-0-X\r\na\r\nb\r\n");
    // Every operation now fails with 57: the error is returned, and the file keeps the two lines
    // written before.
    platform::sätt_felinjektion([](platform::Filoperation, std::string_view) { return 57; });
    EXPECT_EQ(skriv_kontorader("C:\\ombrasko\\redovisning\\extern\\kv.obt.txt", {"c"}), 57);
    // An empty hook ends the injection for the tests that follow.
    platform::sätt_felinjektion({});
    EXPECT_EQ(dir.read("ombrasko/redovisning/extern/kv.obt.txt"), "0-00000-0-X\r\na\r\nb\r\n");
    // A folder that does not exist gives 76, the same code as an unreachable computer.
    EXPECT_EQ(skriv_kontorader("C:\\saknas\\kv.obt.txt", {"a"}), 76);
}

}  // namespace
