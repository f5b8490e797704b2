// The own settings file's writer: its exact lines and bytes, and that the
// start-up's reader gives back the members that were written.
#include <gtest/gtest.h>

#include "app/settings_file.h"
#include "platform/files.h"
#include "platform/text.h"
#include "settings/own_settings_file.h"
#include "support/temp_dir.h"
#include "support/test_host.h"

using platform::w;

namespace {

// The settings as the start-up leaves them when there is no file.
void grundvärden(Visningsinställningar& s, Data& d) {
    // Both structs start from whatever sätt_grundvärden sets, so the written defaults and the
    // read-back defaults can be compared member for member.
    sätt_grundvärden(s, d);
    // The player computer's folder is the standard computer name followed by "\c"; with the
    // expected lines below this gives "[spelmapp]SPELDATOR\c".
    s.Mapp_Speldator = std::string(Standarddator) + "\\c";
}

// Every member of the key table compared, with the key in the message.
void förvänta_lika(const Visningsinställningar& a, const Datainställningar& ad, const Visningsinställningar& b,
                   const Datainställningar& bd) {
    // Each entry names one member: an integer or a text of the display settings, or a text of the
    // data settings. The branches test them in that order.
    for (const auto& k : Inställningsnycklar) {
        if (k.heltal) EXPECT_EQ(a.*k.heltal, b.*k.heltal) << k.nyckel;
        else if (k.text) EXPECT_EQ(a.*k.text, b.*k.text) << k.nyckel;
        else EXPECT_EQ(ad.*k.datatext, bd.*k.datatext) << k.nyckel;
    }
}

// s and d are what is written. s2 and d2 are filled fresh by the reader, so a member the reader
// skips keeps its default and the failing key shows in the message.
class Skrivare : public ::testing::Test {
protected:
    void SetUp() override {
        d.Show_Mapp = "C:\\ombrasko\\show";
        d.Grund_Mapp = "C:\\ombrasko";
        // Makes the show folder and its logg subfolder exist in the temporary directory before
        // anything is written there.
        dir.write("ombrasko/show/logg/.keep", "");
        grundvärden(s, d);
    }
    // Writes s and d, then reads the file as the start-up does into fresh settings.
    // `rapporter`: the values the reader is to report.
    void skriv_och_läs_tillbaka(int rapporter = 0) {
        // Both the write and the read return 0 on success. An ASSERT in this void helper returns
        // only from the helper, so the calling test goes on and its later checks fail.
        ASSERT_EQ(platform::ersätt_fil(inställningsfilens_sökväg(d.Show_Mapp),
                                       inställningsfilens_innehåll(s, datainställningar(d))),
                  0);
        d2.Show_Mapp = d.Show_Mapp;
        d2.Grund_Mapp = d.Grund_Mapp;
        // The reader runs with the error report flag set to "1", and its report count in
        // Felräknare is checked against rapporter.
        d2.Felrapportflagga = "1";
        // The read side starts from the same defaults as the written side, so only what the file
        // holds can make them differ.
        grundvärden(s2, d2);
        std::vector<std::string> rader;
        ASSERT_EQ(platform::läs_rader(inställningsfilens_sökväg(d.Show_Mapp), rader), 0);
        läs_egna_inställningar(rader, s2, d2, "Test");
        EXPECT_EQ(d2.Felräknare, rapporter);
    }

    TempDir dir;
    TestHost host;
    Data d, d2;
    Visningsinställningar s, s2;
};

TEST_F(Skrivare, DefaultsGiveExactlyTheFileLinesInOrder) {
    const std::vector<std::string> väntat = {
        "[size]0",         "[width]800",       "[height]600",      "[screen]0",        "[start2]0",
        "[mapp]",          "[mode]0",          "[comport]1",       "[spelmapp]SPELDATOR\\c",
        "[startupp]3",     "[welcome]5",       "[starttid]120",    "[rond]450",        "[rondshow]120",
        "[varning]60",     "[showres]120",     "[byte]60",         "[pretime]120",     "[paus]20",
        "[tidcafe1]30",    "[tidcafe2]10",     "[tidsista]30",     "[pausrond]6",      "[pair]2",
        "[autopaus]1",     "[cafepair]3",      "[lastpair]4",      "[name]0",          "[starttimer]1",
        "[visatimer]1",    "[rondslut]1",      "[visares]0",       "[rondadd]1",       "[visasista]1",
        "[visacafe]1",     "[parbort]0",       "[frispel]1",       "[infoval]0",
        w("[infotext]Här kan man lägga in information om t.ex. kommande tävling eller annat"),
        "[infotexttid]2",  "[infotexttotal]3", "[infocolor]&H000000", "[infoback]&Hffffff",
        "[framebild]&H800000", "[reklam]0",    "[reklam_tid]10",   "[reklam_period]60", "[reklam_own]0",
        "[reklamstart]0",  "[reklamvisa]50",   "[reklamstarttid]60", "[bildrond]0",    "[rondvisa]50",
        "[rondtid]60",     "[remoteaktiv]0",   "[remoteauto]0",    "[remoteport]1",    "[antalfel]",
        "[errorreport]1",  "[loggreport]1",    "[monitorstatus]1", "[monitorcount]10", "[soundvar]",
    };
    // Guards the literal itself: a line dropped from or added to the list fails here before the
    // comparison.
    ASSERT_EQ(väntat.size(), 63u);
    EXPECT_EQ(inställningsrader(s, datainställningar(d)), väntat);

    std::string bytes;
    // Every line ends with CR LF, the last one too.
    for (const auto& r : väntat) bytes += r + "\r\n";
    EXPECT_EQ(inställningsfilens_innehåll(s, datainställningar(d)), bytes);
    // One byte for each Swedish letter: the file is Windows-1252.
    EXPECT_NE(bytes.find("H\xe4r kan man l\xe4gga in information om t.ex. kommande t\xe4vling"), std::string::npos);
}

TEST_F(Skrivare, DefaultsReadBackAsTheSameMembers) {
    skriv_och_läs_tillbaka();
    förvänta_lika(s, datainställningar(d), s2, datainställningar(d2));
    // The companion Tid_Startupp1 takes the [startupp] value, 3.
    EXPECT_EQ(s2.Tid_Startupp1, 3);
    EXPECT_EQ(s2.Mode_Innan, "0");
}

TEST_F(Skrivare, EverySettingChangedReadsBackAsWritten) {
    // A value of its own for every line, none of them a default.
    int n = 0;
    // Data settings are changed through a copy and set back into d with sätt_datainställningar
    // below.
    Datainställningar t = datainställningar(d);
    for (const auto& k : Inställningsnycklar) {
        ++n;
        // Integer n*7-1000 gives -993 for the first entry and -559 for the 63rd. All values are
        // distinct, fit an int16, and are negative, unlike every default above.
        if (k.heltal) s.*k.heltal = static_cast<int16>(n * 7 - 1000);
        else if (k.text) s.*k.text = w("värde ") + std::to_string(n);
        else t.*k.datatext = w("ö") + std::to_string(n);
    }
    // After the loop, the mode, the computer names, the sound line and the colours replace their
    // generated texts with values of their own kind.
    t.Mode = "2";
    t.Mapp_Dator = "KASSA";
    s.Mapp_Speldator = "KASSA2\\d";
    s.Sound_var = "0101";
    s.Infotext_Forecolor = "255";
    s.Infotext_Backcolor = "16777215";
    s.FrameBild = "65280";
    sätt_datainställningar(d, t);
    skriv_och_läs_tillbaka();
    förvänta_lika(s, datainställningar(d), s2, datainställningar(d2));
    // rond is the 13th key: 13*7-1000 = -909, which also shows the table runs in the file's line
    // order.
    EXPECT_EQ(s2.Tid_rond, 13 * 7 - 1000);
    // screen is the 4th key: 4*7-1000 = -972.
    EXPECT_EQ(s2.Screen2, 4 * 7 - 1000);
    EXPECT_EQ(s2.Mode_Innan, "2");
    // The companions follow the lines they are read from.
    EXPECT_EQ(s2.Tid_Startupp1, s.Tid_Startupp);
    EXPECT_EQ(s2.ReklamVisa_Räknare, s.ReklamVisa);
    EXPECT_EQ(s2.Reklam_Räknare, s.ReklamStartTid);
}

TEST_F(Skrivare, TextsAreTrimmedExceptTheComputerNamesModeAndPort) {
    s.Infotext = w("  Välkomna  ");
    s.Size_Width = " 1024 ";
    s.Antalfel = " 3";
    s.Comport = " 2 ";
    s.Mapp_Speldator = " KASSA\\c ";
    Datainställningar t = datainställningar(d);
    t.Mapp_Dator = " MASTER ";
    t.Mode = "1 ";
    t.Loggflagga = " 0 ";
    sätt_datainställningar(d, t);
    const auto rader = inställningsrader(s, datainställningar(d));
    // " 1024 " is written trimmed; rader[1] is the width line.
    EXPECT_EQ(rader[1], "[width]1024");
    // The computer name, mode, port and player folder are written exactly as they stand, blanks
    // included.
    EXPECT_EQ(rader[5], "[mapp] MASTER ");
    EXPECT_EQ(rader[6], "[mode]1 ");
    EXPECT_EQ(rader[7], "[comport] 2 ");
    EXPECT_EQ(rader[8], "[spelmapp] KASSA\\c ");
    EXPECT_EQ(rader[38], w("[infotext]Välkomna"));
    EXPECT_EQ(rader[57], "[antalfel]3");
    // Loggflagga " 0 " is trimmed, so data texts other than the computer name and mode are trimmed
    // as well.
    EXPECT_EQ(rader[59], "[loggreport]0");

    // Read back, the names come with their blanks as they were saved: blanks
    // lead no path elsewhere.
    skriv_och_läs_tillbaka();
    EXPECT_EQ(s2.Infotext, w("Välkomna"));
    // Blanks that were kept on writing survive the round trip unchanged.
    EXPECT_EQ(d2.Mapp_Dator, " MASTER ");
    EXPECT_EQ(s2.Mapp_Speldator, " KASSA\\c ");
}

TEST_F(Skrivare, TwoWritesWithoutChangesGiveTheSameFile) {
    // An existing file with another size, an unknown key and another round time is there before
    // the write.
    dir.write("ombrasko/show/Ombrasko_Show_inst.txt", "[size]3\r\n[okänd]x\r\n[rond]1\r\n");
    skriv_och_läs_tillbaka();
    const std::string första = dir.read("ombrasko/show/Ombrasko_Show_inst.txt");
    // The whole file equals the generated content, so the old lines, [okänd] among them, are gone.
    EXPECT_EQ(första, inställningsfilens_innehåll(s, datainställningar(d)));
    skriv_och_läs_tillbaka();
    EXPECT_EQ(dir.read("ombrasko/show/Ombrasko_Show_inst.txt"), första);
}

}  // namespace
