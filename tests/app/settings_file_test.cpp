// The own settings file's reader: keys without regard to case, the conversions
// of integer settings, the reports of values that do not convert, and the
// extra effects of some keys.
#include <gtest/gtest.h>

#include <cctype>

#include <set>

#include "app/settings_file.h"
#include "platform/errors.h"
#include "platform/text.h"
#include "support/temp_dir.h"
#include "support/test_host.h"

using platform::w;

namespace {

class Inställningsfil : public ::testing::Test {
protected:
    // Reports are switched on, and the .keep file creates the logg folder in the temporary tree,
    // so the report file there can be written and rapporter() can read it. sätt_grundvärden then
    // sets the defaults; it also sets Loggflagga back to "1", which is why some tests set it to
    // "0" again.
    void SetUp() override {
        d.Felrapportflagga = "1";
        d.Loggflagga = "0";
        d.Show_Mapp = "C:\\ombrasko\\show";
        d.Grund_Mapp = "C:\\ombrasko";
        d.Text_Mapp = "C:\\ombrasko\\txt\\";
        dir.write("ombrasko/show/logg/.keep", "");
        sätt_grundvärden(s, d);
    }
    // "Proc" is the procedure name the reports carry, as in "Proc - ". The result is the frame
    // colour when a framebild line converted, and nullopt otherwise.
    std::optional<std::int32_t> läs(const std::vector<std::string>& rader) {
        return läs_egna_inställningar(rader, s, d, "Proc");
    }
    std::string rapporter() const { return dir.read("ombrasko/show/logg/Ombrasko-Show_felrapport.txt"); }

    TempDir dir;
    TestHost host;
    Data d;
    Visningsinställningar s;
};

// Calls sätt_grundvärden a second time on a filled-in setting, to show which members it overwrites
// and which it leaves alone.
TEST_F(Inställningsfil, DefaultsAreThoseOfTheKeyTable) {
    s.Antalfel = "7";
    s.Sound_var = "0101";
    sätt_grundvärden(s, d);
    EXPECT_EQ(s.Size_Width, "800");
    EXPECT_EQ(s.Tid_rond, 450);
    EXPECT_EQ(s.Tid_Startupp, 3);
    EXPECT_EQ(s.Tid_Startupp1, 3);
    EXPECT_EQ(s.Fjärr_Port, 1);
    EXPECT_EQ(s.Infotext, w("Här kan man lägga in information om t.ex. kommande tävling eller annat"));
    EXPECT_EQ(s.FrameBild, "&H800000");
    EXPECT_EQ(d.Mode, "0");
    EXPECT_EQ(s.Mode_Innan, "0");
    EXPECT_EQ(d.Mapp_Dator, "");
    EXPECT_EQ(s.Mapp_Speldator, "");
    EXPECT_EQ(d.Felrapportflagga, "1");
    EXPECT_EQ(d.Loggflagga, "1");
    EXPECT_EQ(d.Monitorstatus, "1");
    EXPECT_EQ(d.Monitorcount, "10");
    // The two settings without a default keep their text.
    EXPECT_EQ(s.Antalfel, "7");
    EXPECT_EQ(s.Sound_var, "0101");
}

// Each key must appear once and in lower case. It must point at exactly one target, so the three
// pointer tests must add up to 1. The first and last keys pin down both ends of the table.
TEST_F(Inställningsfil, EveryKeyIsListedOnceInLowerCase) {
    std::set<std::string_view> sett;
    for (const auto& k : Inställningsnycklar) {
        EXPECT_TRUE(sett.insert(k.nyckel).second) << k.nyckel;
        EXPECT_EQ(platform::to_lower(k.nyckel), k.nyckel);
        EXPECT_EQ((k.text != nullptr) + (k.heltal != nullptr) + (k.datatext != nullptr), 1) << k.nyckel;
    }
    EXPECT_EQ(Inställningsnycklar.front().nyckel, "size");
    EXPECT_EQ(Inställningsnycklar.back().nyckel, "soundvar");
}

// One integer line, with what Tid_rond holds afterwards and whether a report is written.
struct Talfall {
    std::string rad;
    int16 väntat;   // Tid_rond after the line
    bool rapport;   // the value is reported
};

void PrintTo(const Talfall& f, std::ostream* os) { *os << f.rad; }

class Heltal : public Inställningsfil, public ::testing::WithParamInterface<Talfall> {};

// Loggflagga is set back to "0" because SetUp's defaults changed it to "1".
TEST_P(Heltal, ConvertsOrReportsAndKeeps) {
    const auto& f = GetParam();
    d.Loggflagga = "0";
    läs({f.rad});
    EXPECT_EQ(s.Tid_rond, f.väntat);
    // Felräknare counts the reports written, so a refused value counts 1.
    EXPECT_EQ(d.Felräknare, f.rapport ? 1 : 0);
    if (f.rapport) {
        EXPECT_NE(rapporter().find("Proc - "), std::string::npos);
    }
}

// The cases accept blanks around the value and read "&H" and "&h" as hex, so &H12C gives 300. A
// comma decimal is rounded to even: 2,5 gives 2 and 3,5 gives 4. Refused, with 450 kept: trailing
// text, an empty value, 32768 (beyond int16) and a point decimal.
INSTANTIATE_TEST_SUITE_P(
    Rond, Heltal,
    ::testing::Values(Talfall{"[RoND]300", 300, false}, Talfall{"[rond] 300", 300, false},
                      Talfall{"[rond]300 ", 300, false}, Talfall{"[rond]300 s", 450, true},
                      Talfall{"[rond]abc", 450, true}, Talfall{"[rond]", 450, true},
                      Talfall{"[rond]2,5", 2, false}, Talfall{"[rond]3,5", 4, false},
                      Talfall{"[rond]&H12C", 300, false}, Talfall{"[rond]&h10", 16, false},
                      Talfall{"[rond]-32768", -32768, false}, Talfall{"[rond]32768", 450, true},
                      Talfall{"[rond]300.5", 450, true}),
    [](const ::testing::TestParamInfo<Talfall>& i) {
        // The value after the key, letters and digits kept, the rest spelt out.
        std::string n;
        // substr(6) skips the six characters of "[rond]" or "[RoND]", which every case starts
        // with.
        for (char c : i.param.rad.substr(6)) {
            if (std::isalnum(static_cast<unsigned char>(c))) n += c;
            else if (c == ' ') n += "_blank_";
            else if (c == '-') n += "minus";
            else if (c == ',') n += "_comma_";
            else if (c == '.') n += "_point_";
            else if (c == '&') n += "hex";
        }
        // The index keeps names unique: "[rond]" becomes "empty_5" and "[rond] 300" becomes
        // "_blank_300_1".
        return (n.empty() ? std::string("empty") : n) + "_" + std::to_string(i.index);
    });

// The reports are numbered in order, "( 1)" then "( 2)". Each carries the conversion's error
// number and description: 13 for text, and 6 for 99999, which does not fit an int16.
TEST_F(Inställningsfil, ReportsCarryTheConversionErrorsNumberAndDescription) {
    läs({"[rond]abc", "[rond]99999"});
    const std::string r = rapporter();
    EXPECT_NE(r.find("!FEL ( 1) Proc -  13 - Type mismatch"), std::string::npos) << r;
    EXPECT_NE(r.find("!FEL ( 2) Proc -  6 - Overflow"), std::string::npos) << r;
}

TEST_F(Inställningsfil, TextsAreTakenUnchangedAndTheLaterLineWins) {
    // Everything after the first "]" is the value, blanks and inner brackets included. "[]9" and
    // "[okänd]1" match no key, and "[width]" gives an empty text; none of the three is reported.
    // "[Size]5" overrides "[size]3".
    läs({"[mapp]M", "[INFOTEXT] Hej ] igen ", "[size]3", "[Size]5", "[]9", "[okänd]1", "[width]"});
    EXPECT_EQ(d.Mapp_Dator, "M");
    EXPECT_EQ(s.Infotext, " Hej ] igen ");
    EXPECT_EQ(s.Size_screen, "5");
    EXPECT_EQ(s.Size_Width, "");
    EXPECT_EQ(d.Felräknare, 0);
}

TEST_F(Inställningsfil, ALineWithoutAKeyIsReportedAndContinuesTheLineBefore) {
    // Three reports: "utan nyckel" has no key before it, while "rad två" and "]7" lack an opening
    // "[". A keyless line's value goes to the previous key's target and replaces it, so Infotext
    // ends as "rad två" and Size_screen as "7".
    läs({"utan nyckel", "[infotext]rad ett", w("rad två"), "[size]1", "]7"});
    EXPECT_EQ(d.Felräknare, 3);
    EXPECT_EQ(s.Infotext, w("rad två"));
    EXPECT_EQ(s.Size_screen, "7");
    EXPECT_NE(rapporter().find("Proc -  5 - Invalid procedure call or argument"), std::string::npos);
}

// With mode above zero, the drive is dropped and the computer name goes in front:
// "C:\ombrasko_abc" with "M" becomes "M\ombrasko_abc". Text_Mapp follows, and Show_Mapp stays.
// With mode 0 below, both folders are left as they were.
TEST_F(Inställningsfil, ModeAboveZeroPutsTheScoringComputerInFrontOfTheRoot) {
    d.Grund_Mapp = "C:\\ombrasko_abc";
    läs({"[mapp]M", "[mode]1"});
    EXPECT_EQ(d.Grund_Mapp, "M\\ombrasko_abc");
    EXPECT_EQ(d.Text_Mapp, "M\\ombrasko_abc\\txt\\");
    EXPECT_EQ(d.Mode, "1");
    EXPECT_EQ(s.Mode_Innan, "1");
    EXPECT_EQ(d.Show_Mapp, "C:\\ombrasko\\show");

    Data d0;
    d0.Grund_Mapp = "C:\\ombrasko_abc";
    d0.Text_Mapp = "C:\\ombrasko_abc\\txt\\";
    läs_egna_inställningar({"[mapp]M", "[mode]0"}, s, d0, "Proc");
    EXPECT_EQ(d0.Grund_Mapp, "C:\\ombrasko_abc");
    EXPECT_EQ(d0.Text_Mapp, "C:\\ombrasko_abc\\txt\\");
}

TEST_F(Inställningsfil, ModeBeforeMappUsesTheComputerNameReadSoFar) {
    // Line order matters: at "[mode]2" the computer name is still empty, so only the drive is
    // dropped, giving "\ombrasko".
    läs({"[mode]2", "[mapp]M"});
    EXPECT_EQ(d.Grund_Mapp, "\\ombrasko");
    EXPECT_EQ(d.Text_Mapp, "\\ombrasko\\txt\\");
}

// The computer names of a hand-edited file pass the settings dialog's check
// before they are taken: a name that fails is reported as a bad value and the
// setting keeps what it had, so it never reaches a path.
struct Namnfall {
    // The name of the case, used by SCOPED_TRACE-style printing and the test name.
    const char* namn;
    std::vector<std::string> rader;
    std::string dator;      // Mapp_Dator after the lines
    std::string speldator;  // Mapp_Speldator after the lines
    int rapporter;
};

void PrintTo(const Namnfall& f, std::ostream* os) { *os << f.namn; }

class Datornamn : public Inställningsfil, public ::testing::WithParamInterface<Namnfall> {};

TEST_P(Datornamn, OnlyNamesTheDialogWouldSaveAreTaken) {
    const Namnfall& f = GetParam();
    d.Loggflagga = "0";
    // Given a known value so that a refused spelmapp shows as the setting left unchanged.
    s.Mapp_Speldator = "SPELDATOR\\c";  // as the start-up sets it before reading
    läs(f.rader);
    EXPECT_EQ(d.Mapp_Dator, f.dator);
    EXPECT_EQ(s.Mapp_Speldator, f.speldator);
    EXPECT_EQ(d.Felräknare, f.rapporter);
    if (f.rapporter > 0) {
        // Each refused name is reported with number 52 and the description of Fel_filnummer.
        EXPECT_NE(rapporter().find("Proc -  52 - " + platform::felbeskrivning(platform::Fel_filnummer)),
                  std::string::npos)
            << rapporter();
    }
    // The shares built from the name stay on the computer named.
    EXPECT_EQ(d.Grund_Mapp.find(".."), std::string::npos) << d.Grund_Mapp;
    EXPECT_EQ(d.Text_Mapp.find(".."), std::string::npos) << d.Text_Mapp;
    EXPECT_EQ(d.Grund_Mapp.find("evil"), std::string::npos) << d.Grund_Mapp;
}

// Accepted: a host name, blanks and Swedish letters included, optionally followed by one share
// after a backslash or slash, with or without a trailing backslash. Refused: "..", two folder
// levels, a leading backslash, a drive, a network path. spelmapp takes "c:" but not "C:\temp";
// BothBad reports twice.
INSTANTIATE_TEST_SUITE_P(
    HandEdited, Datornamn,
    ::testing::Values(
        Namnfall{"Host", {"[mapp]KASSA"}, "KASSA", "SPELDATOR\\c", 0},
        Namnfall{"HostWithShare", {"[mapp]KASSA\\c$"}, "KASSA\\c$", "SPELDATOR\\c", 0},
        Namnfall{"DottedHost", {"[mapp]server.klubb.se"}, "server.klubb.se", "SPELDATOR\\c", 0},
        Namnfall{"EmptyName", {"[mapp]"}, "", "SPELDATOR\\c", 0},
        Namnfall{"ParentFolderAsShare", {"[mapp]KASSA\\.."}, "", "SPELDATOR\\c", 1},
        Namnfall{"TwoFolders", {"[mapp]KASSA\\c\\windows"}, "", "SPELDATOR\\c", 1},
        Namnfall{"TrailingBlank", {"[mapp]KASSA "}, "KASSA ", "SPELDATOR\\c", 0},
        Namnfall{"BlankInside", {"[mapp]KLUBB DATOR"}, "KLUBB DATOR", "SPELDATOR\\c", 0},
        Namnfall{"SwedishLetter", {"[mapp]K\xc5SSA"}, "K\xc5SSA", "SPELDATOR\\c", 0},
        Namnfall{"ShareWithTrailingBackslash", {"[mapp]KASSA\\c\\"}, "KASSA\\c\\", "SPELDATOR\\c", 0},
        Namnfall{"Rooted", {"[mapp]\\KASSA"}, "", "SPELDATOR\\c", 1},
        Namnfall{"Drive", {"[mapp]C:"}, "", "SPELDATOR\\c", 1},
        Namnfall{"NetworkPathInside", {"[mapp]\\\\evil\\x"}, "", "SPELDATOR\\c", 1},
        Namnfall{"SlashBeforeShare", {"[mapp]KASSA/c"}, "KASSA/c", "SPELDATOR\\c", 0},
        Namnfall{"TwoLevelsWithSlashes", {"[mapp]KASSA/c/windows"}, "", "SPELDATOR\\c", 1},
        Namnfall{"BadLaterLineKeepsTheGoodName", {"[mapp]KASSA", "[mapp]..\\..\\evil"}, "KASSA",
                 "SPELDATOR\\c", 1},
        Namnfall{"BadNameNeverReachesTheRoot", {"[mapp]..\\..\\evil", "[mode]1"}, "", "SPELDATOR\\c", 1},
        Namnfall{"AccountComputerIsThisOne", {"[spelmapp]c:"}, "", "c:", 0},
        Namnfall{"AccountComputerWithShare", {"[spelmapp]KASSA\\c"}, "", "KASSA\\c", 0},
        Namnfall{"AccountComputerClimbs", {"[spelmapp]KASSA\\..\\..\\x"}, "", "SPELDATOR\\c", 1},
        Namnfall{"AccountComputerDriveFolder", {"[spelmapp]C:\\temp"}, "", "SPELDATOR\\c", 1},
        Namnfall{"AccountComputerWithBlankAndTrailingBackslash", {"[spelmapp]KASSA 2\\c\\"}, "",
                 "KASSA 2\\c\\", 0},
        Namnfall{"BothBad", {"[MAPP]..\\b", "[SpelMapp]x\\y\\z"}, "", "SPELDATOR\\c", 2}),
    [](const ::testing::TestParamInfo<Namnfall>& i) { return std::string(i.param.namn); });

// One key fills two members: startupp sets Tid_Startupp and Tid_Startupp1. A bad value is
// converted and reported for each member, so Felräknare rises to 2 and both members keep 7.
TEST_F(Inställningsfil, CompanionsAreConvertedOnTheirOwn) {
    läs({"[startupp]7", "[reklamvisa]40", "[reklamstarttid]90"});
    EXPECT_EQ(s.Tid_Startupp, 7);
    EXPECT_EQ(s.Tid_Startupp1, 7);
    EXPECT_EQ(s.ReklamVisa, 40);
    EXPECT_EQ(s.ReklamVisa_Räknare, 40);
    EXPECT_EQ(s.ReklamStartTid, 90);
    EXPECT_EQ(s.Reklam_Räknare, 90);
    läs({"[startupp]x"});
    EXPECT_EQ(d.Felräknare, 2);  // once for each member
    EXPECT_EQ(s.Tid_Startupp1, 7);
}

// &H800000 is 8388608, and " &Hff " is trimmed to 255. A non-framebild line gives nullopt with no
// report. "blå" is still stored as text but returns nullopt and is reported; Felräknare keeps
// counting across the calls because d persists.
TEST_F(Inställningsfil, FrameColourComesFromHexOrDecimal) {
    EXPECT_EQ(läs({"[framebild]&H800000"}), 8388608);
    EXPECT_EQ(läs({"[framebild]8388608"}), 8388608);
    EXPECT_EQ(läs({"[FrameBild] &Hff "}), 255);
    EXPECT_EQ(läs({"[size]1"}), std::nullopt);
    EXPECT_EQ(d.Felräknare, 0);
    EXPECT_EQ(läs({w("[framebild]blå")}), std::nullopt);
    EXPECT_EQ(s.FrameBild, w("blå"));
    EXPECT_EQ(d.Felräknare, 1);
    // A good colour stays when a later line's does not convert.
    EXPECT_EQ(läs({"[framebild]255", "[framebild]x"}), 255);
}

}  // namespace
