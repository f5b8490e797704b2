// The settings dialog's rules without a window: sizes from list texts, computer
// names, the folder test's folder, the save's checks, copy and restart decision,
// the SHOW-mode caption and the sound choices.
#include <gtest/gtest.h>

#include "platform/text.h"
#include "settings/settings_rules.h"
#include "support/temp_dir.h"
#include "support/test_host.h"

using platform::w;

namespace {

// ---- Sizes from the list's text --------------------------------------------------------

TEST(Listtext, WidthAfterTheColonAndHeightAfterTheSmallX) {
    // Each case gives a list text and the width and height strings expected back from it; "0"
    // stands for a text that holds no number.
    struct Fall {
        std::string text, bredd, höjd;
    };
    // Tracing "17: 1920 x 1080 HDMI": the width is read after the colon as 1920, the height after
    // the small x as 1080, and the trailing word is ignored. " Välj skärmupplösning" holds neither
    // number and gives "0" for both.
    const Fall fall[] = {
        {"17: 1920 x 1080 HDMI", "1920", "1080"},
        {"4: 1152 x 772", "1152", "772"},
        {"24: 4096 x 2160", "4096", "2160"},
        {w(" Välj skärmupplösning"), "0", "0"},
        {"1024x768", "1024", "768"},
        {"1024", "1024", "1024"},      // neither ":" nor "x": the whole text twice
        {"1 0 2 4 X 7", "1024", "1024"},  // blanks skipped; a capital X is no separator
        {"", "0", "0"},
    };
    // The input text is streamed into each expectation so that a failure names its case.
    for (const auto& f : fall) {
        const auto [b, h] = inst::storlek_ur_listtext(f.text);
        EXPECT_EQ(b, f.bredd) << f.text;
        EXPECT_EQ(h, f.höjd) << f.text;
    }
    // These pin list index 0 and index 16; index 16 is the HDMI entry that the copy test expects
    // to store as Size_screen "16".
    EXPECT_EQ(inst::Upplösningar[0].text, std::string("1: 800 x 600"));
    EXPECT_EQ(inst::Upplösningar[16].text, std::string("17: 1920 x 1080 HDMI"));
    // Every list entry's own text must parse back to that entry's numeric width and height, so the
    // text and the numbers cannot drift apart.
    for (const auto& u : inst::Upplösningar) {
        const auto [b, h] = inst::storlek_ur_listtext(u.text);
        EXPECT_EQ(b, std::to_string(u.bredd)) << u.text;
        EXPECT_EQ(h, std::to_string(u.höjd)) << u.text;
    }
}

// ---- Computer names and the folder test's folder --------------------------------------------

// Names that work and that older settings files hold are taken as they stand;
// refused is only what would lead "\\" + name + "\ombrasko\..." elsewhere.
struct Namnregel {
    // The label is used as the gtest parameter name, so it must be unique and made only of
    // letters, digits and underscores.
    const char* namn;
    const char* text;  // Windows-1252
    // Whether är_datornamn is expected to accept the text.
    bool tas;
};

// gtest finds this overload through argument-dependent lookup, so a failing case prints its label
// instead of the raw bytes.
void PrintTo(const Namnregel& r, std::ostream* os) { *os << r.namn; }

class Datornamnsregel : public ::testing::TestWithParam<Namnregel> {};

TEST_P(Datornamnsregel, OnlyWhatLeadsAPathElsewhereIsRefused) {
    EXPECT_EQ(inst::är_datornamn(GetParam().text), GetParam().tas) << GetParam().text;
}

// Accepted are blanks, dots inside a name, a Windows-1252 letter outside ASCII, a slash, and one
// share level with or without a trailing backslash. Refused are an empty name, "." or ".." as a
// component, a rooted path, a drive, and more than one level below the host.
INSTANTIATE_TEST_SUITE_P(
    Namn, Datornamnsregel,
    ::testing::Values(Namnregel{"Host", "KASSA", true}, Namnregel{"HostWithShare", "KASSA\\c$", true},
                      Namnregel{"DottedHost", "server.klubb.se", true}, Namnregel{"Address", "192.168.1.20", true},
                      Namnregel{"SwedishLetter", "K\xc5SSA", true}, Namnregel{"SmallSwedishLetter", "K\xe4ssa", true},
                      Namnregel{"ShareWithTrailingBackslash", "KASSA\\c\\", true},
                      Namnregel{"HostWithTrailingBackslash", "KASSA\\", true},
                      Namnregel{"DoubledBackslash", "KASSA\\\\c", true}, Namnregel{"BlankInside", "KAS SA", true},
                      Namnregel{"LeadingBlank", " KASSA", true}, Namnregel{"TrailingBlank", "KASSA ", true},
                      Namnregel{"SlashBeforeShare", "KASSA/c", true}, Namnregel{"DotsInsideAName", "a..b", true},
                      Namnregel{"HyphenFirst", "-KASSA", true},
                      Namnregel{"Empty", "", false}, Namnregel{"ParentAsShare", "KASSA\\..", false},
                      Namnregel{"ParentAsHost", "..\\x", false}, Namnregel{"ParentAfterShare", "KASSA\\c\\..\\..", false},
                      Namnregel{"DotAsHost", ".\\pipe", false}, Namnregel{"DotAsShare", "KASSA\\.", false},
                      Namnregel{"RootedBackslash", "\\KASSA", false}, Namnregel{"RootedNetworkPath", "\\\\KASSA\\c", false},
                      Namnregel{"RootedSlash", "/KASSA", false}, Namnregel{"Drive", "C:", false},
                      Namnregel{"DriveFolder", "c:\\temp", false}, Namnregel{"DriveRelative", "c:temp", false},
                      Namnregel{"DriveAsShare", "?\\C:", false}, Namnregel{"TwoShareLevels", "KASSA\\c\\d", false},
                      Namnregel{"TwoLevelsWithSlashes", "KASSA/c/windows", false}),
    [](const ::testing::TestParamInfo<Namnregel>& i) { return std::string(i.param.namn); });

// The first argument picks which name is tested. With 0 the path is built from the second argument
// alone, and the third is ignored. With 1 it is built from the third, where "c:" gives a local
// path and a name gives a network path. A name that är_datornamn refuses yields nullopt.
TEST(Provmapp, FollowsTheBoxesAsTyped) {
    EXPECT_EQ(inst::provmapp(0, "MASTER", "C:"), "\\\\MASTER\\ombrasko\\");
    EXPECT_EQ(inst::provmapp(0, "MASTER\\c", ""), "\\\\MASTER\\c\\ombrasko\\");
    EXPECT_EQ(inst::provmapp(1, "MASTER", "c:"), "c:\\ombrasko\\redovisning\\");
    EXPECT_EQ(inst::provmapp(1, "MASTER", "KASSA"), "\\\\KASSA\\ombrasko\\redovisning\\");
    EXPECT_EQ(inst::provmapp(0, "", "KASSA"), std::nullopt);
    EXPECT_EQ(inst::provmapp(0, "..\\..\\x", "C:"), std::nullopt);
    EXPECT_EQ(inst::provmapp(1, "MASTER", "KASSA\\..\\.."), std::nullopt);
    // Names that work are tested as typed.
    EXPECT_EQ(inst::provmapp(0, "K\xc5SSA", "C:"), "\\\\K\xc5SSA\\ombrasko\\");
    // The trailing backslash is kept as typed, so the path gets a doubled backslash before
    // ombrasko.
    EXPECT_EQ(inst::provmapp(1, "MASTER", "KASSA\\c\\"), "\\\\KASSA\\c\\\\ombrasko\\redovisning\\");
    EXPECT_EQ(inst::provmapp(0, "KLUBB DATOR", "C:"), "\\\\KLUBB DATOR\\ombrasko\\");
}

// Option 0 disables both name boxes and hides both test buttons. Option 1 enables the first name
// and its button only. Option 2 enables and shows all four.
TEST(Modeläge, EachOptionEnablesAndShowsWhatItNeeds) {
    const auto m0 = inst::modeläge(0), m1 = inst::modeläge(1), m2 = inst::modeläge(2);
    EXPECT_FALSE(m0.dator_aktiv || m0.speldator_aktiv || m0.prova_synlig[0] || m0.prova_synlig[1]);
    EXPECT_TRUE(m1.dator_aktiv && m1.prova_synlig[0]);
    EXPECT_FALSE(m1.speldator_aktiv || m1.prova_synlig[1]);
    EXPECT_TRUE(m2.dator_aktiv && m2.speldator_aktiv && m2.prova_synlig[0] && m2.prova_synlig[1]);
}

// ---- The save's checks ----------------------------------------------------------------------

// A dialog as the defaults load it: every check passes.
inst::Dialogvärden godkänd() {
    // Every time lies inside its bound: the middle time 10 is at most 50, and the others are at
    // most 360. The list text matches the boxes. The Check_ fields keep their defaults, under
    // which MiddleTimeUntickedIsNotTested shows that the middle time is not checked.
    inst::Dialogvärden v;
    v.Text_Reklam = "10";
    v.Text_Reklam_Period = "60";
    v.Text_ReklamVisa = "50";
    v.Text_ReklamStartTid = "60";
    v.Text_Rondvisa = "50";
    v.Text_Rondtid = "60";
    v.Fjärr_Port = "1";
    v.Option_mode = 0;
    v.Fast_storlek = true;
    v.Combo_text = "1: 800 x 600";
    v.Text_Bredd = "800";
    v.Text_Höjd = "600";
    return v;
}

// ändra changes the approved values. A null rubrik expects the save to go on; a null text compares
// the caption alone.
struct Kontrollfall {
    const char* namn;
    std::function<void(inst::Dialogvärden&)> ändra;
    const char* rubrik;  // nullptr: the save goes on
    const char* text;
};

// A case is shown by its name and what the check is to answer.
void PrintTo(const Kontrollfall& f, std::ostream* os) {
    *os << f.namn << (f.rubrik ? std::string(" (stops: \"") + f.rubrik + "\")" : std::string(" (saves)"));
}

class Sparkontroll : public ::testing::TestWithParam<Kontrollfall> {};

// Each case starts from the approved values, so exactly the change made by ändra decides the
// answer.
TEST_P(Sparkontroll, StopsAtTheFirstFailingCheck) {
    inst::Dialogvärden v = godkänd();
    GetParam().ändra(v);
    const auto fel = inst::sparkontroll(v);
    if (!GetParam().rubrik) {
        EXPECT_EQ(fel, std::nullopt);
        return;
    }
    // ASSERT rather than EXPECT, so that fel is never dereferenced when it is empty.
    ASSERT_TRUE(fel.has_value());
    // The expected caption goes through w, the same conversion that the expected texts in this
    // file get before comparison.
    EXPECT_EQ(fel->rubrik, w(GetParam().rubrik));
    if (GetParam().text) {
        EXPECT_EQ(fel->text, w(GetParam().text));
    }
}

// One caption serves both middle-time checks; the two texts differ only in the bound they name, 50
// for the time and 360 for the period.
constexpr const char* kReklam = "Ombrasko - Fel värde på rekalm tid";
constexpr const char* kReklam50 = "Fel värde på tiden för reklam, skall ligga mellan 0 - 50";
constexpr const char* kReklam360 = "Fel värde på tiden för reklam, skall ligga mellan 0 - 360";

// The middle time is accepted from 0 to 50 inclusive, while 51 and -1 stop the save. "abc" and
// "12abc" both pass. A check value of 2 gates the test just as 1 does. The right-side start and
// show times use the 360 text under their own caption.
INSTANTIATE_TEST_SUITE_P(
    Fall, Sparkontroll,
    ::testing::Values(
        Kontrollfall{"Defaults", [](auto&) {}, nullptr, nullptr},
        Kontrollfall{"MiddleTime51", [](auto& v) { v.Check_Reklam = 1; v.Text_Reklam = "51"; }, kReklam, kReklam50},
        Kontrollfall{"MiddleTime50", [](auto& v) { v.Check_Reklam = 1; v.Text_Reklam = "50"; }, nullptr, nullptr},
        Kontrollfall{"MiddleTime0", [](auto& v) { v.Check_Reklam = 1; v.Text_Reklam = "0"; }, nullptr, nullptr},
        Kontrollfall{"MiddleTimeLetters", [](auto& v) { v.Check_Reklam = 1; v.Text_Reklam = "abc"; }, nullptr,
                     nullptr},
        Kontrollfall{"MiddleTime12abc", [](auto& v) { v.Check_Reklam = 1; v.Text_Reklam = "12abc"; }, nullptr,
                     nullptr},
        Kontrollfall{"MiddleTimeMinus1", [](auto& v) { v.Check_Reklam = 1; v.Text_Reklam = "-1"; }, kReklam,
                     kReklam50},
        Kontrollfall{"MiddleTimeUntickedIsNotTested", [](auto& v) { v.Text_Reklam = "999"; }, nullptr, nullptr},
        Kontrollfall{"GreyedBoxGatesToo", [](auto& v) { v.Check_Reklam = 2; v.Text_Reklam = "999"; }, kReklam,
                     kReklam50},
        Kontrollfall{"MiddlePeriod361", [](auto& v) { v.Check_Reklam = 1; v.Text_Reklam_Period = "361"; }, kReklam,
                     kReklam360},
        Kontrollfall{"RightStartTime", [](auto& v) { v.Check_Reklamstart = 1; v.Text_ReklamStartTid = "400"; },
                     "Ombrasko - Fel värde på reklam tid", kReklam360},
        Kontrollfall{"RightShowTime", [](auto& v) { v.Check_Reklamstart = 1; v.Text_ReklamVisa = "-5"; },
                     "Ombrasko - Fel värde på reklam tid", kReklam360},
        Kontrollfall{"RoundShowTime", [](auto& v) { v.Check_Bildrond = 1; v.Text_Rondvisa = "361"; },
                     "Ombrasko - Fel värde på rond tid", "Fel värde på tiden för rondtid, skall ligga mellan 0 - 360"},
        Kontrollfall{"RoundTotal", [](auto& v) { v.Check_Bildrond = 1; v.Text_Rondtid = "361"; },
                     "Ombrasko - Fel värde på rondtid total tid",
                     "Fel värde på tiden för rondtid total, skall ligga mellan 0 - 360"},
        Kontrollfall{"FirstOfTwoFailuresWins",
                     [](auto& v) {
                         // The round total of 999 is set first, yet the middle-time failure is the
                         // one reported, so the middle-time check runs before the round checks.
                         v.Check_Bildrond = 1;
                         v.Text_Rondtid = "999";
                         v.Check_Reklam = 1;
                         v.Text_Reklam = "51";
                     },
                     kReklam, kReklam50},
        // Both names go into the file whatever the mode: each is checked.
        Kontrollfall{"MasterNameCheckedOnThisComputer", [](auto& v) { v.Txt_mapp_Dator = "..\\x"; },
                     "Ombrasko - Fel datornamn",
                     "Datornamnet till Master '..\\x' går inte att använda.\r\nSkriv bara datorns namn, t.ex. "
                     "'KLUBB' eller 'KLUBB\\c'."},
        Kontrollfall{"CashComputerCheckedOnThisComputer",
                     [](auto& v) { v.Txt_mapp_speldator = "\\\\KASSA\\c"; }, "Ombrasko - Fel datornamn",
                     "Datornamnet till Ombrasko (Kassa) '\\\\KASSA\\c' går inte att använda.\r\nOm egen dator "
                     "skriv 'C:' annars skriv datorns namn."},
        Kontrollfall{"MasterNameChecked",
                     [](auto& v) {
                         // With option 1 a parent-folder path as the master name stops the save.
                         v.Option_mode = 1;
                         v.Txt_mapp_Dator = "..\\..\\Windows";
                     },
                     "Ombrasko - Fel datornamn", nullptr},
        Kontrollfall{"EmptyMasterNameNamesNoComputer",
                     [](auto& v) { v.Option_mode = 2; v.Txt_mapp_speldator = "C:"; }, nullptr, nullptr},
        Kontrollfall{"MasterNameWithSwedishLetterAndBlank",
                     [](auto& v) {
                         // A Windows-1252 letter outside ASCII and a blank inside the name are
                         // accepted in option 1.
                         v.Option_mode = 1;
                         v.Txt_mapp_Dator = "K\xc5SSA DATOR";
                     },
                     nullptr, nullptr},
        Kontrollfall{"CashComputerShareWithTrailingBackslash",
                     [](auto& v) {
                         // A cash computer share written with a trailing backslash is accepted, as
                         // är_datornamn accepts it.
                         v.Option_mode = 2;
                         v.Txt_mapp_Dator = "MASTER";
                         v.Txt_mapp_speldator = "KASSA\\c\\";
                     },
                     nullptr, nullptr},
        Kontrollfall{"MasterNameRooted",
                     [](auto& v) {
                         // A rooted network path typed as the master name is refused.
                         v.Option_mode = 1;
                         v.Txt_mapp_Dator = "\\\\MASTER\\c";
                     },
                     "Ombrasko - Fel datornamn", nullptr},
        Kontrollfall{"CashComputerOnADrive",
                     [](auto& v) {
                         // A drive folder is refused as the cash computer, although a lone "C:" or
                         // "c:" passes in the other cases. The save therefore lets a bare drive
                         // through for the cash computer, where är_datornamn itself refuses "C:".
                         v.Option_mode = 2;
                         v.Txt_mapp_Dator = "MASTER";
                         v.Txt_mapp_speldator = "D:\\ombrasko";
                     },
                     "Ombrasko - Fel datornamn", nullptr},
        Kontrollfall{"SlaveWithShare",
                     [](auto& v) {
                         // A master name with a share is accepted together with the local drive
                         // "c:".
                         v.Option_mode = 2;
                         v.Txt_mapp_Dator = "MASTER\\c";
                         v.Txt_mapp_speldator = "c:";
                     },
                     nullptr, nullptr},
        Kontrollfall{"CashComputerChecked",
                     [](auto& v) {
                         // Two parent levels after the share lead elsewhere and stop the save.
                         v.Option_mode = 2;
                         v.Txt_mapp_Dator = "MASTER";
                         v.Txt_mapp_speldator = "KASSA\\c\\..\\..";
                     },
                     "Ombrasko - Fel datornamn", nullptr},
        Kontrollfall{"EmptyCashComputerForAMaster",
                     [](auto& v) {
                         // An empty cash computer name is accepted for a master, just as an empty
                         // master name is accepted in EmptyMasterNameNamesNoComputer.
                         v.Option_mode = 1;
                         v.Txt_mapp_Dator = "MASTER";
                         v.Txt_mapp_speldator = "";
                     },
                     nullptr, nullptr},
        Kontrollfall{"CashComputerCheckedForAMaster",
                     [](auto& v) {
                         // Even under option 1, which disables the cash computer box, its name is
                         // still checked.
                         v.Option_mode = 1;
                         v.Txt_mapp_Dator = "MASTER";
                         v.Txt_mapp_speldator = "KASSA\\..\\x";
                     },
                     "Ombrasko - Fel datornamn", nullptr},
        Kontrollfall{"ManualWidth0", [](auto& v) { v.Fast_storlek = false; v.Text_Bredd = "0"; },
                     "Ombrasko - Ange bredd och höjd", "OBS! Bredd eller höjd måste anges större än 0"},
        Kontrollfall{"ManualHeightLetters", [](auto& v) { v.Fast_storlek = false; v.Text_Höjd = "abc"; },
                     "Ombrasko - Ange bredd och höjd", nullptr},
        Kontrollfall{"ManualMinus800", [](auto& v) { v.Fast_storlek = false; v.Text_Bredd = "-800"; },
                     "Ombrasko - Ange bredd och höjd", nullptr},
        Kontrollfall{"FixedSizeIsNotTested", [](auto& v) { v.Text_Bredd = "0"; }, nullptr, nullptr}),
    [](const auto& info) { return std::string(info.param.namn); });

// The save refuses a computer name exactly when the start-up's reader would
// refuse it from the file, in every mode: both names are written whatever the mode.
TEST(Datornamnskontroll, TheSaveRefusesWhatTheStartUpRefuses) {
    // The grid runs 3 modes × 13 names × 13 names, 507 combinations. For each one it compares the
    // save's answer with whether reading the same two names as file lines raises Felräknare.
    TempDir dir;
    TestHost host;
    const char* const namn[] = {"",          "MASTER",         "KASSA\\c\\",  "K\xc5SSA DATOR", "C:",
                                "c:",        "..\\x",          "\\\\MASTER\\c", "D:\\ombrasko",   "KASSA\\c\\..\\..",
                                "A\\b\\c",   ".",              "/KASSA"};
    // Refusals are counted so that the last check can prove the grid is not all-passing, which
    // would make the equality hold trivially.
    int vägrade = 0;
    for (int mode = 0; mode <= 2; ++mode)
        for (const char* dator : namn)
            for (const char* speldator : namn) {
                inst::Dialogvärden v = godkänd();
                v.Option_mode = mode;
                v.Txt_mapp_Dator = dator;
                v.Txt_mapp_speldator = speldator;
                const bool vägras = inst::sparkontroll(v).has_value();
                // A fresh Data and fresh defaults for each combination, so Felräknare counts only
                // this one reading.
                Data d;
                d.Felrapportflagga = "0";
                d.Loggflagga = "0";
                Visningsinställningar s;
                sätt_grundvärden(s, d);
                // The two lines are written as the settings file holds them, with the tag directly
                // followed by the name.
                läs_egna_inställningar({std::string("[mapp]") + dator, std::string("[spelmapp]") + speldator}, s, d,
                                       "Test");
                // The stream names the mode and both names, so a mismatch can be traced to its
                // combination.
                EXPECT_EQ(vägras, d.Felräknare > 0) << "mode " << mode << ", '" << dator << "', '" << speldator << "'";
                vägrade += vägras;
            }
    EXPECT_GT(vägrade, 0);
}

// ---- The restart decision ----------------------------------------------------------------------

TEST(Omstart, OnlyAChangedSizeRestarts) {
    // size and innan are the list choice now and as stored; bredd and höjd are the stored size;
    // text_bredd and text_höjd are the boxes.
    struct Fall {
        const char *size, *innan, *bredd, *höjd, *text_bredd, *text_höjd;
        bool omstart;
    };
    // A restart follows only a changed box number or a changed list choice. " 800px" is read by
    // its leading 800, and the stored " 800 " by its trimmed 800, so both equal 800.
    const Fall fall[] = {
        {"0", "0", "800", "600", "800", "600", false},
        {"0", "0", "800", "600", "1280", "720", true},
        {"0", "0", "800", "600", "800", "768", true},
        {"0", "0", "800", "600", " 800px", "600", false},  // the boxes by their leading number
        {"24", "0", "800", "600", "800", "600", true},     // the list's choice changed
        {"24", "24", "1280", "720", "1280", "720", false},
        {"0", "0", " 800 ", "600", "800", "600", false},   // blanks around the stored number
    };
    for (const auto& f : fall)
        EXPECT_EQ(inst::omstart_behövs(f.size, f.innan, f.bredd, f.höjd, f.text_bredd, f.text_höjd), f.omstart)
            << f.size << "/" << f.innan << " " << f.bredd << "x" << f.höjd << " boxes " << f.text_bredd << "x"
            << f.text_höjd;
    // Unlike the boxes, the stored numbers are read strictly: an empty width or "6x" throws
    // platform::Körfel.
    EXPECT_THROW(inst::omstart_behövs("0", "0", "", "600", "800", "600"), platform::Körfel);
    EXPECT_THROW(inst::omstart_behövs("0", "0", "800", "6x", "800", "600"), platform::Körfel);
}

// ---- The copy into the new settings ----------------------------------------------------------------

class Kopiering : public ::testing::Test {
protected:
    // The logg folder exists and Felrapportflagga is "1", under which the overflow test finds its
    // report in the felrapport file.
    void SetUp() override {
        dir.write("ombrasko/show/logg/.keep", "");
        d.Show_Mapp = "C:\\ombrasko\\show";
        d.Felrapportflagga = "1";
        d.Loggflagga = "0";
        sätt_grundvärden(nu, d);
        v = godkänd();
        v.Txt_Tid_rond = "450";
    }
    // Each call copies v into new settings from nu and from the data settings of d. The returned
    // Sparresultat holds the new settings, the new data and the restart answer, while reports are
    // counted in d.Felräknare.
    inst::Sparresultat spara() { return inst::nya_inställningar(v, nu, datainställningar(d), "0", d); }
    TempDir dir;
    TestHost host;
    Data d;
    Visningsinställningar nu;
    inst::Dialogvärden v;
};

// Halves round to even (2.5 gives 2, 3.5 gives 4). Blanks are skipped, so " 4 5 0" gives 450.
// "&H10" is read as hex 16, and text without a leading number gives 0. 40000 and -32769 fall
// outside int16, leave 450 and add exactly one report.
TEST_F(Kopiering, TimesTakeTheirWholeLeadingNumberRoundedToEven) {
    struct Fall {
        const char* text;
        int16 väntat;
        bool rapport;
    };
    const Fall fall[] = {{"2.5", 2, false}, {"3.5", 4, false}, {"12abc", 12, false}, {"abc", 0, false},
                         {" 4 5 0", 450, false}, {"&H10", 16, false}, {"40000", 450, true}, {"-32769", 450, true}};
    for (const auto& f : fall) {
        v.Txt_Tid_rond = f.text;
        // The counter is read before each case, so the difference is the number of reports that
        // case made.
        const double före = d.Felräknare;
        EXPECT_EQ(spara().inställningar.Tid_rond, f.väntat) << f.text;
        EXPECT_EQ(d.Felräknare - före, f.rapport ? 1 : 0) << f.text;
    }
    // The report file must hold the overflow line written under the save's name.
    EXPECT_NE(dir.read("ombrasko/show/logg/Ombrasko-Show_felrapport.txt")
                  .find("Ombrasko_Show_Inst:Knapp_spara_Click -  6 - Overflow"),
              std::string::npos);
}

// These fields take the whole text. "12abc" and "" are each reported once and keep their current
// 50 and 60, while " 90 " is trimmed to 90 and "2,5" gives 2: two reports in all.
TEST_F(Kopiering, PictureCountersAndThePortTakeTheWholeText) {
    v.Text_ReklamVisa = "12abc";
    v.Text_ReklamStartTid = " 90 ";
    v.Text_Rondvisa = "2,5";
    v.Text_Rondtid = "";
    v.Fjärr_Port = "3";
    const auto r = spara();
    EXPECT_EQ(r.inställningar.ReklamVisa, 50);  // reported, kept
    EXPECT_EQ(r.inställningar.ReklamStartTid, 90);
    EXPECT_EQ(r.inställningar.Rondvisa, 2);
    EXPECT_EQ(r.inställningar.Rondtid, 60);     // reported, kept
    EXPECT_EQ(r.inställningar.Fjärr_Port, 3);
    EXPECT_EQ(d.Felräknare, 2);
}

// Colours are written as decimal text: 0xFFFFFF gives "16777215" and 0x800000 gives "8388608". The
// tick boxes become the flags: Check_error 0 gives Felrapportflagga "0", and the result page flag
// gives Reklam_Egen 1. Mode_Innan keeps the old mode "0", while the data's Mode becomes "2".
TEST_F(Kopiering, ColoursStatesModeFlagsAndTexts) {
    v.Info_textfärg = 0;
    v.Info_bakgrund = 0xFFFFFF;
    v.Bildfärg = 0x800000;
    v.Check_Auto_Namn = 2;
    v.Reklam_resultatsida = true;
    v.Text_Info = w("  Välkomna ");
    v.Txt_mapp_Dator = "MASTER";
    v.Txt_mapp_speldator = "KASSA";
    v.Option_mode = 2;
    v.Check_error = 0;
    v.Check_logg = 1;
    v.Check_Monitor = 2;
    v.Text_Antalfel = "7";
    d.Mode = "0";
    const auto r = spara();
    EXPECT_EQ(r.inställningar.Infotext_Forecolor, "0");
    EXPECT_EQ(r.inställningar.Infotext_Backcolor, "16777215");
    EXPECT_EQ(r.inställningar.FrameBild, "8388608");
    EXPECT_EQ(r.inställningar.Auto_Namn, 2);
    EXPECT_EQ(r.inställningar.Reklam_Egen, 1);
    EXPECT_EQ(r.inställningar.Infotext, w("  Välkomna "));  // trimmed only in the file
    EXPECT_EQ(r.inställningar.Mapp_Speldator, "KASSA");
    EXPECT_EQ(r.inställningar.Antalfel, "7");
    EXPECT_EQ(r.inställningar.Mode_Innan, "0");
    EXPECT_EQ(r.data.Mode, "2");
    EXPECT_EQ(r.data.Mapp_Dator, "MASTER");
    EXPECT_EQ(r.data.Felrapportflagga, "0");
    EXPECT_EQ(r.data.Loggflagga, "1");
    EXPECT_EQ(r.data.Monitorstatus, "2");
    EXPECT_EQ(r.data.Monitorcount, "10");
    // Nothing of the settings in force changed.
    EXPECT_EQ(d.Mode, "0");
    // The current settings keep their hex form "&H800000", so the save works on copies and leaves
    // nu alone.
    EXPECT_EQ(nu.FrameBild, "&H800000");
    // An option of -1 leaves the data's Mode at the current "0".
    v.Option_mode = -1;
    EXPECT_EQ(spara().data.Mode, "0");
}

// From the list, Size_screen is the entry's zero-based index ("24:" gives 23) or "-1" for a text
// outside the list. The width and height come from the text when it holds both, parted by a small
// x, and otherwise from the boxes. A size typed in the boxes stores "24".
TEST_F(Kopiering, SizeFromTheListOrTheBoxes) {
    struct Fall {
        bool fast;
        const char *list, *bredd, *höjd;
        const char *size, *width, *height;
    };
    const Fall fall[] = {
        {true, "24: 4096 x 2160", "800", "600", "23", "4096", "2160"},
        {true, "17: 1920 x 1080 HDMI", "800", "600", "16", "1920", "1080"},
        {true, "1024x768", "800", "600", "-1", "1024", "768"},
        // A list text that holds no width and height: the boxes' size, which the
        // load filled with the stored one.
        {true, " Välj skärmupplösning", " 1024 ", "768", "-1", "1024", "768"},
        {true, "1024", "800", "600", "-1", "800", "600"},
        {true, "1024x", "800", "600", "-1", "800", "600"},
        {true, "1024 X 768", "800", "600", "-1", "800", "600"},
        {true, "x768", "800", "600", "-1", "800", "600"},
        {false, "1: 800 x 600", " 1280 ", "720", "24", "1280", "720"},
    };
    for (const auto& f : fall) {
        v.Fast_storlek = f.fast;
        v.Combo_text = w(f.list);
        v.Text_Bredd = f.bredd;
        v.Text_Höjd = f.höjd;
        const auto r = spara();
        EXPECT_EQ(r.inställningar.Size_screen, f.size) << f.list;
        EXPECT_EQ(r.inställningar.Size_Width, f.width) << f.list;
        EXPECT_EQ(r.inställningar.Size_Height, f.height) << f.list;
    }
}

// A changed box size restarts. A list entry picked without the boxes following does not, because
// the boxes still match the stored 800 × 600. An unreadable stored width gives no restart and one
// report instead of a throw.
TEST_F(Kopiering, RestartFollowsTheBoxesAndAnUnreadableStoredSizeGivesNone) {
    v.Text_Bredd = "1280";
    v.Text_Höjd = "720";
    EXPECT_TRUE(spara().omstart);
    v.Text_Bredd = "800";
    v.Text_Höjd = "600";
    v.Combo_text = "17: 1920 x 1080 HDMI";  // chosen with the mouse: the boxes did not follow
    EXPECT_FALSE(spara().omstart);
    nu.Size_Width = "bred";
    v.Text_Bredd = "1280";
    EXPECT_FALSE(spara().omstart);
    EXPECT_EQ(d.Felräknare, 1);
}

// sätt_sparade takes over the values the file holds, such as Tid_Startupp and ReklamStartTid. The
// running countdown Tid_Startupp1 and the counter Reklam_Räknare keep their 1 and 9.
TEST_F(Kopiering, OnlyTheFileSettingsAreTakenOver) {
    Visningsinställningar mål;
    sätt_grundvärden(mål, d);
    mål.Tid_Startupp1 = 1;  // a working countdown
    mål.Reklam_Räknare = 9;
    v.Txt_Tid_startupp = "7";
    v.Text_ReklamStartTid = "90";
    inst::sätt_sparade(mål, spara().inställningar);
    EXPECT_EQ(mål.Tid_Startupp, 7);
    EXPECT_EQ(mål.ReklamStartTid, 90);
    EXPECT_EQ(mål.Tid_Startupp1, 1);
    EXPECT_EQ(mål.Reklam_Räknare, 9);
}

// ---- Captions and sounds ---------------------------------------------------------------------

TEST(ShowText, NamesTheKindOfNameEntryInForce) {
    // A first argument of 0 means no name entry. With 1, the second argument 0 or 3 gives all
    // three, 1 gives the sandwich, 2 gives the coffee, and 4 gives none. With 2 the caption is
    // name entry only, here with 7.
    EXPECT_EQ(inst::show_text(0, 0), w("Ingen namninmatning"));
    EXPECT_EQ(inst::show_text(1, 0), w("Namninmatning, smörgås och kaffe"));
    EXPECT_EQ(inst::show_text(1, 1), w("Namninmatning och smörgås"));
    EXPECT_EQ(inst::show_text(1, 2), w("Namninmatning och kaffe"));
    EXPECT_EQ(inst::show_text(1, 3), w("Namninmatning, smörgås och kaffe"));
    EXPECT_EQ(inst::show_text(1, 4), w("Ingen namninmatning"));
    EXPECT_EQ(inst::show_text(2, 7), w("Endast namninmatning"));
}

// Box i comes from the character i places from the end. Only '1' ticks a box, and a missing or
// other character leaves it unticked. For example "011101" keeps only its last four, "1101",
// giving true, false, true, true. ljudtext writes back four characters with box 0 last, so "11"
// comes back as "0011".
TEST(Ljudval, ReadFromTheLastCharacterBackwards) {
    struct Fall {
        const char* in;
        std::array<bool, 4> rutor;
        const char* ut;
    };
    const Fall fall[] = {
        {"", {false, false, false, false}, "0000"},
        {"0101", {true, false, true, false}, "0101"},
        {"11", {true, true, false, false}, "0011"},
        {"011101", {true, false, true, true}, "1101"},
        {"1x1?", {false, true, false, true}, "1010"},
        {"1", {true, false, false, false}, "0001"},
    };
    for (const auto& f : fall) {
        EXPECT_EQ(inst::ljudrutor(f.in), f.rutor) << f.in;
        EXPECT_EQ(inst::ljudtext(inst::ljudrutor(f.in)), f.ut) << f.in;
    }
}

}  // namespace
