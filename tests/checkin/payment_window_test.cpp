// The payment window driven offscreen on a club folder: a pair or a single
// player chooses, confirms and pays, and the test checks the answer in Retur,
// the result page and the account journal byte for byte.
#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "app/Ombrasko_visa.h"
#include "app/qt_app.h"
#include "checkin/betalning1.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/qt/qstring_text.h"
#include "platform/text.h"
#include "support/temp_dir.h"
#include "support/test_host.h"

using platform::w;

namespace {

// The journal the window appends its account lines to, relative to the temporary root. Its name
// matches visa.filename ("kv.obt") with ".txt" added, as the copy staged in the master's folder
// also shows, so the cases that clear or change filename leave this file unwritten.
const char* const Journal = "ombrasko/redovisning/extern/kv.obt.txt";

// The text of a label as the program holds it (Windows-1252, line breaks as LF).
std::string text(const QLabel* l) { return platform::från_qs(l->text()); }

// Fixture for the payment window. A 20-member register holds player 1 as member 12 (Anna Berg) and
// player 2 as member 7 (Östen Ek), with fixed prices and the journal and account folders created
// empty under the temporary root. dir_path and visa_ref are public so the Skrivfel lambdas, which
// get the fixture by reference, can reach the folder and the main window.
class Betalning : public ::testing::Test {
public:
    std::filesystem::path dir_path() const { return dir.path(); }
    Ombrasko_visa& visa_ref() { return visa; }

protected:
    void SetUp() override {
        qt_app();
        // skapa(20) makes indexes 0 to 19 usable. The tests use 12 and 7, and the many-members
        // test opens the window for every other index up to 19.
        data.Medlemsregister.skapa(20);
        data.Medlemsregister[12].sätt_Förnamn("Anna");
        data.Medlemsregister[12].sätt_Efternamn("Berg");
        // w turns a UTF-8 literal into the text the program holds, so names with Ö compare byte
        // for byte with labels and files.
        data.Medlemsregister[7].sätt_Förnamn(w("Östen"));
        data.Medlemsregister[7].sätt_Efternamn("Ek");
        // Member1 is player 1 and Member is player 2. Each pair's journal lines list 12 before 7,
        // and Retur gives player 1's four digits before the dash.
        visa.Member1 = 12;
        visa.Member = 7;
        visa.Klubb = "BK Syd";
        // Mode "0" keeps accounts and journal under the local root. The tests that set Mode "1" or
        // "2" go through the network root instead.
        visa.Mode = "0";
        visa.filename = "kv.obt";
        // Prices as text, as a player's screen shows them. With these, one fee is 30, fee and
        // coffee 40, and fee, coffee and sandwich 55.
        visa.Spelavgift_belopp = "30";
        visa.Kaffe_Belopp = "10";
        visa.Smorgas_Belopp = "15";
        visa.Bulle_Belopp = "5";
        // The .keep files only create the extern and kid folders. Without extern the journal
        // cannot be written (JournalFolderMissing), and without kid nobody has an account.
        dir.write("ombrasko/redovisning/extern/.keep", "");
        dir.write("ombrasko/redovisning/kid/.keep", "");
    }
    void TearDown() override {
        // An empty injector stops the faults one test set up from reaching the next test's file
        // operations.
        platform::sätt_felinjektion({});
        // Betalningsfönster is a QPointer, so it reads null once the window has deleted itself, as
        // CloseBoxDuringTheClosingWaitKeepsTheAnswer shows. Only a window still alive is deleted
        // here, before the roots are restored.
        if (visa.Betalningsfönster) delete visa.Betalningsfönster.data();
        platform::återställ_rötter();
    }

    // Writes an account file named by the member's number, with a [namn] line and a [saldo] line.
    // The balance goes in verbatim, which lets cases store empty, unparseable, negative or
    // thousands-pointed amounts.
    void konto(const std::string& kid, const std::string& saldo) {
        dir.write("ombrasko/redovisning/kid/" + kid + ".txt", "[namn]x\r\n[saldo]" + saldo + "\r\n");
    }
    // Opens the window as the check-in does: shown, main window disabled, Retur empty.
    betalning1& öppna() {
        // The window is shown first. The main window is then disabled as the check-in does, and
        // Retur is emptied so only an answer given after opening can satisfy a check. Every test
        // checks later that closing enables the main window again.
        visa.Visa_betalning1();
        visa.setEnabled(false);
        visa.Retur.clear();
        betalning1* f = visa.Betalningsfönster.data();
        EXPECT_NE(f, nullptr);
        return *f;
    }
    static void klicka(QWidget* w) {
        // A hidden widget is one a player cannot click. sendEvent would deliver to it anyway, so
        // the visibility check keeps the tests honest.
        ASSERT_TRUE(w->isVisible()) << "not on screen: " << w->objectName().toStdString();
        // Only a press at (4, 4) inside the widget is sent, with no release. Every case below acts
        // on that press alone.
        QMouseEvent tryck(QEvent::MouseButtonPress, QPointF(4, 4), w->mapToGlobal(QPointF(4, 4)), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &tryck);
    }
    static void tangent(betalning1& f, int key = Qt::Key_A) {
        // The key goes to the payment window itself. Key_A is the default because the cases rely
        // on any key completing when nobody owes anything.
        QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(&f, &e);
    }
    // One action of a player: "b<n>" a picture, "l<n>" a column caption,
    // "k<n>" a payer button, "key" any key, "fel" the wrong-name button.
    static void gör(betalning1& f, const std::string& a) {
        // "key" and "fel" are tested before the index is parsed, because stoi on their tails would
        // throw.
        if (a == "key") return tangent(f);
        if (a == "fel") return f.Knapp_Felnamn->click();
        const int n = std::stoi(a.substr(1));
        // The index after the letter selects the picture, column caption or payer button. For
        // example "b14" clicks bild[14] and "k5" clicks Knapp_Betala[5], player 2's payer button.
        if (a[0] == 'b') return klicka(f.bild[n]);
        if (a[0] == 'l') return klicka(f.Label[n]);
        // Payer buttons are clicked with click() rather than a press. The visibility check still
        // makes a hidden button fail the step.
        ASSERT_TRUE(f.Knapp_Betala[n]->isVisible()) << a;
        f.Knapp_Betala[n]->click();
    }

    // Members are built in declaration order, so the QApplication exists before visa builds its
    // widgets. data is built before visa, which holds it from construction.
    QApplication& app = qt_app();
    TempDir dir;
    TestHost host;
    Data data;
    Ombrasko_visa visa{data};
};

// One scripted check-in. retur has four digits per player, and for the fee, coffee and sandwich
// cases the first three follow those counts, e.g. "1110" for 30+10+15=55. Each journal line is a
// member number, a 1 and the same counts (or 00000 when nothing is debited), the amount and the
// name.
struct Fall {
    const char* namn;
    // Type 4 is one player, the member in Member. Player 1's account then plays no part, as
    // SinglePlayerPaysOneFee shows with 500 in 12's file and only 7 debited.
    int16 typ;                     // Tävlingstyp: 0 pairs, 4 individual
    std::optional<const char*> saldo1, saldo2;  // none: no account file
    std::vector<std::string> steg;
    const char* retur;
    const char* rad0;              // UTF-8; the first result line
    const char* rad1;              // nullptr: hidden
    const char* journal;           // UTF-8; nullptr: no journal file
    // The coffee price can be overridden per case, to try decimal comma, decimal point and larger
    // amounts.
    const char* kaffe = "10";
};

// Lets gtest print the case by its name rather than by the bytes of the struct.
void PrintTo(const Fall& f, std::ostream* os) { *os << f.namn; }

class Fallen : public Betalning, public ::testing::WithParamInterface<Fall> {};

TEST_P(Fallen, AnswerResultPageAndAccountLines) {
    const Fall& c = GetParam();
    data.tävlingsfil.Tävlingstyp = c.typ;
    visa.Kaffe_Belopp = c.kaffe;
    if (c.saldo1) konto("12", *c.saldo1);
    if (c.saldo2) konto("7", *c.saldo2);
    betalning1& f = öppna();
    for (const std::string& s : c.steg) {
        // No answer may come before the last step. Each step but the final one must leave the
        // window waiting.
        ASSERT_TRUE(visa.Retur.empty()) << "answered before " << s;
        gör(f, s);
    }
    EXPECT_EQ(visa.Retur, c.retur);
    // Whatever the answer, the window is gone and the main window has been enabled again.
    EXPECT_TRUE(visa.isEnabled());
    EXPECT_FALSE(f.isVisible());
    // "A" answers a refused or withdrawn check-in. Those cases show no result page, so only the
    // journal and the error count are checked.
    if (std::string(c.retur) != "A") {
        EXPECT_EQ(text(f.Label_Slut[0]), w(c.rad0));
        // Checked against Frame[2], the result page. The second line is hidden for a single
        // player, which is what a null rad1 says.
        EXPECT_EQ(f.Label_Slut[1]->isVisibleTo(f.Frame[2]), c.rad1 != nullptr);
        if (c.rad1) {
            EXPECT_EQ(text(f.Label_Slut[1]), w(c.rad1));
        }
        // The window shrinks to the result page's proportions. For example a width of 1026 gives
        // qRound(3650 × 1026 / 15390.0) = qRound(243.3) = 243.
        EXPECT_EQ(f.height(), qRound(3650 * f.width() / 15390.0)) << "shrunk to the result page";
    }
    if (c.journal) {
        // Compared byte for byte, CRLF line ends included. A case whose journal is null must leave
        // no file at all.
        EXPECT_EQ(dir.read(Journal), w(c.journal));
    } else {
        EXPECT_FALSE(dir.exists(Journal));
    }
    // Felräknare counts reported errors. None of these paths may report one.
    EXPECT_EQ(data.Felräknare, 0);
}

// Worked sums. With 100 - 30 = 70, the non-payer gets a 00000-0 line. Paying for both writes one
// line, "+12-Anna Berg", and 2×30+10+15 = 85 leaves 500 - 85 = 415, while 50 - 60 = -10 turns
// "Kvar" into "Skuld" with the OBS warning. Coffee 12,50 or 12.50 gives 30 + 12,5 = 42,5. A
// balance of 1.234,50 is 1234,5, less 330 leaves 904,5. At -219,50 the fee brings the debt to
// -249,5 and is allowed, while at -220 it is refused.
const Fall fall[] = {
    {"OnlyPlayer1PaysOneFee", 0, "100", {}, {"b1", "k0"}, "1000-0000",
     "Anna Berg har debiterats 30 kronor (Kvar:70 kronor) har nu betalt och är nu anmäld.",
     "Östen Ek skall betala i kassan men är även anmäld.", "12-11000-30-Anna Berg\r\n7-00000-0-Östen Ek\r\n"},
    {"OnlyPlayer2PaysFeeAndCoffee", 0, {}, "100", {"b2", "k5"}, "0000-1100",
     "Östen Ek har debiterats 40 kronor (Kvar:60 kronor) har nu betalt och är nu anmäld.",
     "Anna Berg skall betala i kassan men är även anmäld.", "12-00000-0-Anna Berg\r\n7-11100-40-Östen Ek\r\n"},
    {"Player2PaysTwoFeesCoffeeAndSandwichForBoth", 0, "200", "500", {"b0", "b6", "b8", "b11", "b14", "k5"},
     "0000-2110", "Östen Ek har debiterats 85 kronor (Kvar:415 kronor) har nu betalt för bägge spelarna.",
     "Anna Berg är även anmäld.", "7-12110-85-Östen Ek+12-Anna Berg\r\n"},
    {"Player1PaysTwoFeesForBoth", 0, "200", "500", {"b0", "b6", "b14", "k0"}, "2000-0000",
     "Anna Berg har debiterats 60 kronor (Kvar:140 kronor) har nu betalt för båda spelarna.",
     "Östen Ek är även anmäld.", "12-12000-60-Anna Berg+7-Östen Ek\r\n"},
    {"Player2PaysForBothIntoDebt", 0, "200", "50", {"b0", "b6", "b14", "k5"}, "0000-2000",
     "OBS! Kontot negativt! Östen Ek har debiterats 60 kronor (Skuld:-10 kronor) har nu betalt för båda spelarna.",
     "Anna Berg är även anmäld.", "7-12000-60-Östen Ek+12-Anna Berg\r\n"},
    {"BothPayTheirOwnFee", 0, "200", "500", {"b1", "k0", "b1", "k5"}, "1000-1000",
     "Anna Berg har debiterats 30 kronor (Kvar:170 kronor) har nu betalt och är nu anmäld.",
     "Östen Ek har debiterats 30 kronor (Kvar:470 kronor) har nu betalt och är nu anmäld.",
     "12-11000-30-Anna Berg\r\n7-11000-30-Östen Ek\r\n"},
    {"Player2PaysThenPlayer1PaysLater", 0, "200", "500", {"b1", "k5", "b16"}, "0000-1000",
     "Östen Ek har debiterats 30 kronor (Kvar:470 kronor) har nu betalt och är nu anmäld.",
     "Anna Berg skall betala i kassan men är även anmäld.", "12-00000-0-Anna Berg\r\n7-11000-30-Östen Ek\r\n"},
    {"BalanceTwentyAmountFiftyFive", 0, "20", {}, {"b3", "k0"}, "1110-0000",
     "OBS! Kontot negativt! Anna Berg har debiterats 55 kronor (Skuld:-35 kronor) har nu betalt och är nu anmäld.",
     "Östen Ek skall betala i kassan men är även anmäld.", "12-11110-55-Anna Berg\r\n7-00000-0-Östen Ek\r\n"},
    {"TheSumLineActsAsPictureThree", 0, "20", {}, {"b0", "l3", "k0"}, "1110-0000",
     "OBS! Kontot negativt! Anna Berg har debiterats 55 kronor (Skuld:-35 kronor) har nu betalt och är nu anmäld.",
     "Östen Ek skall betala i kassan men är även anmäld.", "12-11110-55-Anna Berg\r\n7-00000-0-Östen Ek\r\n"},
    {"CoffeePriceWithDecimalComma", 0, "100", {}, {"b2", "k0"}, "1100-0000",
     "Anna Berg har debiterats 42,5 kronor (Kvar:57,5 kronor) har nu betalt och är nu anmäld.",
     "Östen Ek skall betala i kassan men är även anmäld.", "12-11100-42,5-Anna Berg\r\n7-00000-0-Östen Ek\r\n",
     "12,50"},
    {"CoffeePriceWithDecimalPoint", 0, "100", {}, {"b2", "k0"}, "1100-0000",
     "Anna Berg har debiterats 42,5 kronor (Kvar:57,5 kronor) har nu betalt och är nu anmäld.",
     "Östen Ek skall betala i kassan men är även anmäld.", "12-11100-42,5-Anna Berg\r\n7-00000-0-Östen Ek\r\n",
     "12.50"},
    {"PairWithAccountsPaysLater", 0, "200", "500", {"b4"}, "0000-0000",
     "Anna Berg skall betala i kassan men är nu anmäld.", "Östen Ek skall betala i kassan men är även nu anmäld.",
     "12-00000-0-Anna Berg\r\n7-00000-0-Östen Ek\r\n"},
    {"PairChoosesThemselvesThenPaysLater", 0, "200", "500", {"b0", "b8", "b17"}, "0000-0000",
     "Anna Berg skall betala i kassan men är nu anmäld.", "Östen Ek skall betala i kassan men är även nu anmäld.",
     "12-00000-0-Anna Berg\r\n7-00000-0-Östen Ek\r\n"},
    {"PairWithoutAccountsPaysLater", 0, {}, {}, {"b15"}, "0000-0000",
     "Anna Berg skall betala i kassan men är nu anmäld.", "Östen Ek skall betala i kassan men är även nu anmäld.",
     "12-00000-0-Anna Berg\r\n7-00000-0-Östen Ek\r\n"},
    {"PairWithoutAccountsAnyKey", 0, {}, {}, {"key"}, "0000-0000",
     "Anna Berg skall betala i kassan men är nu anmäld.", "Östen Ek skall betala i kassan men är även nu anmäld.",
     "12-00000-0-Anna Berg\r\n7-00000-0-Östen Ek\r\n"},
    {"FileWithoutSaldoIsNoAccount", 0, "", {}, {"b15"}, "0000-0000",
     "Anna Berg skall betala i kassan men är nu anmäld.", "Östen Ek skall betala i kassan men är även nu anmäld.",
     "12-00000-0-Anna Berg\r\n7-00000-0-Östen Ek\r\n"},
    {"SinglePlayerPaysOneFee", 4, "500", "100", {"b1", "k0"}, "0000-1000",
     "Östen Ek har debiterats 30 kronor (Kvar:70 kronor) har nu betalt och är nu anmäld.", nullptr,
     "7-11000-30-Östen Ek\r\n"},
    {"SinglePlayerPaysAtTheDesk", 4, {}, "100", {"b20"}, "0000-0000",
     "Östen Ek skall betala i kassan men är nu anmäld.", nullptr, "7-00000-0-Östen Ek\r\n"},
    {"SinglePlayerWithoutAccount", 4, "500", {}, {"b19"}, "0000-0000",
     "Östen Ek skall betala i kassan men är nu anmäld.", nullptr, "7-00000-0-Östen Ek\r\n"},
    {"SinglePlayerWithoutAccountAnyKey", 4, {}, {}, {"key"}, "0000-0000",
     "Östen Ek skall betala i kassan men är nu anmäld.", nullptr, "7-00000-0-Östen Ek\r\n"},
    {"DebtJustAboveTheLimitIsAllowed", 4, {}, "-219,50", {"b1", "k0"}, "0000-1000",
     "OBS! Kontot negativt! Östen Ek har debiterats 30 kronor (Skuld:-249,5 kronor) har nu betalt och är nu anmäld.",
     nullptr, "7-11000-30-Östen Ek\r\n"},
    {"BalanceWithThousandsPointsCountsInFull", 4, {}, "1.234,50", {"b2", "k0"}, "0000-1100",
     "Östen Ek har debiterats 330 kronor (Kvar:904,5 kronor) har nu betalt och är nu anmäld.", nullptr,
     "7-11100-330-Östen Ek\r\n", "300"},
    {"DebtAtTheLimitIsRefused", 4, {}, "-220", {"b1"}, "A", "", nullptr, nullptr},
    {"DebtBeyondTheLimitIsRefused", 4, {}, "-400", {"b3"}, "A", "", nullptr, nullptr},
    {"WrongName", 0, "100", "100", {"fel"}, "A", "", nullptr, nullptr},
    {"WrongNameAfterAChoice", 0, "100", "100", {"b1", "fel"}, "A", "", nullptr, nullptr},
};

// Each case is named by its namn, so names must be unique and fit gtest's naming rules.
INSTANTIATE_TEST_SUITE_P(Betalningar, Fallen, ::testing::ValuesIn(fall),
                         [](const auto& info) { return std::string(info.param.namn); });

TEST_F(Betalning, DebtRefusalSaysTheLimitInItsBox) {
    // Only member 7 has an account here. The header states the 250 limit before any choice is
    // made.
    data.tävlingsfil.Tävlingstyp = 6;
    konto("7", "-220");
    betalning1& f = öppna();
    EXPECT_NE(text(f.Label_Header).find("Max 250 kronor"), std::string::npos);
    gör(f, "b1");
    // host.boxar collects message boxes instead of showing them. Exactly one information box is
    // expected before the answer "A".
    ASSERT_EQ(host.boxar.size(), 1u);
    EXPECT_EQ(host.boxar[0].rubrik, w("Ombrasko - Show För stor skuld på kontot!"));
    EXPECT_EQ(host.boxar[0].text, w("Din skuld är 250 kronor eller mer, så Du kan INTE anmäla Dig här!\r\n\n"
                                    "Anmäl Dig hos tävlingsledaren och reglera skulden till bridgeklubben!"));
    EXPECT_EQ(host.boxar[0].ikon, platform::Ikon::Information);
    EXPECT_EQ(visa.Retur, "A");
    EXPECT_EQ(data.Felräknare, 0);
}

// A balance that is no amount (or none an account can hold) is said once,
// naming the file, and nothing is ever debited from that account.
TEST_F(Betalning, ABalanceThatCannotBeReadIsReportedOnceAndNeverDebited) {
    // The flag and Show_Mapp make errors go to a report, which the test reads back from
    // ombrasko/show/logg under the temporary root.
    data.Felrapportflagga = "1";
    data.Show_Mapp = "C:\\ombrasko\\show";
    dir.write("ombrasko/show/logg/.keep", "");
    struct Fall {
        const char* namn;
        int16 typ;
        std::string saldo;
        int16 kontoläge;  // what is left: only player 1, or nobody
    };
    // Four balances that cannot be used. "okänt" and "x100" are no numbers. -1e308 parses but no
    // account can hold it. A megabyte of 7s overflows any amount. In a pair, player 1's good 100
    // still counts, so Kontoläge is 1.
    for (const Fall& c : std::vector<Fall>{
             {"garbage, single player", 4, "okänt", 0},
             {"beyond any account, single player", 4, "-1e308", 0},
             {"a megabyte of digits, pair", 0, std::string(1 << 20, '7'), 1},
             {"garbage, pair", 0, "x100", 1},
         }) {
        SCOPED_TRACE(c.namn);
        data.tävlingsfil.Tävlingstyp = c.typ;
        konto("12", "100");
        konto("7", c.saldo);
        // Felräknare carries over between the loop's cases, so each case checks its own single
        // report against the count before it.
        const int före = static_cast<int>(data.Felräknare);
        betalning1& f = öppna();
        EXPECT_EQ(data.Felräknare, före + 1);
        EXPECT_EQ(f.läge.Saldo2, "");
        EXPECT_EQ(f.läge.Kontoläge, c.kontoläge);
        const std::string rapport = dir.read("ombrasko/show/logg/Ombrasko-Show_felrapport.txt");
        // The report names the file in its Windows form under redovisning\kid, which is how a
        // reader finds the broken account.
        EXPECT_NE(rapport.find("(C:\\ombrasko\\redovisning\\kid\\7.txt)"), std::string::npos) << rapport;
        // Starting again reads the accounts again but says nothing more.
        if (c.typ == 0) {
            gör(f, "b1");
            gör(f, "b18");
        } else {
            f.Form_Load();
        }
        EXPECT_EQ(data.Felräknare, före + 1);
        EXPECT_EQ(f.läge.Saldo2, "");
        // Whatever is chosen, nothing is debited from player 2.
        gör(f, c.typ == 0 ? "b4" : "b19");
        EXPECT_EQ(dir.read(Journal).find(w("7-1")), std::string::npos);
        // The journal is removed so the next case reads only its own lines.
        std::filesystem::remove(dir_path() / Journal);
    }
}

// Account files are named by the members' numbers: new names that cannot be
// read, one after another, are said within the bounds of their folder, not
// once each.
TEST_F(Betalning, UnreadableAccountsOfManyMembersAreSaidWithinTheirFoldersBound) {
    data.Felrapportflagga = "1";
    data.Show_Mapp = "C:\\ombrasko\\show";
    dir.write("ombrasko/show/logg/.keep", "");
    konto("12", "100");
    for (int kid = 0; kid <= 19; ++kid) {
        if (kid == 12) continue;
        // A folder named like the account file makes that file unreadable. Each of the 19 members
        // other than 12 gets a new unreadable name.
        std::filesystem::create_directories(dir_path() / "ombrasko/redovisning/kid" / (std::to_string(kid) + ".txt"));
        visa.Member = static_cast<int16>(kid);
        öppna();
        EXPECT_EQ(visa.Betalningsfönster->läge.Saldo2, "");
        // Each window is deleted before the next opening, so Betalningsfönster always refers to
        // the window just opened.
        delete visa.Betalningsfönster.data();
    }
    // Reports stop at the per-file bound rather than at 19, one for each member.
    EXPECT_EQ(data.Felräknare, Data::Största_antal_per_fil);
}

TEST_F(Betalning, NoAccountFolderOnThisComputerIsNoAccountAndNoMessage) {
    // Without the kid folder there is simply no account. The player is shown the no-account label
    // and nothing is reported.
    std::filesystem::remove_all(dir_path() / "ombrasko/redovisning/kid");
    betalning1& f = öppna();
    EXPECT_EQ(f.läge.Kontoläge, 0);
    EXPECT_TRUE(f.Label_inget_konto->isVisibleTo(&f));
    EXPECT_EQ(data.Felräknare, 0);
}

TEST_F(Betalning, StartingAgainReadsTheAccountsAgain) {
    konto("12", "100");
    betalning1& f = öppna();
    gör(f, "b1");
    // The file changes between opening and restarting. b18 must read it again, so both the stored
    // Saldo1 and the header show 40.
    konto("12", "40");  // the scoring program has booked a payment meanwhile
    gör(f, "b18");
    EXPECT_EQ(f.läge.Saldo1, "40");
    // The first 21 characters are exactly "Bra! Anna Berg (40:-)": 5 for "Bra! ", 10 for the name
    // and a space, and 6 for the balance.
    EXPECT_EQ(text(f.Label_Header).substr(0, 21), w("Bra! Anna Berg (40:-)"));
    EXPECT_EQ(data.Felräknare, 0);
}

TEST_F(Betalning, ChooseYourselfCountsAndSumLine) {
    konto("12", "100");
    konto("7", "100");
    betalning1& f = öppna();
    // Lists which of the 21 pictures a player could see, so each step's panel can be compared by
    // index.
    const auto synliga = [&] {
        std::vector<int> v;
        for (int i = 0; i < 21; ++i)
            if (f.bild[i]->isVisibleTo(&f)) v.push_back(i);
        return v;
    };
    EXPECT_EQ(synliga(), (std::vector<int>{0, 1, 2, 3, 4}));
    gör(f, "b0");
    // Choosing yourself starts from one fee, 30. Coffee (b8) and sandwich (b11) make 30+10+15 =
    // 55, and a second fee (b6) makes 85.
    EXPECT_EQ(text(f.Label[3]), w("Summan är 30 kronor"));
    EXPECT_EQ(synliga(), (std::vector<int>{6, 8, 11, 14, 17}));
    EXPECT_EQ(text(f.Label_Header), w("Du har valt att bestämma själv vad Du vill ha.\n\nKlicka på rutorna och beställ!"));
    gör(f, "b8");
    gör(f, "b11");
    EXPECT_EQ(text(f.Label[3]), w("Summan är 55 kronor"));
    gör(f, "b6");
    EXPECT_EQ(text(f.Label[3]), w("Summan är 85 kronor"));
    gör(f, "b7");
    // After b7 the sum falls from 85 to 25, so 60, both fees, is gone and coffee and sandwich
    // remain.
    EXPECT_EQ(text(f.Label[3]), w("Summan är 25 kronor"));
    EXPECT_EQ(synliga(), (std::vector<int>{5, 9, 12, 14, 17}));
    gör(f, "b9");
    gör(f, "b10");
    gör(f, "b12");
    gör(f, "b13");
    // b9, b10, b12 and b13 take the remaining 25 down to 0, and the confirm picture 14 is no
    // longer offered.
    EXPECT_EQ(text(f.Label[3]), w("Summan är 0 kronor"));
    EXPECT_EQ(synliga(), (std::vector<int>{5, 8, 11, 17}));
    // Start again from the payer panel.
    gör(f, "b5");
    gör(f, "b14");
    EXPECT_TRUE(f.Frame[1]->isVisibleTo(&f));
    EXPECT_EQ(text(f.Label_Betalaför), w("Betala för\nEn spelavgift 30:-\n\nSumma 30:-"));
    // b18 from the payer panel returns to the first panel with the sum cleared, and still no
    // answer is given.
    gör(f, "b18");
    EXPECT_TRUE(f.Frame[0]->isVisibleTo(&f));
    EXPECT_EQ(text(f.Label[3]), w("Summan är 0 kronor"));
    EXPECT_EQ(synliga(), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_TRUE(visa.Retur.empty());
}

TEST_F(Betalning, WhoPaysAndTheHandOver) {
    konto("12", "200");
    konto("7", "-5");
    betalning1& f = öppna();
    // Kontoläge 3 means both players have accounts. It becomes 2 once player 1 has paid and only
    // player 2 remains.
    EXPECT_EQ(f.läge.Kontoläge, 3);
    gör(f, "b2");
    EXPECT_EQ(text(f.Label_Header),
              w("Vem betalar? Är det Anna Berg eller Östen Ek! Det kommer att dras 40 kronor från dennes konto i BK "
                "Syd. Saldot just nu är för Anna Berg 200 kronor resp. för Östen Ek -5 kronor."));
    // The payer buttons' tags tie k0 to player 1 and k5 to player 2, which is how gör's "k0" and
    // "k5" pick the payer.
    EXPECT_EQ(f.Knapp_Betala[0]->tagg, "0");
    EXPECT_EQ(f.Knapp_Betala[5]->tagg, "1");
    EXPECT_TRUE(f.Knapp_Betala[5]->isVisible());
    EXPECT_TRUE(f.bild[18]->isVisible());
    // Player 1 pays fee and coffee, 40, from 200. The window then turns to player 2 instead of
    // answering.
    gör(f, "k0");
    // Player 2's turn: the three direct choices and "pay later".
    EXPECT_TRUE(f.Frame[0]->isVisibleTo(&f));
    EXPECT_EQ(f.läge.Kontoläge, 2);
    EXPECT_EQ(text(f.Label_Header),
              w("Bra, då har Anna Berg gjort sitt val! Då återstår Östen Ek (-5:-) som också har konto på BK Syd! "
                "Välj 'Direktval' om Du skall betala eller betala senare!'"));
    // Player 2 gets only pictures 1, 2 and 3 and pay later (16). Choosing yourself (0), pay later
    // for both (4) and confirm (14) are gone.
    for (int i : {1, 2, 3, 16}) EXPECT_TRUE(f.bild[i]->isVisible()) << i;
    for (int i : {0, 4, 14}) EXPECT_FALSE(f.bild[i]->isVisible()) << i;
    EXPECT_EQ(text(f.Label[3]), "") << "the first player's sum is gone";
    gör(f, "b1");
    EXPECT_FALSE(f.Knapp_Betala[0]->isVisible());
    EXPECT_TRUE(f.Knapp_Betala[5]->isVisible());
    // With a single payer left, player 2's button moves to the left edge and player 1's is hidden.
    EXPECT_EQ(f.Knapp_Betala[5]->x(), 0);
    EXPECT_EQ(text(f.Label_Header),
              w("Är det okey att 30 kronor dras från Östen Ek konto som finns på BK Syd? Saldot på kontot är just nu "
                "-5 kronor."));
    // -5 - 30 = -35, so player 2's result line carries the debt warning. Both lines are appended
    // in player order.
    gör(f, "k5");
    EXPECT_EQ(visa.Retur, "1100-1000");
    EXPECT_EQ(dir.read(Journal), w("12-11100-40-Anna Berg\r\n7-11000-30-Östen Ek\r\n"));
    EXPECT_EQ(text(f.Label_Slut[1]),
              w("OBS! Kontot negativt! Östen Ek har debiterats 30 kronor (Skuld:-35 kronor) har nu betalt och är nu "
                "anmäld."));
}

// Balances that add up to 0: any key completes, wherever the players are, and
// books only what a player confirmed.
TEST_F(Betalning, AKeyCompletesWhenTheBalancesAddUpToNothing) {
    // The balances here sum to 0: 50 and -50, or a lone 0. The cases show any key then completes
    // at every stage, booking only what a payer button confirmed.
    struct Fall {
        const char* namn;
        const char* saldo1;
        std::optional<const char*> saldo2;  // none: no account file
        std::vector<std::string> steg;
        const char* retur;
        const char* journal;  // UTF-8
    };
    const char* ingenting = "12-00000-0-Anna Berg\r\n7-00000-0-Östen Ek\r\n";
    const char* första = "12-11000-30-Anna Berg\r\n7-00000-0-Östen Ek\r\n";
    for (const Fall& c : std::vector<Fall>{
             {"at once", "50", "-50", {"key"}, "0000-0000", ingenting},
             {"on the payer panel", "50", "-50", {"b1", "key"}, "0000-0000", ingenting},
             {"choosing themselves with a sum", "50", "-50", {"b0", "key"}, "0000-0000", ingenting},
             {"choosing themselves, coffee added", "50", "-50", {"b0", "b8", "key"}, "0000-0000", ingenting},
             {"choosing themselves back to nothing", "50", "-50", {"b0", "b6", "b7", "key"}, "0000-0000", ingenting},
             {"after the first payer confirmed", "50", "-50", {"b1", "k0", "key"}, "1000-0000", första},
             {"the second payer's debit prepared, not confirmed", "50", "-50", {"b1", "k0", "b2", "key"},
              "1000-0000", första},
             {"the one account's debit prepared, not confirmed", "0", std::nullopt, {"b2", "key"}, "0000-0000",
              ingenting},
         }) {
        SCOPED_TRACE(c.namn);
        // Member 7's file is removed before each case, so the case without a second account does
        // not inherit the previous case's file.
        std::filesystem::remove(dir_path() / "ombrasko/redovisning/kid/7.txt");
        konto("12", c.saldo1);
        if (c.saldo2) konto("7", *c.saldo2);
        betalning1& f = öppna();
        for (const std::string& s : c.steg) gör(f, s);
        EXPECT_EQ(visa.Retur, c.retur);
        EXPECT_EQ(dir.read(Journal), w(c.journal));
        EXPECT_FALSE(f.isVisible());
        std::filesystem::remove(dir_path() / Journal);
    }
}

TEST_F(Betalning, SecondKeyOrClickDuringTheClosingWaitChangesNothing) {
    konto("12", "100");
    betalning1& f = öppna();
    int pauser = 0;
    // host.under_paus runs on each pause of the closing wait. On the third pause every way of
    // acting is tried once, and Retur is cleared as if the answer had been taken.
    host.under_paus = [&](int) {
        if (++pauser != 3) return;
        tangent(f);
        f.Knapp_Betala_Click(0);
        f.bild_Click(4);
        f.Knapp_Felnamn_Click();
        f.Betala_Klart();
        visa.Retur = "";  // as if the check-in had taken the answer
    };
    gör(f, "b1");
    gör(f, "k0");
    // Pauses are counted, not timed. Two hundred or more of them is what stands for the result
    // page's two seconds.
    EXPECT_GE(pauser, 200) << "about two seconds on the result page";
    EXPECT_EQ(dir.read(Journal), w("12-11000-30-Anna Berg\r\n7-00000-0-Östen Ek\r\n"));
    // The actions during the wait add no journal line. The emptied Retur is answered "A" once.
    EXPECT_EQ(visa.Retur, "A") << "the closing steps answer an emptied Retur once";
    EXPECT_EQ(data.Felräknare, 0);
}

TEST_F(Betalning, CloseBoxDuringTheClosingWaitKeepsTheAnswer) {
    konto("12", "100");
    betalning1& f = öppna();
    QPointer<betalning1> fönster(&f);
    int pauser = 0;
    host.under_paus = [&](int) {
        // Closing on the fifth pause ends the wait early, which is why fewer than 20 pauses are
        // expected, and the paid answer stays.
        if (++pauser == 5) f.close();
    };
    gör(f, "b1");
    gör(f, "k0");
    EXPECT_LT(pauser, 20) << "the wait ends with the window";
    EXPECT_EQ(visa.Retur, "1000-0000");
    EXPECT_EQ(dir.read(Journal), w("12-11000-30-Anna Berg\r\n7-00000-0-Östen Ek\r\n"));
    EXPECT_TRUE(visa.isEnabled());
    // The window deletes itself later. Processing deferred deletes lets the QPointer show that it
    // is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(fönster.isNull());
}

TEST_F(Betalning, CloseBoxAnswersA) {
    konto("12", "100");
    betalning1& f = öppna();
    // Closing before any choice answers "A" and enables the main window again, as a withdrawn
    // check-in does.
    f.close();
    EXPECT_EQ(visa.Retur, "A");
    EXPECT_TRUE(visa.isEnabled());
}

// One way the journal write can fail: the preparation runs after the window has opened, and
// felnummer is the number the report must carry.
struct Skrivfel {
    const char* namn;
    std::function<void(Betalning&, betalning1&)> förbered;
    int felnummer;
};

void PrintTo(const Skrivfel& f, std::ostream* os) { *os << f.namn; }

class Misslyckad : public Betalning, public ::testing::WithParamInterface<Skrivfel> {};

TEST_P(Misslyckad, ThePageSaysSoAndTheFailureIsReportedOnce) {
    data.Felrapportflagga = "1";
    dir.write("ombrasko/show/logg/.keep", "");
    data.Show_Mapp = "C:\\ombrasko\\show";
    konto("12", "100");
    konto("7", "100");
    betalning1& f = öppna();
    // The fault is set up only after opening, so reading the accounts is unaffected and only the
    // booking fails.
    GetParam().förbered(*this, f);
    gör(f, "b1");
    gör(f, "k0");
    gör(f, "b1");
    gör(f, "k5");
    // Both players pay their own fee. Retur still carries the counts they chose although nothing
    // is booked.
    EXPECT_EQ(visa.Retur, "1000-1000") << "the counts the players chose, for the café";
    EXPECT_EQ(text(f.Label_Slut[0]), w("OBS! Betalningen kunde inte sparas, inget har dragits från något konto!"));
    EXPECT_EQ(text(f.Label_Slut[1]), w("Anna Berg och Östen Ek skall betala i kassan men är nu anmälda."));
    // No result line may claim a debit when the lines were not saved.
    for (auto* l : f.Label_Slut) EXPECT_EQ(text(l).find("debiterats"), std::string::npos);
    EXPECT_EQ(data.Felräknare, 1);
    const std::string rapport = dir.read("ombrasko/show/logg/Ombrasko-Show_felrapport.txt");
    // The report line names the function and the case's number between " -  " and " - ", then the
    // pair by numbers and names.
    EXPECT_NE(rapport.find("Betalning1:Betala_Klart -  " + std::to_string(GetParam().felnummer) + " - "),
              std::string::npos)
        << rapport;
    EXPECT_NE(rapport.find(w("(12-7 Anna Berg - Östen Ek, ")), std::string::npos) << "the pair and its players";
    // Even the half-written case leaves no journal file behind.
    EXPECT_FALSE(dir.exists(Journal));
}

const Skrivfel skrivfel[] = {
    {"InjectedWriteFailure",
     [](Betalning&, betalning1&) {
         // Fails with 57 every append to a path containing "extern", that is the journal folder.
         // Other files stay untouched.
         platform::sätt_felinjektion([](platform::Filoperation op, std::string_view sökväg) {
             return op == platform::Filoperation::Lägg_till && platform::icontains(sökväg, "extern") ? 57 : 0;
         });
     },
     57},
    {"WritesHalfThenFails",
     [](Betalning&, betalning1&) {
         // The explicit return type lets the lambda return both a number and a {number, mode}
         // pair. Halvvägs writes part of the text before failing.
         platform::sätt_felinjektion([](platform::Filoperation op, std::string_view sökväg) -> platform::Injicerat {
             if (op == platform::Filoperation::Lägg_till && platform::icontains(sökväg, "extern"))
                 return {57, platform::Felläge::Halvvägs};
             return 0;
         });
     },
     57},
    {"JournalFolderMissing",
     [](Betalning& t, betalning1&) { std::filesystem::remove_all(t.dir_path() / "ombrasko/redovisning/extern"); },
     76},
    {"NoCompetitionFileName", [](Betalning& t, betalning1&) { t.visa_ref().filename.clear(); }, 52},
    {"CompetitionNameWithAFolder", [](Betalning& t, betalning1&) { t.visa_ref().filename = "..\\kv.obt"; }, 52},
};

INSTANTIATE_TEST_SUITE_P(Journalfel, Misslyckad, ::testing::ValuesIn(skrivfel),
                         [](const auto& info) { return std::string(info.param.namn); });

// A close that fails once the whole text is in the file: the lines stand once,
// and the payment is booked as it is.
TEST_F(Betalning, AJournalWhoseCloseFailsHoldsTheLinesOnce) {
    konto("12", "100");
    konto("7", "100");
    dir.write(Journal, "3-11000-30-Bo Ek\r\n");
    betalning1& f = öppna();
    platform::sätt_felinjektion([](platform::Filoperation op, std::string_view sökväg) -> platform::Injicerat {
        if (op == platform::Filoperation::Lägg_till && platform::icontains(sökväg, "extern"))
            return {57, platform::Felläge::Vid_stängning};
        return 0;
    });
    gör(f, "b1");
    gör(f, "k0");
    gör(f, "b1");
    gör(f, "k5");
    // The injector is cleared before the journal is read back, so only the window's appends were
    // subject to it.
    platform::sätt_felinjektion({});
    EXPECT_EQ(dir.read(Journal), w("3-11000-30-Bo Ek\r\n12-11000-30-Anna Berg\r\n7-11000-30-Östen Ek\r\n"));
    EXPECT_EQ(visa.Retur, "1000-1000");
    EXPECT_NE(text(f.Label_Slut[0]).find("debiterats"), std::string::npos);
    EXPECT_EQ(data.Felräknare, 0);
}

TEST_F(Betalning, SlaveStagesItsLinesInTheMastersShowFolderInOneWrite) {
    const auto nät = dir.path() / "net";
    std::filesystem::create_directories(nät / "MASTER" / "ombrasko" / "show");
    // Network paths resolve under this folder, so \\MASTER\ombrasko\show is a directory the test
    // can read.
    platform::sätt_nätverksrot(nät);
    visa.Mode = "2";
    visa.Mapp_Dator = "MASTER";
    // "c:" puts the accounts on the local disk, so member 12's local file is read while the
    // journal goes to the master.
    visa.Mapp_Speldator = "c:";  // the accounts on the local disk
    konto("12", "100");
    betalning1& f = öppna();
    std::vector<std::string> skrivningar;
    // Records every append instead of failing it, to prove the pair's lines reach the master in
    // one write.
    platform::sätt_felinjektion([&](platform::Filoperation op, std::string_view sökväg) {
        if (op == platform::Filoperation::Lägg_till) skrivningar.emplace_back(sökväg);
        return 0;
    });
    gör(f, "b1");
    gör(f, "k0");
    EXPECT_EQ(skrivningar, std::vector<std::string>{"\\\\MASTER\\ombrasko\\show\\kv.obt.txt"});
    std::ifstream in(nät / "MASTER" / "ombrasko" / "show" / "kv.obt.txt", std::ios::binary);
    const std::string staged((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(staged, w("12-11000-30-Anna Berg\r\n7-00000-0-Östen Ek\r\n"));
    // Nothing is written to the local journal in this mode.
    EXPECT_FALSE(dir.exists(Journal));
}

TEST_F(Betalning, UnreachableAccountsAreReportedOnceAndCountAsNone) {
    visa.Mode = "1";
    // No BORTA folder exists under the network root. The account read fails, is reported once, and
    // both players count as having no account.
    visa.Mapp_Dator = "BORTA";
    visa.Mapp_Speldator = "BORTA";
    platform::sätt_nätverksrot(dir.path() / "net");
    betalning1& f = öppna();
    EXPECT_EQ(data.Felräknare, 1);
    EXPECT_EQ(f.läge.Kontoläge, 0);
    EXPECT_TRUE(f.Label_inget_konto->isVisibleTo(&f));
    EXPECT_TRUE(f.bild[15]->isVisibleTo(&f));
    // Starting again does not read (or report) again.
    f.Form_Load();
    EXPECT_EQ(data.Felräknare, 1);
}

TEST_F(Betalning, AShareWithoutTheAccountFolderIsNoAccountAndNoMessage) {
    visa.Mode = "2";
    visa.Mapp_Dator = "MASTER";
    visa.Mapp_Speldator = "KASSA\\c";
    platform::sätt_nätverksrot(dir.path() / "net");
    // The share exists but has no redovisning\kid. That is a normal "no account", and two openings
    // in a row report nothing.
    dir.write("net/KASSA/c/ombrasko/txt/.keep", "");  // the share answers; no redovisning\kid
    for (int gång = 1; gång <= 2; ++gång) {
        betalning1& f = öppna();
        EXPECT_EQ(f.läge.Kontoläge, 0) << "opening " << gång;
        EXPECT_TRUE(f.Label_inget_konto->isVisibleTo(&f));
        EXPECT_TRUE(f.bild[15]->isVisibleTo(&f));
        EXPECT_EQ(data.Felräknare, 0) << "opening " << gång;
        f.Knapp_Felnamn->click();
        EXPECT_EQ(visa.Retur, "A");
    }
}

TEST_F(Betalning, AnUnreadableAccountFileIsReportedOnce) {
    // Writing a file under 12.txt makes 12.txt a folder. Player 1's account is unreadable and
    // reported once, while player 2's still counts (Kontoläge 2).
    dir.write("ombrasko/redovisning/kid/12.txt/x", "");  // a folder where the file should be
    konto("7", "100");
    betalning1& f = öppna();
    EXPECT_EQ(data.Felräknare, 1);
    EXPECT_EQ(f.läge.Kontoläge, 2);
    EXPECT_EQ(f.läge.Saldo1, "");
}

TEST_F(Betalning, PicturesAreFoundBesideTheProgram) {
    betalning1& f = öppna();
    for (int i = 0; i < 21; ++i) {
        // On failure the folder searched for pictures is printed, to show where the program
        // looked.
        ASSERT_FALSE(f.bild[i]->pixmap().isNull()) << "bild" << i << " in " << betalning1::bildmapp().toStdString();
    }
}

}  // namespace

namespace {

TEST_F(Betalning, SecondKeyDuringTheClosingWaitOfAKeyCompletion) {
    // Without accounts any key completes; a second key in the wait must not.
    betalning1& f = öppna();
    int pauser = 0;
    host.under_paus = [&](int) {
        if (++pauser == 3) tangent(f, Qt::Key_Space);
    };
    tangent(f);
    // Exactly one pair of zero lines, so the Space on the third pause added nothing.
    EXPECT_EQ(dir.read(Journal), w("12-00000-0-Anna Berg\r\n7-00000-0-Östen Ek\r\n"));
    EXPECT_EQ(visa.Retur, "0000-0000");
}

// A pair checks in at the keyboard while the evening's registration asks for
// payment: the key handler opens the payment window and waits, the players pay
// in it, and the registration line carries what they paid for.
class Anmälan : public Betalning {
protected:
    // Member 0 is blocked, and 7 and 12 get Mids 1007 and 1012. Empty pair and partner tables
    // leave nobody chosen. The txt folder takes bridgeenter.txt, and only player 1 has an account
    // (100).
    void SetUp() override {
        Betalning::SetUp();
        data.Medlemsregister[0].sätt_Spärrad("Ja");
        for (int kid : {7, 12}) {
            data.Medlemsregister[kid].sätt_Mid(std::to_string(1000 + kid));
            data.Medlemsregister[kid].sätt_Spärrad("Nej");
        }
        data.Partabell.skapa(0);
        data.Partnerlista.skapa(0);
        visa.Partnerfil_finns = 0;
        visa.Member1 = visa.Member = 0;  // nobody chosen yet
        visa.SHOW_Funktion = 3;
        dir.write("ombrasko/txt/.keep", "");
        konto("12", "100");
    }
    // While the key handler waits, the first player pays a fee and a coffee
    // (once, the first time the window is open).
    void betalar_avgift_och_kaffe() {
        // The mutable val lets the lambda act only on the first pause that finds the window open
        // and not closing. There player 1 chooses fee and coffee (b2, 40) and confirms with k0.
        host.under_paus = [this, val = 0](int) mutable {
            betalning1* f = visa.Betalningsfönster.data();
            if (!f || f->avslutas() || val++ > 0) return;
            f->bild_Click(2);
            f->Knapp_Betala[0]->click();
        };
    }
    // Letters and digits typed at the main window.
    void skriv(const std::string& tangenter) {
        for (char c : tangenter) {
            // Lower-case letters become upper-case key codes, e.g. 'b' (98) becomes 66, while
            // digits pass unchanged. Each character is sent as one key-down with no shift.
            int16 kod = static_cast<int16>(c >= 'a' && c <= 'z' ? c - 32 : c), shift = 0;
            visa.Form_KeyDown(kod, shift);
        }
    }
    void tryck(int16 KeyCode) {
        int16 shift = 0;
        visa.Form_KeyDown(KeyCode, shift);
    }
    // A pair pays, its registration line cannot be written, and Esc gives the
    // registration up: the line that sends the players to the official shows.
    void ger_upp_en_betald_anmälan() {
        // Appends to bridgeenter fail, so the pair pays but its registration line cannot be
        // written.
        platform::sätt_felinjektion([](platform::Filoperation op, std::string_view sökväg) {
            return op == platform::Filoperation::Lägg_till && platform::icontains(sökväg, "bridgeenter") ? 57 : 0;
        });
        betalar_avgift_och_kaffe();
        skriv("berg1ek1");
        // The injector is cleared before Esc (27), so giving up writes its report normally.
        platform::sätt_felinjektion({});
        tryck(27);
        // Asserted so the calling tests stop at once if giving up did not show the line.
        ASSERT_EQ(text(visa.text_val), Till_tävlingsledaren);
    }
    // Registration open all week, with payment; the main loop's prompt shows
    // while no name is being entered.
    void anmälan_öppen() {
        visa.Auto_Namn = 1;
        // 7 × 86400 = 604800 seconds, the week the registration stays open.
        visa.Tävlingsschema[1] = {7 * 86400, 3};
    }

    const std::string Till_tävlingsledaren =
        w("Betalningen är bokförd men anmälan är INTE sparad! Gå till tävlingsledaren!");
    const std::string Prompt = w("Välkommen att mata in förnamn efternamn Kid-nummer eller Mid-nummer");
    const std::string Prompthjälp = w(
        "Här kan Ni mata in Era namn, skriv början på förnamn eller efternamn.       -        "
        "Det går även bra med Kid eller Mid-nummer.");
};

TEST_F(Anmälan, ThePaymentsCountsReachTheRegistrationLine) {
    // While the key handler waits, the first player pays a fee and a coffee.
    int val = 0;
    host.under_paus = [&](int) {
        betalning1* f = visa.Betalningsfönster.data();
        if (!f || f->avslutas() || val++ > 0) return;
        // The key handler waits with the main window disabled while the payment window is on
        // screen.
        ASSERT_FALSE(visa.isEnabled()) << "the main window waits";
        ASSERT_TRUE(f->isVisible());
        f->bild_Click(2);
        f->Knapp_Betala[0]->click();
    };
    skriv("berg1ek1");
    EXPECT_EQ(val, 1) << "the payment window was open while the key handler waited";
    // The registration line is written after the payment. The journal shows player 1's 40 and
    // player 2's zero line.
    EXPECT_EQ(dir.read("ombrasko/txt/bridgeenter.txt"), "12-7+0-1\r\n");
    EXPECT_EQ(dir.read(Journal), w("12-11100-40-Anna Berg\r\n7-00000-0-Östen Ek\r\n"));
    EXPECT_TRUE(visa.isEnabled());
}

TEST_F(Anmälan, AJournalThatCannotBeWrittenKeepsTheCafeCountsOfTheLine) {
    // Only the journal fails here. The registration line still carries the café counts, and one
    // error is reported.
    platform::sätt_felinjektion([](platform::Filoperation op, std::string_view sökväg) {
        return op == platform::Filoperation::Lägg_till && platform::icontains(sökväg, "extern") ? 57 : 0;
    });
    betalar_avgift_och_kaffe();
    skriv("berg1ek1");
    EXPECT_EQ(dir.read("ombrasko/txt/bridgeenter.txt"), "12-7+0-1\r\n");
    EXPECT_FALSE(dir.exists(Journal));
    EXPECT_EQ(data.Felräknare, 1);
}

TEST_F(Anmälan, GivingUpARegistrationWhosePaymentIsBookedSaysSoOnce) {
    data.Felrapportflagga = "1";
    data.Show_Mapp = "C:\\ombrasko\\show";
    dir.write("ombrasko/show/logg/.keep", "");
    platform::sätt_felinjektion([](platform::Filoperation op, std::string_view sökväg) {
        return op == platform::Filoperation::Lägg_till && platform::icontains(sökväg, "bridgeenter") ? 57 : 0;
    });
    betalar_avgift_och_kaffe();
    skriv("berg1ek1");
    // The payment is booked before the registration fails, so the journal holds the 40 and the
    // status line says the registration is not saved.
    EXPECT_EQ(dir.read(Journal), w("12-11100-40-Anna Berg\r\n7-00000-0-Östen Ek\r\n"));
    EXPECT_EQ(text(visa.text_rad), w("Anmälan är INTE sparad!"));
    platform::sätt_felinjektion({});
    int16 esc = 27, shift = 0;
    visa.Form_KeyDown(esc, shift);
    EXPECT_FALSE(dir.exists("ombrasko/txt/bridgeenter.txt"));
    EXPECT_EQ(text(visa.text_val), w("Betalningen är bokförd men anmälan är INTE sparad! Gå till tävlingsledaren!"));
    const std::string rapport = dir.read("ombrasko/show/logg/Ombrasko-Show_felrapport.txt");
    const std::string rad =
        w("Betalningen är bokförd men anmälan är INTE sparad: 12-7 Anna Berg - Östen Ek: Anna Berg 40 kronor");
    EXPECT_NE(rapport.find(rad), std::string::npos) << rapport;
    // find and rfind agree only when the line appears once in the report.
    EXPECT_EQ(rapport.find(rad), rapport.rfind(rad));
    // Two errors: the failed registration write, then the booked payment given up with Esc.
    EXPECT_EQ(data.Felräknare, 2) << "the failed write, then the booked payment";
    // The next pair starts afresh.
    visa.Form_KeyDown(esc, shift);
    EXPECT_EQ(data.Felräknare, 2);
}

// The line that sends the players to the official stays through the main
// loop's seconds until the next key, and never less than a greeting's time.
TEST_F(Anmälan, TheLineAfterGivingUpABookedRegistrationStaysForThePlayersToRead) {
    anmälan_öppen();
    visa.Tid_Välkommen = 4;
    const std::string& rad = Till_tävlingsledaren;
    struct Fall {
        const char* namn;
        // With Tid_Välkommen 4 the line stays at least 4 seconds from Esc and until the next key.
        // 12 seconds before the key leaves 0 after, 0 before leaves 4, and 3 before leaves 1.
        int sekunder_före_tangent;  // main-loop seconds between Esc and the next key
        int sekunder_kvar;          // seconds after the key that the line still stays
    };
    const Fall fall[] = {
        {"KeyLongAfter", 12, 0},
        {"KeyAtOnce", 0, 4},
        {"KeyWithinTheGreetingsTime", 3, 1},
    };
    for (const Fall& f : fall) {
        SCOPED_TRACE(f.namn);
        ASSERT_NO_FATAL_FAILURE(ger_upp_en_betald_anmälan());
        for (int s = 0; s < f.sekunder_före_tangent; ++s) {
            visa.Klocksteg();
            ASSERT_EQ(text(visa.text_val), rad) << "second " << s + 1;
        }
        // F5 (116) is not taken by the entry. It only beeps, so the line must still stand after
        // it.
        tryck(116);  // F5, a key the entry does not take: only a beep
        EXPECT_EQ(text(visa.text_val), rad);
        for (int s = 0; s < f.sekunder_kvar; ++s) {
            visa.Klocksteg();
            ASSERT_EQ(text(visa.text_val), rad) << "second " << s + 1 << " after the key";
        }
        // One more main-loop second past the held time brings the prompt back.
        visa.Klocksteg();
        EXPECT_EQ(text(visa.text_val), Prompt);
    }
}

// A key that comes while the line is held does its work at once; the line it
// takes from the status line stays readable in the help line until the
// greeting's time is out, and then the help line shows the entry again.
TEST_F(Anmälan, AKeyWhileTheLineIsHeldWorksAndTheLineStaysInTheHelpLine) {
    anmälan_öppen();
    visa.Tid_Välkommen = 4;
    const std::string& rad = Till_tävlingsledaren;
    const char* const en_träff = "Nu finns bara 'Anna Berg' kvar som val. Tryck in siffran '1' för val!";
    const char* const hjälp_B =
        "Inmatat:'B' Mata in ytterligare bokstav för att minska antalet val eller mata in komma för att "
        "skriva andra delen på namn!";
    struct Fall {
        const char* namn;
        int16 KeyCode;
        int sekunder_före_tangent;  // main-loop seconds between Esc and the key
        const char* val;            // UTF-8: the status line the key writes
        const char* val_efter;      // UTF-8, nullptr: the prompt once the line has gone
        const char* hjälp_efter;    // UTF-8, nullptr: the prompt's help line
    };
    const Fall fall[] = {
        {"LetterAtOnce", 66, 0, en_träff, en_träff, hjälp_B},
        {"LetterWithinTheTime", 66, 3, en_träff, en_träff, hjälp_B},
        {"BackspaceAtOnce", 8, 0, "Välkommen, mata in namn eller nummer!", nullptr, nullptr},
        {"SecondEscAtOnce", 27, 0, "Nu är alla namninmatningar borttagna. Nu kan Du börja om igen!", nullptr, nullptr},
        {"EscWithinTheTime", 27, 2, "Nu är alla namninmatningar borttagna. Nu kan Du börja om igen!", nullptr,
         nullptr},
    };
    for (const Fall& f : fall) {
        SCOPED_TRACE(f.namn);
        ASSERT_NO_FATAL_FAILURE(ger_upp_en_betald_anmälan());
        for (int s = 0; s < f.sekunder_före_tangent; ++s) visa.Klocksteg();
        tryck(f.KeyCode);
        EXPECT_EQ(text(visa.text_val), w(f.val)) << "the key did its work";
        // Counts on from the seconds already passed. For example LetterWithinTheTime checks the
        // help line at seconds 3 and 4 and then stops, since Tid_Välkommen is 4.
        for (int s = f.sekunder_före_tangent;; ++s) {
            EXPECT_EQ(text(visa.Text_hjälp), rad) << "second " << s;
            EXPECT_FALSE(visa.Text_hjälp->isHidden());
            if (s == visa.Tid_Välkommen) break;
            visa.Klocksteg();
            EXPECT_EQ(text(visa.text_val), w(f.val)) << "second " << s + 1;
        }
        visa.Klocksteg();
        EXPECT_EQ(text(visa.text_val), f.val_efter ? w(f.val_efter) : Prompt);
        EXPECT_EQ(text(visa.Text_hjälp), f.hjälp_efter ? w(f.hjälp_efter) : Prompthjälp);
        // Esc clears the entry so the next case gives up its own registration from nothing.
        tryck(27);  // the next pair begins from nothing
    }
}

// Registration closes (a guide card is named, or the clock started) and opens
// again while the line is held: the line has gone with the entry's lines, and
// the entry's prompts are back at once, whether a key came before or not.
TEST_F(Anmälan, TheHeldLineGoesWhenRegistrationClosesAndThePromptsComeBack) {
    anmälan_öppen();
    visa.Tid_Välkommen = 30;
    data.Grund_Mapp = "C:\\ombrasko";
    data.Show_Mapp = "C:\\ombrasko\\show";
    data.Text_Mapp = "C:\\ombrasko\\txt\\";
    data.tävlingsfil.Antal_par = 8;
    dir.write("ombrasko/show/logg/.keep", "");
    visa.Tid_Startupp1 = 0;
    visa.Frame[0]->setVisible(false);
    visa.Frame[1]->setVisible(true);
    // Moves the host clock to the next whole second, e.g. 750 ms from millisekund 250, and runs
    // one timer tick, as the main loop does each second.
    auto pass = [&] {
        host.gå_fram_ms(1000 - host.tid.millisekund);
        visa.Timer1_Timer();
    };
    struct Fall {
        const char* namn;
        bool guidekort;  // else the clock
        int16 KeyCode;   // a key after the line, 0: none
    };
    const Fall fall[] = {
        {"GuideCardNoKey", true, 0},
        {"ClockNoKey", false, 0},
        {"GuideCardAfterEsc", true, 27},
        {"ClockAfterBackspace", false, 8},
    };
    for (const Fall& f : fall) {
        SCOPED_TRACE(f.namn);
        ASSERT_NO_FATAL_FAILURE(ger_upp_en_betald_anmälan());
        if (f.KeyCode) tryck(f.KeyCode);
        pass();
        // Registration closes either by naming a guide card or by setting Klockläge to 2. Emptying
        // the card or setting 0 opens it again.
        auto stäng = [&](bool stängd) {
            if (f.guidekort) data.tävlingsfil.Guidenamn = stängd ? "Mitchell" : "";
            else visa.Klockläge = stängd ? 2 : 0;
        };
        stäng(true);
        pass();
        // While closed, the entry's status line is hidden, so the held line has gone with it.
        ASSERT_TRUE(visa.text_val->isHidden());
        stäng(false);
        pass();
        for (const QLabel* l : {visa.text_rad, visa.Text_hjälp, visa.text_val})
            EXPECT_FALSE(l->isHidden()) << l->objectName().toStdString();
        EXPECT_EQ(text(visa.Text_hjälp), Prompthjälp);
        EXPECT_EQ(text(visa.text_val), Prompt);
    }
}

TEST_F(Anmälan, AWrongNameCancelsTheRegistration) {
    host.under_paus = [&](int) {
        // During the key handler's wait the players press the wrong-name button. Nothing is
        // registered or booked.
        if (betalning1* f = visa.Betalningsfönster.data(); f && f->isVisible()) f->Knapp_Felnamn->click();
    };
    skriv("berg1ek1");
    EXPECT_FALSE(dir.exists("ombrasko/txt/bridgeenter.txt"));
    EXPECT_FALSE(dir.exists(Journal));
    EXPECT_TRUE(visa.isEnabled());
}

// Every header the window writes, with long names and balances, shows all its
// lines in the header's space at both screen sizes; a short one keeps the
// header's 18 points. With OMBRASKO_SCREENSHOTS set the headers are saved there.
TEST_F(Betalning, EveryHeaderShowsAllItsLines) {
    // Screenshots are saved only when the variable names a folder.
    const char* ut = std::getenv("OMBRASKO_SCREENSHOTS");
    data.Medlemsregister[12].sätt_Förnamn("Anna-Karin Margareta");
    data.Medlemsregister[12].sätt_Efternamn(w("Sjöstrand-Bergqvist"));
    data.Medlemsregister[7].sätt_Förnamn(w("Carl-Gustaf Östen"));
    data.Medlemsregister[7].sätt_Efternamn(w("Fredriksson-Lindqvist"));
    visa.Klubb = w("Bridgeklubben Söderåsens Vänner");
    struct Rubrik {
        const char* namn;
        int16 typ;
        std::optional<const char*> saldo1, saldo2;
        std::vector<std::string> steg;
    };
    const std::vector<Rubrik> rubriker = {
        {"both_in_debt", 0, "-1.234,50", "-1.234,50", {}},
        {"first_in_debt", 0, "-1.234,50", "12.345,50", {}},
        {"second_in_debt", 0, "12.345,50", "-1.234,50", {}},
        {"neither_in_debt", 0, "12.345,50", "12.345,50", {}},
        {"first_only_in_debt", 0, "-1.234,50", std::nullopt, {}},
        {"second_only_in_debt", 0, std::nullopt, "-1.234,50", {}},
        {"individual_in_debt", 4, std::nullopt, "-199,50", {}},
        {"individual_not_in_debt", 4, std::nullopt, "12.345,50", {}},
        {"who_pays", 0, "12.345,50", "12.345,50", {"b0", "b8", "b14"}},
        {"second_players_turn", 0, "12.345,50", "12.345,50", {"b0", "b8", "b14", "k0"}},
    };
    // Scale 0.0 gives the 800 x 600 window and 1/15 the 1920 x 1080 one, as the trace names say.
    for (double skala : {0.0, 1.0 / 15}) {
        for (const Rubrik& r : rubriker) {
            SCOPED_TRACE(std::string(r.namn) + (skala == 0 ? " at 800x600" : " at 1920x1080"));
            data.tävlingsfil.Tävlingstyp = r.typ;
            std::filesystem::remove(dir_path() / "ombrasko/redovisning/kid/12.txt");
            std::filesystem::remove(dir_path() / "ombrasko/redovisning/kid/7.txt");
            if (r.saldo1) konto("12", *r.saldo1);
            if (r.saldo2) konto("7", *r.saldo2);
            betalning1 f(visa, skala);
            f.Form_Load();
            f.show();
            for (const std::string& s : r.steg) gör(f, s);
            QCoreApplication::processEvents();
            const QLabel* l = f.Label_Header;
            ASSERT_GT(l->text().size(), 100);
            const QRect yta = l->contentsRect();
            // Measures the header wrapped to its own width. All lines must fit the label's
            // contents rect in height and width.
            const QRect behov = QFontMetrics(l->font()).boundingRect(
                QRect(0, 0, yta.width(), 0), Qt::AlignCenter | Qt::TextWordWrap, l->text());
            EXPECT_LE(behov.height(), yta.height());
            EXPECT_LE(behov.width(), yta.width());
            // Drawn no smaller than a player reads from the table.
            EXPECT_GE(l->font().pointSizeF(), 8 * f.width() / 1026.0);
            if (ut) {
                f.grab().save(QString::fromStdString(std::string(ut) + "/rubrik_" + (skala == 0 ? "800_" : "1920_") +
                                                     r.namn + ".png"));
            }
        }
        // A short header keeps the full size.
        data.tävlingsfil.Tävlingstyp = 0;
        konto("12", "5");
        std::filesystem::remove(dir_path() / "ombrasko/redovisning/kid/7.txt");
        data.Medlemsregister[12].sätt_Förnamn("Bo");
        data.Medlemsregister[12].sätt_Efternamn("Ek");
        visa.Klubb = "BK";
        betalning1 f(visa, skala);
        f.Form_Load();
        // A short header keeps 18 points scaled by width/1026, within 0.3. The long names and club
        // are restored for the next scale.
        EXPECT_NEAR(f.Label_Header->font().pointSizeF(), 18 * f.width() / 1026.0, 0.3) << f.width();
        data.Medlemsregister[12].sätt_Förnamn("Anna-Karin Margareta");
        data.Medlemsregister[12].sätt_Efternamn(w("Sjöstrand-Bergqvist"));
        visa.Klubb = w("Bridgeklubben Söderåsens Vänner");
    }
}

// The sum line under column 3 shows sums of three and four digits, with and
// without öre, whole at both screen sizes, drawn no smaller than it must be; a
// short sum keeps the line's 12 points bold.
// With OMBRASKO_SCREENSHOTS set to a folder the pages are saved there.
TEST_F(Betalning, TheSumLineShowsLongSumsWhole) {
    const char* ut = std::getenv("OMBRASKO_SCREENSHOTS");
    konto("12", "5000");
    konto("7", "5000");
    struct Summa {
        const char* avgift;
        const char* kaffe;
        std::vector<std::string> steg;
        const char* rad;  // UTF-8
        bool full_storlek = false;
    };
    const std::vector<Summa> summor = {
        {"120", "10", {"b0"}, "Summan är 120 kronor"},
        {"107,5", "10", {"b0"}, "Summan är 107,5 kronor"},
        {"600", "10", {"b0", "b6"}, "Summan är 1200 kronor"},
        {"600", "53,78", {"b0", "b6", "b8", "b9"}, "Summan är 1307,56 kronor"},
        {"30", "10", {"b0"}, "Summan är 30 kronor", true},
    };
    for (double skala : {0.0, 1.0 / 15}) {
        for (const Summa& s : summor) {
            SCOPED_TRACE(std::string(s.rad) + (skala == 0 ? " at 800x600" : " at 1920x1080"));
            visa.Spelavgift_belopp = w(s.avgift);
            visa.Kaffe_Belopp = w(s.kaffe);
            betalning1 f(visa, skala);
            f.Form_Load();
            f.show();
            for (const std::string& steg : s.steg) gör(f, steg);
            const QLabel* l = f.Label[3];
            if (ut)
                f.grab().save(QString::fromStdString(std::string(ut) + "/summa_" + (skala == 0 ? "800_" : "1920_") +
                                                     s.avgift + "_" + s.kaffe + ".png"));
            EXPECT_EQ(text(l), w(s.rad));
            EXPECT_LE(QFontMetrics(l->font()).horizontalAdvance(l->text()), l->contentsRect().width());
            EXPECT_LE(QFontMetrics(l->font()).height(), l->contentsRect().height());
            EXPECT_TRUE(l->font().bold());
            // Converts the drawn size back to points at a 1026 width, so both scales compare
            // against 12 and 9.
            const double punkter = l->font().pointSizeF() * 1026.0 / f.width();  // as drawn
            if (s.full_storlek) {
                EXPECT_NEAR(punkter, 12, 0.1);
            } else {
                EXPECT_GE(punkter, 9) << "drawn smaller than it needs to be";
            }
        }
    }
}

// The window's panels as a player sees them, at the size the window takes on a
// 800 x 600 screen and as drawn (on a 1920 x 1080 screen). With
// OMBRASKO_SCREENSHOTS set to a folder the pictures are saved there.
TEST_F(Betalning, PanelsFitTheScreenAndShowTheirPictures) {
    const char* ut = std::getenv("OMBRASKO_SCREENSHOTS");
    konto("12", "250");
    konto("7", "-40");
    for (double skala : {0.0, 1.0 / 15}) {
        const std::string storlek = skala == 0 ? "800" : "1920";
        auto spara = [&](betalning1& f, const std::string& namn) {
            QCoreApplication::processEvents();
            const QPixmap bild = f.grab();
            ASSERT_FALSE(bild.isNull());
            if (ut) bild.save(QString::fromStdString(std::string(ut) + "/betalning_" + storlek + "_" + namn + ".png"));
        };
        {
            betalning1 f(visa, skala);
            f.Form_Load();
            f.show();
            // At the 800 scale the framed window must fit an 800-pixel screen.
            if (skala == 0) {
                EXPECT_LE(f.frameGeometry().width(), 800);
            }
            spara(f, "1_debt_header");
            f.bild_Click(0);
            f.bild_Click(8);
            spara(f, "2_choose_yourself");
            f.bild_Click(14);
            spara(f, "3_who_pays");
            f.Knapp_Betala_Click(0);
            spara(f, "4_second_player");
        }
        {
            std::filesystem::remove(dir_path() / "ombrasko/redovisning/kid/7.txt");
            betalning1 f(visa, skala);
            f.Form_Load();
            f.show();
            f.bild_Click(3);
            spara(f, "5_one_payer");
            host.under_paus = [&](int ms) {
                // The result page exists only during the closing wait. Its 10 ms pauses are where
                // it can be grabbed, once.
                if (ms == 10 && f.avslutas()) {
                    spara(f, "6_result");
                    host.under_paus = nullptr;
                }
            };
            f.Knapp_Betala_Click(0);
            // The block removed member 7's file, so it is written again for the blocks that
            // follow.
            konto("7", "-40");
        }
        {
            std::filesystem::remove(dir_path() / "ombrasko/redovisning/kid/12.txt");
            std::filesystem::remove(dir_path() / "ombrasko/redovisning/kid/7.txt");
            betalning1 f(visa, skala);
            f.Form_Load();
            f.show();
            spara(f, "7_no_accounts");
            konto("12", "250");
            konto("7", "-40");
        }
        {
            // With no file name the lines cannot be written. Retur still carries both players' fee
            // counts, and the name is restored afterwards.
            visa.filename.clear();  // the account lines cannot be written
            betalning1 f(visa, skala);
            f.Form_Load();
            f.show();
            f.bild_Click(1);
            host.under_paus = [&](int ms) {
                if (ms == 10 && f.avslutas()) {
                    spara(f, "8_not_saved");
                    host.under_paus = nullptr;
                }
            };
            f.Knapp_Betala_Click(0);
            f.bild_Click(1);
            f.Knapp_Betala_Click(5);
            EXPECT_EQ(visa.Retur, "1000-1000");
            visa.filename = "kv.obt";
        }
    }
}

}  // namespace
