// From a chosen pair to its registration line: the questions each registration
// mode asks, the line written for the answers, the file's place by Mode, and a
// line that cannot be written.
#include <gtest/gtest.h>

#include "checkin/core/checkin_fixture.h"
#include "platform/files.h"

using namespace provning;
using incheckning::Fråga;

namespace {

// Thanks texts by what was asked: sandwiches and coffee, sandwiches only, coffee only, or nothing.
const std::string Tack_båda = "Tack för svaret! Namnen med smörgåsar och kaffe skickas till Ombrasko.--->";
const std::string Tack_smörgås = "Tack för svaret! Namnen med smörgåsar skickas till Ombrasko.--->";
const std::string Tack_kaffe = "Tack för svaret! Namnen med kaffe skickas till Ombrasko.--->";
const std::string Tack_utan = "Tack för svaret! Namnen skickas till Ombrasko--->";
const std::string Nytt_par = "Välkommen. Mata in nytt par!";

// Kids 1..40 with member numbers 5001..5040, so "12" and "34" find one member each.
void klubb(Incheckning& c) {
    std::vector<Medlem> m;
    for (int k = 1; k <= 40; ++k) m.push_back({k, std::to_string(5000 + k), "Efternamn" + std::to_string(k), "F" + std::to_string(k)});
    m[11] = {12, "5012", "Nilsson", "Nils"};
    m[33] = {34, "5034", "Svensson", "Sara"};
    c.register_med(m);
}

// Tävlingstyp and SHOW_Funktion choose the questions. svar lists the answers the view gives to
// them, in order.
struct Flödesfall {
    std::string namn;
    int16 Tävlingstyp;
    int16 SHOW_Funktion;
    std::string tangenter;
    std::vector<std::string> svar;
    std::vector<Fråga> frågor;
    std::string fil;  // the registration file afterwards
    std::string val;  // UTF-8
};

void PrintTo(const Flödesfall& f, std::ostream* os) { *os << f.namn; }

// Traced: SHOW_Funktion 0 asks sandwiches then coffee, 1 sandwiches, 2 coffee, 3 payment, and 4 or
// 9 nothing. The line is "kid1-kid2+sandwiches-coffee". A payment answer "1110-1100" gives +1-2
// through betalade_antal, and an all-zero payment adds nothing. Types 4 and 6 register one player
// with 0 as partner. "A" cancels and writes nothing.
const Flödesfall Flödesfallen[] = {
    {"SandwichesThenCoffee", 3, 0, "12a34a", {"2", "1"}, {Fråga::Smörgåsar, Fråga::Kaffe}, "12-34+2-1\r\n", Tack_båda},
    {"SandwichesOnly", 3, 1, "12a34a", {"3"}, {Fråga::Smörgåsar}, "12-34+3-0\r\n", Tack_smörgås},
    {"CoffeeOnly", 3, 2, "12a34a", {"2"}, {Fråga::Kaffe}, "12-34+0-2\r\n", Tack_kaffe},
    {"PaymentWithCoffeesAndSandwiches", 3, 3, "12a34a", {"1110-1100"}, {Fråga::Betalning}, "12-34+1-2\r\n", Tack_båda},
    {"PaymentOfNothing", 3, 3, "12a34a", {"0000-0000"}, {Fråga::Betalning}, "12-34\r\n", Tack_utan},
    {"NoQuestion", 3, 4, "12a34a", {}, {}, "12-34\r\n", Tack_utan},
    {"AnyOtherModeAsksNothing", 3, 9, "12a34a", {}, {}, "12-34\r\n", Tack_utan},
    {"CancelInTheCoffeeQuestion", 3, 0, "12a34a", {"2", "A"}, {Fråga::Smörgåsar, Fråga::Kaffe}, "", Nytt_par},
    {"CancelInTheSandwichQuestion", 3, 1, "12a34a", {"A"}, {Fråga::Smörgåsar}, "", Nytt_par},
    {"CancelInThePayment", 3, 3, "12a34a", {"A"}, {Fråga::Betalning}, "", Nytt_par},
    {"IndividualAsksWithoutPartner", 4, 0, "34a", {"1", "2"}, {Fråga::Smörgåsar, Fråga::Kaffe}, "0-34+1-2\r\n", Tack_båda},
    {"IndividualOfTheOtherFormNoQuestion", 6, 4, "34a", {}, {}, "0-34\r\n", Tack_utan},
    {"IndividualPays", 6, 3, "34a", {"1100-0000"}, {Fråga::Betalning}, "0-34+0-1\r\n", Tack_båda},
};

class Registreringsflöde : public ::testing::TestWithParam<Flödesfall> {};

TEST_P(Registreringsflöde, WritesTheLineForTheAnswers) {
    const Flödesfall& f = GetParam();
    Incheckning c;
    klubb(c);
    c.data.tävlingsfil.Tävlingstyp = f.Tävlingstyp;
    c.SHOW_Funktion = f.SHOW_Funktion;
    // The answers are queued before typing, because the questions open during skriv.
    c.vy.svar.assign(f.svar.begin(), f.svar.end());
    c.skriv(f.tangenter);
    std::vector<Fråga> ställda;
    for (const auto& q : c.vy.frågor) ställda.push_back(q.fråga);
    EXPECT_EQ(ställda, f.frågor);
    EXPECT_EQ(c.registreringar(), f.fil);
    EXPECT_EQ(c.vy.val, cp(f.val));
    EXPECT_TRUE(c.vy.val_synlig);
    EXPECT_EQ(c.Member1, 0);
    // The second chosen player stays in Member after the pair is finished or cancelled.
    EXPECT_EQ(c.Member, 34);
    EXPECT_EQ(c.Inmatat, "");
    EXPECT_EQ(c.läge.Betalat, 0);
    EXPECT_EQ(c.data.Felräknare, 0);
}

INSTANTIATE_TEST_SUITE_P(Lägen, Registreringsflöde, ::testing::ValuesIn(Flödesfallen),
                         [](const auto& info) { return info.param.namn; });

class Registrering : public ::testing::Test {
protected:
    void SetUp() override {
        klubb(c);
        c.data.tävlingsfil.Tävlingstyp = 3;
    }
    Incheckning c;
};

// The sandwich question uses full names, and the coffee question first names only.
TEST_F(Registrering, TheQuestionsNameThePairAndHideTheStatusLine) {
    c.SHOW_Funktion = 0;
    c.vy.svar = {"2", "1"};
    c.skriv("12a34a");
    ASSERT_EQ(c.vy.frågor.size(), 2u);
    EXPECT_EQ(c.vy.frågor[0].text,
              cp("Caféet vill gärna veta hur många smörgåsar som Nils Nilsson och Sara Svensson vill ha vid kafferasten?"));
    EXPECT_EQ(c.vy.frågor[1].text, cp("Caféet vill gärna veta hur många koppar kaffe som Nils och Sara vill ha vid kafferasten?"));
    EXPECT_FALSE(c.vy.frågor[0].val_synlig);
    EXPECT_FALSE(c.vy.frågor[1].val_synlig);
}

// In type 4 the lone player is named beside "Klubbens Gäst", and the line starts with 0.
TEST_F(Registrering, AnIndividualPlayerIsAskedAlongsideTheClubsGuest) {
    c.data.tävlingsfil.Tävlingstyp = 4;
    c.SHOW_Funktion = 1;
    c.vy.svar = {"1"};
    c.skriv("34a");
    ASSERT_EQ(c.vy.frågor.size(), 1u);
    EXPECT_EQ(c.vy.frågor[0].text,
              cp("Caféet vill gärna veta hur många smörgåsar som Klubbens Gäst och Sara Svensson vill ha vid kafferasten?"));
    EXPECT_EQ(c.registreringar(), "0-34+1-0\r\n");
}

// Choosing the first player only asks for a partner; the file appears with the second choice.
TEST_F(Registrering, TheFirstPlayerIsAskedForAPartnerAndNothingIsWrittenYet) {
    c.skriv("12a");
    EXPECT_EQ(c.Member1, 12);
    EXPECT_EQ(c.Inmatat, "partner");
    EXPECT_EQ(c.vy.val, cp("Vem spelar Nils Nilsson med?"));
    EXPECT_FALSE(c.dir.exists("ombrasko/txt/bridgeenter.txt"));
}

// With Loggflagga "1" each save writes a line to the dated log under show/logg, and pairs are
// appended in order.
TEST_F(Registrering, EveryPairIsAppendedAndLogged) {
    c.data.Loggflagga = "1";
    c.skriv("12a34a");
    c.skriv("35a36a");
    EXPECT_EQ(c.registreringar(), "12-34\r\n35-36\r\n");
    const std::string logg = c.dir.read("ombrasko/show/logg/Ombrasko-logg_" + c.host.tid.kort_datum() + ".txt");
    EXPECT_NE(logg.find("Input chr:Open file C:\\ombrasko\\txt\\bridgeenter.txt for Append (Saving pair)12-34: "
                        "Nils Nilsson - Sara Svensson"),
              std::string::npos)
        << logg;
}

// Answers go pair by pair: 3 and 2 for the first; "x" and 1 for the second. "x" gives 0 sandwiches
// instead of the earlier 3, with one report.
TEST_F(Registrering, AnAnswerThatIsNoNumberCountsNothingAndIsReported) {
    c.SHOW_Funktion = 0;
    // The pair before ordered three sandwiches; their count is not carried over.
    c.vy.svar = {"3", "2", "x", "1"};
    c.skriv("12a34a");
    c.skriv("35a36a");
    EXPECT_EQ(c.registreringar(), "12-34+3-2\r\n35-36+0-1\r\n");
    EXPECT_EQ(c.data.Felräknare, 1);
}

// Pressing Esc (27) while a question is open is not taken as a cancel: the answer "2" is still
// written.
TEST_F(Registrering, AKeyWhileAQuestionIsOpenIsNotTaken) {
    c.SHOW_Funktion = 1;
    c.vy.svar = {"2"};
    c.vy.under_fråga = [&] { c.tryck(27); };
    c.skriv("12a34a");
    EXPECT_EQ(c.registreringar(), "12-34+2-0\r\n");
}

// ---- Where the line goes --------------------------------------------------------

struct Platsfall {
    std::string Mode, Mapp_Dator;
    std::string sökväg;  // the path text
    std::string mapp;    // its folder in the test's drive and network root
};

void PrintTo(const Platsfall& f, std::ostream* os) { *os << "Mode " << f.Mode; }

class Plats : public ::testing::TestWithParam<Platsfall> {};

// registreringsfil maps Mode and Mapp_Dator to the path, which the test drive maps to a folder.
// Creating that folder with .keep lets the append succeed there, and only there.
TEST_P(Plats, TheLineGoesWhereTheModeSays) {
    const Platsfall& f = GetParam();
    Incheckning c;
    klubb(c);
    c.data.Mode = f.Mode;
    c.data.Mapp_Dator = f.Mapp_Dator;
    EXPECT_EQ(incheckning::registreringsfil(f.Mode, f.Mapp_Dator), f.sökväg);
    c.dir.write(f.mapp + "/.keep", "");
    c.skriv("12a34a");
    EXPECT_EQ(c.dir.read(f.mapp + "/bridgeenter.txt"), "12-34\r\n");
    if (f.Mode != "0") {
        EXPECT_FALSE(c.dir.exists("ombrasko/txt/bridgeenter.txt"));
    }
    EXPECT_EQ(c.data.Felräknare, 0);
}

// Modes 2 and 5 both write into show on the Mapp_Dator computer.
INSTANTIATE_TEST_SUITE_P(
    Lägen, Plats,
    ::testing::Values(Platsfall{"0", "SCORER", "C:\\ombrasko\\txt\\bridgeenter.txt", "ombrasko/txt"},
                      Platsfall{"1", "SCORER", "\\\\SCORER\\ombrasko\\txt\\bridgeenter.txt", "network/SCORER/ombrasko/txt"},
                      Platsfall{"2", "MASTER", "\\\\MASTER\\ombrasko\\show\\bridgeenter.txt", "network/MASTER/ombrasko/show"},
                      Platsfall{"5", "MASTER", "\\\\MASTER\\ombrasko\\show\\bridgeenter.txt", "network/MASTER/ombrasko/show"}),
    [](const auto& info) { return "Mode" + info.param.Mode; });

// ---- A line that cannot be written -------------------------------------------------

class Skrivfel : public Registrering {
protected:
    // SCORER's folder is never created, so the append after the coffee answer "2" fails with 76.
    void SetUp() override {
        Registrering::SetUp();
        // A Master whose scoring computer's share is not there.
        c.data.Mode = "1";
        c.data.Mapp_Dator = "SCORER";
        c.SHOW_Funktion = 2;
        c.vy.svar = {"2"};
        c.skriv("12a34a");
    }
    std::string fil() const { return c.dir.read("network/SCORER/ombrasko/txt/bridgeenter.txt"); }
};

// The failed pair stays chosen and Inmatat keeps a value, so the idle prompts do not replace the
// message.
TEST_F(Skrivfel, TheScreenSaysSoAndThePairStays) {
    EXPECT_FALSE(c.dir.exists("network/SCORER/ombrasko/txt/bridgeenter.txt"));
    EXPECT_EQ(c.vy.val, cp("Anmälan kunde inte sparas! Tryck Enter för att försöka igen eller Esc för att börja om."));
    EXPECT_EQ(c.vy.rad, cp("Anmälan är INTE sparad!"));
    EXPECT_TRUE(c.vy.val_synlig);
    EXPECT_EQ(c.Member1, 12);
    EXPECT_EQ(c.Member, 34);
    EXPECT_FALSE(c.Inmatat.empty()) << "the idle prompts must not cover the message";
    EXPECT_EQ(c.data.Felräknare, 1) << "one report for the failed write";
    EXPECT_NE(c.felrapport().find("Ombrasko_visa:Form_Keydown - "), std::string::npos);
    EXPECT_NE(c.felrapport().find("76"), std::string::npos);
}

// Each of the four keys "a", "b", "1" and backspace only beeps. Once the folder exists, Enter
// writes with the saved answer, and a second Enter writes nothing more.
TEST_F(Skrivfel, OtherKeysKeepThePairUntilEnterWritesIt) {
    c.skriv("ab1{BS}");
    EXPECT_EQ(c.vy.pip, 4);
    EXPECT_EQ(c.Member1, 12);
    c.dir.write("network/SCORER/ombrasko/txt/.keep", "");
    c.skriv("{Enter}");
    EXPECT_EQ(fil(), "12-34+0-2\r\n");
    EXPECT_EQ(c.vy.val, cp(Tack_kaffe));
    EXPECT_EQ(c.Member1, 0);
    EXPECT_EQ(c.Inmatat, "");
    EXPECT_EQ(c.vy.frågor.size(), 1u) << "the answers are not asked again";
    c.skriv("{Enter}");
    EXPECT_EQ(fil(), "12-34+0-2\r\n") << "written once";
    EXPECT_EQ(c.data.Felräknare, 1);
}

// Repeated tries of one pair report once; after Esc, a new pair that fails reports again.
TEST_F(Skrivfel, FailedTriesOfOnePairAreReportedOnceAndKeepThePair) {
    for (int i = 0; i < 5; ++i) c.skriv("{Enter}");
    EXPECT_EQ(c.data.Felräknare, 1) << "one report for the pair, not one per try";
    EXPECT_EQ(c.Member1, 12);
    EXPECT_EQ(c.vy.rad, cp("Anmälan är INTE sparad!"));
    // The next pair's failure is a failure of its own.
    c.skriv("{Esc}");
    c.vy.svar = {"2"};
    c.skriv("12a34a");
    EXPECT_EQ(c.data.Felräknare, 2);
}

// After Esc the pair is gone: Enter has nothing to write, and a search for "ni" works as before.
TEST_F(Skrivfel, EscGivesTheRegistrationUp) {
    c.skriv("{Esc}");
    EXPECT_EQ(c.Member1, 0);
    EXPECT_EQ(c.Inmatat, "");
    c.dir.write("network/SCORER/ombrasko/txt/.keep", "");
    c.skriv("{Enter}");
    EXPECT_FALSE(c.dir.exists("network/SCORER/ombrasko/txt/bridgeenter.txt"));
    c.skriv("ni");
    EXPECT_EQ(c.vy.synliga_kid(), std::vector<int>{12}) << "entry works as before";
}

// Only the first append fails (försök++ == 0) with 57. The existing line is untouched, and Enter
// writes the whole pair line after it.
TEST(Registreringsfel, AFailingAppendTouchesNothingAndTheNextTryWritesTheWholeLine) {
    Incheckning c;
    klubb(c);
    c.dir.write("ombrasko/txt/bridgeenter.txt", "1-2\r\n");
    int försök = 0;
    platform::sätt_felinjektion([&](platform::Filoperation op, std::string_view sökväg) {
        if (op == platform::Filoperation::Lägg_till && sökväg.find("bridgeenter") != std::string_view::npos &&
            försök++ == 0)
            return 57;
        return 0;
    });
    c.skriv("12a34a");
    EXPECT_EQ(c.registreringar(), "1-2\r\n");
    EXPECT_EQ(c.data.Felräknare, 1);
    c.skriv("{Enter}");
    platform::sätt_felinjektion({});
    EXPECT_EQ(c.registreringar(), "1-2\r\n12-34\r\n");
    EXPECT_EQ(c.vy.val, cp(Tack_utan));
}

// The arguments are mode, a flag, two kids, sandwiches and coffee. Mode 1 zeroes coffee and mode 2
// zeroes sandwiches. Mode 3 adds counts only with the flag 1, and mode 4 with flag 1 adds them
// too. -1 gives the bare kids.
TEST(Registreringsrad, Forms) {
    using incheckning::registreringsrad;
    EXPECT_EQ(registreringsrad(0, 0, 12, 34, 2, 1).rad, "12-34+2-1");
    EXPECT_EQ(registreringsrad(1, 0, 12, 34, 3, 9).rad, "12-34+3-0");
    EXPECT_EQ(registreringsrad(2, 0, 12, 34, 9, 2).rad, "12-34+0-2");
    EXPECT_EQ(registreringsrad(3, 1, 12, 34, 1, 2).rad, "12-34+1-2");
    EXPECT_EQ(registreringsrad(3, 0, 12, 34, 1, 2).rad, "12-34");
    EXPECT_EQ(registreringsrad(-1, 0, 0, 7, 0, 0).rad, "0-7");
    EXPECT_EQ(registreringsrad(4, 1, 12, 34, 1, 2).rad, "12-34+1-2");
}

// Each four-digit code holds coffee in its second digit and sandwiches in its third. For
// "0930-1991": coffee 9 + 9 = 18 and sandwiches 3 + 9 = 12. A text shorter than two codes throws
// Körfel.
TEST(Betalningssvar, SumsTheTwoPlayersCoffeesAndSandwiches) {
    EXPECT_EQ(incheckning::betalade_antal("1110-1100").kaffe, 2);
    EXPECT_EQ(incheckning::betalade_antal("1110-1100").smörgåsar, 1);
    EXPECT_EQ(incheckning::betalade_antal("0930-1991").kaffe, 18);
    EXPECT_EQ(incheckning::betalade_antal("0930-1991").smörgåsar, 12);
    EXPECT_THROW(incheckning::betalade_antal("11"), platform::Körfel);
}

}  // namespace

namespace {

// A host whose event pumping is the dialog: it answers at the third pump.
class Dialogvärd : public TestHost {
public:
    // Points at the test's answer string; the third pump writes "2" into it.
    std::string* Retur = nullptr;
    std::vector<bool> aktiv_vid_pump;
    bool* aktiv = nullptr;
    void kör_händelser() override {
        TestHost::kör_händelser();
        // Records, at each pump, whether the window was enabled at that moment.
        aktiv_vid_pump.push_back(*aktiv);
        if (händelsepumpningar == 3) *Retur = "2";
    }
};

// vänta_på_svar disables the window through the callback and pumps events until Retur is filled.
// It rests 10 between pumps but not after the answer, then enables the window again.
TEST(Svarsväntan, RunsEventsWithTheWindowDisabledUntilTheAnswerIsIn) {
    Dialogvärd värd;
    std::string Retur;
    bool aktiv = true;
    värd.Retur = &Retur;
    värd.aktiv = &aktiv;
    const std::string svar = incheckning::vänta_på_svar(Retur, [&](bool a) { aktiv = a; });
    EXPECT_EQ(svar, "2");
    EXPECT_EQ(värd.händelsepumpningar, 3);
    EXPECT_EQ(värd.aktiv_vid_pump, (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(aktiv);
    EXPECT_EQ(värd.väntat, (std::vector<int>{10, 10})) << "a short rest between pumps, none after the answer";
}

// Even with the answer already given, the window is disabled and enabled once, with no pump.
TEST(Svarsväntan, AnAnswerAlreadyGivenEndsTheWaitAtOnce) {
    TestHost värd;
    std::string Retur = "A";
    std::vector<bool> lägen;
    EXPECT_EQ(incheckning::vänta_på_svar(Retur, [&](bool a) { lägen.push_back(a); }), "A");
    EXPECT_EQ(värd.händelsepumpningar, 0);
    EXPECT_EQ(lägen, (std::vector<bool>{false, true}));
}

}  // namespace
