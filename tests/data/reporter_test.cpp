#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "data/Data.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "support/temp_dir.h"
#include "support/test_host.h"

using platform::w;

namespace {

// A data module whose show folder is C:\ombrasko\show with its logg folder made.
struct ReporterFixture : ::testing::Test {
    TempDir dir;
    TestHost host;
    Data d;
    ReporterFixture() {
        d.Show_Mapp = "C:\\ombrasko\\show";
        std::filesystem::create_directories(dir.path() / "ombrasko" / "show" / "logg");
        d.Felrapportflagga = "1";
        d.Loggflagga = "1";
        host.tid = {2026, 12, 14, 19, 5, 9, 0};
    }
    std::string error_file() { return dir.read("ombrasko/show/logg/Ombrasko-Show_felrapport.txt"); }
    std::string log_file() { return dir.read("ombrasko/show/logg/Ombrasko-logg_2026-12-14.txt"); }
};

}  // namespace

TEST_F(ReporterFixture, LevelWordsAndRunningCount) {
    struct Case { const char* level; const char* prefix; };
    const Case cases[] = {{"0", "!FEL ( 1) "}, {"1", "Fel ( 2) "}, {"2", "Info ( 3) "},
                          {"", "\xD6vr ( 4) "}, {"9", "\xD6vr ( 5) "}};
    for (const auto& c : cases) {
        std::string text = "X";
        d.Felrapportflagga = "0";
        d.Felrapport(text, c.level);
        EXPECT_EQ(text, std::string(c.prefix) + "X") << c.level;
    }
    EXPECT_EQ(d.Felräknare, 5);
    // Every report pauses 100 ms, and nothing was written with the flag off.
    EXPECT_EQ(host.väntat, std::vector<int>(5, 100));
    EXPECT_FALSE(dir.exists("ombrasko/show/logg/Ombrasko-Show_felrapport.txt"));
    EXPECT_EQ(d.Loggradnummer, 0);
}

TEST_F(ReporterFixture, AReportWritesTwoLogLinesBeforeItsOwnLine) {
    d.Felrapport("Data-Rensa_Allt -  9 - Subscript out of range");
    EXPECT_EQ(error_file(),
              "2026-12-14 19:05:09 - !FEL ( 1) Data-Rensa_Allt -  9 - Subscript out of range\r\n");
    EXPECT_EQ(log_file(),
              "2026-12-14 19:05:09 [Log  1] Open Append file "
              "C:\\ombrasko\\show\\logg\\Ombrasko-Show_felrapport.txt\r\n"
              "2026-12-14 19:05:09 [Log  2] 2026-12-14 19:05:09 - !FEL ( 1) Data-Rensa_Allt -  9 - "
              "Subscript out of range *** ERROR  1 ***\r\n");
}

TEST_F(ReporterFixture, GuardedStepsReportInTheCommonForm) {
    d.Felrapportflagga = "0";
    const bool ran = d.steg("Data-Test", [&] { d.Bricktabell[300].Topp = 1; });
    EXPECT_FALSE(ran);
    EXPECT_EQ(d.Felräknare, 1);
    d.Felrapportflagga = "1";
    d.rapportera("Ombrasko_visa:Form_Load", -1, "Negativ");
    EXPECT_NE(error_file().find("!FEL ( 2) Ombrasko_visa:Form_Load - -1 - Negativ"), std::string::npos);
}

TEST_F(ReporterFixture, TheFiveThousandthReportEndsTheProgramUnwritten) {
    d.Felräknare = 4998;
    d.Felrapport("fyra-niotusen-nio");
    EXPECT_NE(error_file().find("!FEL ( 4999) fyra-niotusen-nio"), std::string::npos);
    const auto pauses = host.väntat.size();
    EXPECT_THROW(d.Felrapport("sista"), ProgrammetAvslutat);
    ASSERT_EQ(host.boxar.size(), 1u);
    EXPECT_EQ(host.boxar[0].text, w("Massor av fel har inträffat! Beklagar, ber om ursäkt!\r\n"
                                    "Programmet kommer att avslutas!"));
    EXPECT_EQ(host.boxar[0].ikon, platform::Ikon::Fel);
    EXPECT_EQ(error_file().find("sista"), std::string::npos);
    EXPECT_EQ(host.väntat.size(), pauses);
    // The midnight reset starts the count again at 1.
    d.Felräknare = 0;
    std::string t = "efter";
    d.Felrapport(t, "0");
    EXPECT_EQ(t.substr(t.size() - 18), " - !FEL ( 1) efter");
}

TEST_F(ReporterFixture, AnUnwritableReportFileShowsTheBoxAndGoesOn) {
    d.Show_Mapp = "C:\\saknas\\show";
    d.Loggflagga = "0";
    d.Supportadress = "hjalp@klubben.example";
    std::string text = "Data-X -  53 - File not found";
    d.Felrapport(text, "0");
    // The box does not hold the program; it names the file that failed.
    EXPECT_TRUE(host.boxar.empty());
    ASSERT_EQ(host.boxar_utan_väntan.size(), 1u);
    EXPECT_EQ(host.boxar_utan_väntan[0].ikon, platform::Ikon::Fel);
    const std::string& box = host.boxar_utan_väntan[0].text;
    EXPECT_EQ(box.rfind(w("Ett fel har inträffat! Beklagar, ber om ursäkt!\r\n"), 0), 0u);
    EXPECT_NE(box.find("hjalp@klubben.example"), std::string::npos);
    EXPECT_NE(box.find("!FEL ( 1) Data-X -  53 - File not found: 0/\r\n"
                       "Path not found (C:\\saknas\\show\\logg\\Ombrasko-Show_felrapport.txt)\r\n"),
              std::string::npos)
        << box;
    EXPECT_NE(box.find(w("mapp finns ej..........(Eget error:2)")), std::string::npos);
    // No pause after a failed report; the next report goes on counting.
    EXPECT_TRUE(host.väntat.empty());
    d.Felrapportflagga = "0";
    d.Felrapport("next");
    EXPECT_EQ(d.Felräknare, 2);
}

TEST_F(ReporterFixture, ACopyThatCannotBeWrittenIsReportedUnderItsProcedure) {
    d.skriv_kopia("Ombrasko_visa:Start-up", "C:\\ombrasko\\show\\kopia.txt", {"a", "b"});
    EXPECT_EQ(dir.read("ombrasko/show/kopia.txt"), "a\r\nb\r\n");
    EXPECT_EQ(d.Felräknare, 0);
    d.skriv_kopia("Ombrasko_visa:Start-up", "C:\\saknas\\kopia.txt", {"a"});
    EXPECT_EQ(d.Felräknare, 1);
    EXPECT_NE(error_file().find("!FEL ( 1) Ombrasko_visa:Start-up -  76 - Path not found"), std::string::npos);
}

TEST_F(ReporterFixture, LogNumbersEveryCallAndMarksWindowDepth) {
    d.Loggflagga = "0";
    std::string first = "Ombrasko_visa:Form_Load";
    d.Logga(first);
    EXPECT_EQ(first, " >>>>> START FORM  1 >>>>> Ombrasko_visa:Form_Load");
    d.Loggflagga = "1";
    std::string both = "x Form_Load y Form_Unload";
    d.Logga(both);
    EXPECT_EQ(both, " <<<<< END FORM    1 <<<<<  >>>>> START FORM  2 >>>>> x Form_Load y Form_Unload");
    EXPECT_EQ(d.Formdjup, 1);
    // The first call wrote nothing, but the count includes it.
    EXPECT_EQ(log_file(), "2026-12-14 19:05:09 [Log  2] " + both + "\r\n");
    for (int i = 0; i < 3; ++i) d.Logga("Show:Form_Unload");
    EXPECT_EQ(d.Formdjup, -2);
    EXPECT_NE(log_file().find("[Log  5]  <<<<< END FORM   -2 <<<<< Show:Form_Unload"), std::string::npos);
}

TEST_F(ReporterFixture, AnUnwritableLogShowsItsBoxOnce) {
    d.Show_Mapp = "C:\\saknas";
    d.Logga("rad");
    d.Logga("rad");
    // The log's box, and the error report's, which cannot be written either.
    EXPECT_TRUE(host.boxar.empty());
    ASSERT_EQ(host.boxar_utan_väntan.size(), 2u);
    const std::string& box = host.boxar_utan_väntan[0].text;
    EXPECT_NE(box.find("\r\n\r\nrad\r\nPath not found (C:\\saknas\\logg\\Ombrasko-logg_2026-12-14.txt)\r\n\r\nOBS!"),
              std::string::npos)
        << box;
    EXPECT_EQ(box.substr(box.size() - 10), "..........");
    // The failure is said once as a report too, whose two log lines count.
    EXPECT_EQ(d.Felräknare, 1);
    EXPECT_EQ(d.Loggradnummer, 4);
}

TEST(Reset, PutsDefaultsBackAndKeepsWhatItShould) {
    TestHost host;
    Data d;
    d.tävlingsfil.Tävlingstyp = 4;
    d.tävlingsfil.Hcp_läge = 0;
    d.tävlingsfil.Blindrond_regel = 2;
    d.tävlingsfil.Registernamn = "reg.txt";
    d.tävlingsfil.Standard_decimaler_total = "2";
    d.Green = "Yes";
    d.Rensa_Allt();
    const auto& t = d.tävlingsfil;
    EXPECT_EQ(t.Tävlingstyp, 3);
    EXPECT_EQ(t.Hcp_läge, 2);
    EXPECT_EQ(t.Barometer, 1);
    EXPECT_EQ(t.Antal_ronder, 1);
    EXPECT_EQ(t.Specialpoäng, "1");
    EXPECT_EQ(d.Green, "No");
    EXPECT_EQ(d.VP_skalval, "0");
    EXPECT_EQ(t.Registernamn, "");
    EXPECT_EQ(t.Decimaler_total, "2");
    EXPECT_EQ(t.Skapad, "2026-12-14 18:30:00");
    EXPECT_EQ(d.Bricktabell.övre(), 200);
    EXPECT_EQ(d.Bricktabell[200].Rader.övre(), 100);
    EXPECT_EQ(d.Partabell.övre(), 200);
    EXPECT_EQ(d.Förflyttning.övre(), 50);
    EXPECT_EQ(d.Lagtabell.övre(), 64);
    EXPECT_EQ(d.Matchtabell.övre(), 20);
}

// The box of each file is shown once, without holding the program, while its
// failure lasts, whatever the failure; it comes again once when the file fails
// anew after it was written again.
TEST_F(ReporterFixture, EachFilesBoxComesOnceUntilTheFileIsWrittenAgain) {
    namespace fs = std::filesystem;
    const fs::path logg = dir.path() / "ombrasko" / "show" / "logg";
    const std::string loggfil = "C:\\ombrasko\\show\\logg\\Ombrasko-logg_2026-12-14.txt";
    const std::string rapportfil = "C:\\ombrasko\\show\\logg\\Ombrasko-Show_felrapport.txt";
    // What stands at the names: a folder, or a pipe where one can be made.
    const auto sätt_i_vägen = [&](const fs::path& p, int slag) {
        fs::remove_all(p);
        if (slag == 0 || ::mkfifo(p.c_str(), 0600) != 0) fs::create_directory(p);
    };
    const auto rensa = [&](const fs::path& p) { fs::remove_all(p); };
    const auto boxar_om = [&](const std::string& fil) {
        int n = 0;
        // The file a box stands for is named right before its closing lines.
        for (const Meddelandebox& b : host.boxar_utan_väntan)
            n += b.text.find("(" + fil + ")\r\n\r\nOBS!") != std::string::npos;
        return n;
    };
    for (int gång = 1; gång <= 2; ++gång) {
        SCOPED_TRACE(gång);
        for (int i = 0; i < 60; ++i) {
            sätt_i_vägen(logg / "Ombrasko-logg_2026-12-14.txt", i % 2);
            sätt_i_vägen(logg / "Ombrasko-Show_felrapport.txt", (i + 1) % 2);
            d.Felrapport("Ombrasko_visa:Timer4_Timer -  76 - Path not found");
            d.Logga("rad");
        }
        EXPECT_TRUE(d.loggen_skrivs_inte());
        EXPECT_TRUE(d.felrapporten_skrivs_inte());
        EXPECT_EQ(boxar_om(loggfil), gång);
        EXPECT_EQ(boxar_om(rapportfil), gång);
        EXPECT_EQ(host.boxar_utan_väntan.size(), 2u * gång);
        rensa(logg / "Ombrasko-logg_2026-12-14.txt");
        rensa(logg / "Ombrasko-Show_felrapport.txt");
        d.Logga("rad");
        d.Felrapport("Ombrasko_visa:Timer4_Timer -  76 - Path not found");
        EXPECT_FALSE(d.loggen_skrivs_inte());
        EXPECT_FALSE(d.felrapporten_skrivs_inte());
    }
    EXPECT_TRUE(host.boxar.empty());
}

// A log folder that cannot be written (read-only, a file in its place, a full
// disk): the box once, then the program goes on without its log, says so in the
// error report, and says when the log is written again.
TEST_F(ReporterFixture, AnUnwritableLogIsSaidOnceInTheReportAndWhenItIsWrittenAgain) {
    platform::sätt_felinjektion([](platform::Filoperation o, std::string_view p) {
        return o == platform::Filoperation::Lägg_till && p.find("Ombrasko-logg_") != std::string_view::npos ? 57 : 0;
    });
    for (int i = 0; i < 500; ++i) d.Logga("Ombrasko_Show * TIME CHECK *");
    for (int i = 0; i < 3; ++i) d.Felrapport("Ombrasko_visa:Timer1_Timer -  13 - Type mismatch");
    EXPECT_EQ(host.boxar_utan_väntan.size(), 1u);
    EXPECT_TRUE(d.loggen_skrivs_inte());
    EXPECT_FALSE(d.felrapporten_skrivs_inte());
    const std::string rapport = error_file();
    EXPECT_EQ(rapport.find(w("!FEL ( 1) Data-Logga -  57 - Device I/O error "
                             "(C:\\ombrasko\\show\\logg\\Ombrasko-logg_2026-12-14.txt) - loggen skrivs inte")),
              rapport.find("!FEL"))
        << rapport;
    EXPECT_EQ(d.Felräknare, 4) << rapport;  // the log's failure once, and the three reports
    platform::sätt_felinjektion({});
    d.Logga("rad");
    EXPECT_FALSE(d.loggen_skrivs_inte());
    EXPECT_NE(log_file().find("rad\r\n"), std::string::npos);
    EXPECT_NE(log_file().find(w("Loggen skrivs igen: C:\\ombrasko\\show\\logg\\Ombrasko-logg_2026-12-14.txt")),
              std::string::npos)
        << log_file();
    EXPECT_NE(error_file().find(w("Info ( 5) Loggen skrivs igen")), std::string::npos) << error_file();
    EXPECT_EQ(host.boxar_utan_väntan.size(), 1u);
    EXPECT_TRUE(host.boxar.empty());
}

// The box of a log or an error report that cannot be written names the file
// after the failing text, and says which folder drive C: is when that folder
// is missing, right after the file; a folder missing on a drive that is there
// adds nothing (the box's own closing lines say that a folder may be missing).
TEST_F(ReporterFixture, EachFailureBoxNamesTheMissingFolderOfItsDrive) {
    const std::filesystem::path enhet = dir.path() / "ej monterad";
    const std::string rad = w("\r\n\r\nEnhet C: är Linux-mappen '") + enhet.string() + w("', och den finns INTE!");
    struct Fall {
        const char* namn;
        bool logg;          // the log's box; otherwise the error report's
        const char* slutar;  // how the failing text ends in the box
    };
    for (const Fall f : {Fall{"log", true, "\r\n\r\nrad\r\nPath not found (C:\\saknas\\show\\logg\\Ombrasko-logg_2026-12-14.txt)"},
                         Fall{"error report", false,
                              "fel: 0/\r\nPath not found (C:\\saknas\\show\\logg\\Ombrasko-Show_felrapport.txt)"}}) {
        for (const bool enhet_saknas : {true, false}) {
            SCOPED_TRACE(std::string(f.namn) + (enhet_saknas ? ", drive missing" : ", folder missing"));
            TestHost värd;
            Data data;
            data.Show_Mapp = "C:\\saknas\\show";
            data.Felrapportflagga = "1";
            data.Loggflagga = f.logg ? "1" : "0";
            platform::sätt_enhet('C', enhet_saknas ? enhet : dir.path());
            if (f.logg) {
                data.Logga("rad");
            } else {
                data.Felrapport("fel", "0");
            }
            ASSERT_FALSE(värd.boxar_utan_väntan.empty());
            const std::string& box = värd.boxar_utan_väntan[0].text;
            const std::string väntat = std::string(f.slutar) + (enhet_saknas ? rad : "") + "\r\n\r\nOBS!";
            EXPECT_NE(box.find(väntat), std::string::npos) << box;
        }
    }
}

// A file that fails and works by turns (another account swapping what stands
// at its name) is said ten times a day; after that, and while a failure
// lasts, once an hour. A new day says it again.
TEST_F(ReporterFixture, AFileSaysItsFailureOnceThenHourlyWithinItsOwnBound) {
    d.Felrapportflagga = "0";
    const std::string fil = "C:\\ombrasko\\show\\Ombrasko_Show.txt";
    int sagda = 0;
    for (int varv = 0; varv < 50; ++varv) {
        if (d.rapportera_fil("Test", platform::Fel_åtkomst, fil)) ++sagda;
        d.fil_gick_bra(fil);
    }
    EXPECT_EQ(sagda, Data::Största_antal_per_fil);

    // A failure that lasts, after the flaps: said within the hour of the last
    // saying, then once an hour, never in between.
    sagda = 0;
    for (int minut = 0; minut <= 3 * 60; ++minut) {
        if (d.rapportera_fil("Test", platform::Fel_åtkomst, fil)) ++sagda;
        host.gå_fram_ms(60'000);
    }
    EXPECT_EQ(sagda, 3);
    EXPECT_TRUE(d.fil_rapporterad(fil));

    d.ny_dag();
    d.fil_gick_bra(fil);
    EXPECT_EQ(d.Felräknare, 0);
    EXPECT_TRUE(d.rapportera_fil("Test", platform::Fel_åtkomst, fil));
}

// No number of failing files in a listed folder silences the failure of a
// file of the program's own, nor the files of another folder: each folder
// says a hundred files a day and then itself once.
TEST_F(ReporterFixture, AFolderFullOfBrokenFilesSilencesNothingElse) {
    d.Felrapportflagga = "1";
    const std::string lista = "C:\\ombrasko\\bilder-lista\\";
    int sagda = 0;
    for (int i = 0; i < 2000; ++i) {
        const std::string bild = lista + std::to_string(i) + ".jpg";
        if (d.listad_fil_ska_sägas(lista, bild, 481)) ++sagda;
        EXPECT_FALSE(d.listad_fil_ska_sägas(lista, bild, 481)) << "said once until it works";
    }
    EXPECT_EQ(sagda, Data::Största_antal_per_mapp);
    d.säg_mappsummor("Test");
    d.säg_mappsummor("Test");
    const std::string rapport = error_file();
    EXPECT_NE(rapport.find("Test -  481 - 1900 more files in C:\\ombrasko\\bilder-lista\\ cannot be read: not said "
                           "again today"),
              std::string::npos)
        << rapport;
    EXPECT_EQ(rapport.find("more files in", rapport.find("more files in") + 1), std::string::npos) << "said once";

    // Another folder, and the program's own files, are said as ever.
    EXPECT_TRUE(d.listad_fil_ska_sägas("C:\\ombrasko\\bilder-info\\", "C:\\ombrasko\\bilder-info\\a.jpg", 481));
    for (const char* fil : {"C:\\ombrasko\\txt\\Bridgeenter.txt", "C:\\ombrasko\\show\\Tvl_Show.obt",
                            "C:\\ombrasko\\show\\logg\\Ombrasko-logg_2026-12-14.txt"})
        EXPECT_TRUE(d.rapportera_fil("Test", platform::Fel_behörighet, fil)) << fil;

    // Pictures that work again and fail again count in their folder's bound.
    const std::string första = lista + "0.jpg";
    d.fil_gick_bra(första);
    EXPECT_FALSE(d.listad_fil_ska_sägas(lista, första, 481));
    d.ny_dag();
    EXPECT_TRUE(d.listad_fil_ska_sägas(lista, lista + "ny.jpg", 481));
}

// Files whose names come from outside are said under the key of their kind:
// a thousand names spend the key's bound, not the reporter's, and a failure
// of the key that lasts is still said within the hour.
TEST_F(ReporterFixture, NamesFromOutsideShareTheBoundsOfTheirKind) {
    d.Felrapportflagga = "0";
    int sagda = 0;
    for (int i = 0; i < 1000; ++i)
        if (d.rapportera_fil("Test", platform::Fel_fil_saknas, "C:\\tvl\\t" + std::to_string(i) + ".obt", {},
                             "tävlingen"))
            ++sagda;
    EXPECT_EQ(sagda, Data::Största_antal_per_fil);
    host.gå_fram_ms(3600'000);
    EXPECT_TRUE(d.rapportera_fil("Test", platform::Fel_fil_saknas, "C:\\tvl\\riktig.obt", {}, "tävlingen"));
    EXPECT_TRUE(d.fil_rapporterad("C:\\tvl\\riktig.obt"));
    d.fil_gick_bra("C:\\tvl\\riktig.obt");
    EXPECT_FALSE(d.fil_rapporterad("C:\\tvl\\riktig.obt"));
}

// What a file holds is said once per version of the file, and the versions
// said count in the file's bounds: a file written anew before every read
// with another fault is said ten times a day, then once an hour.
TEST_F(ReporterFixture, TheFaultsOfAVersionAreSaidOnce) {
    d.Felrapportflagga = "0";
    const std::string fil = "C:\\ombrasko\\txt\\ombrasko-alert.txt";
    EXPECT_TRUE(d.innehåll_ska_sägas(fil, Data::version_av("COUNTER x")));
    EXPECT_FALSE(d.innehåll_ska_sägas(fil, Data::version_av("COUNTER x")));
    int sagda = 1;
    for (int i = 0; i < 500; ++i)
        if (d.innehåll_ska_sägas(fil, Data::version_av("COUNTER x" + std::to_string(i)))) ++sagda;
    EXPECT_EQ(sagda, Data::Största_antal_per_fil);
    host.gå_fram_ms(3600'000);
    EXPECT_TRUE(d.innehåll_ska_sägas(fil, Data::version_av("COUNTER y")));

    // A read's faults: said with the file's name while the version is new,
    // only counted when it is not.
    Data e;
    e.Felrapportflagga = "0";
    for (int varv = 0; varv < 3; ++varv) {
        Data::Läsning läsning(e, "C:\\tvl\\a.obt", "tävlingen", Data::version_av("samma"));
        e.rapportera("Test", 13, "Type mismatch");
    }
    EXPECT_EQ(e.Felräknare, 1);
}

// Another account puts a pipe at the day's log name and takes it away, ten
// times: ten boxes. A real failure of the log afterwards (the folder made
// unwritable) still shows its box within the hour, and the error report says
// it; nothing more in between.
TEST_F(ReporterFixture, TenFlapsOfTheLogThenARealFailureIsStillSaidWithinTheHour) {
    bool fel = false;
    platform::sätt_felinjektion([&](platform::Filoperation o, std::string_view p) -> platform::Injicerat {
        return fel && o == platform::Filoperation::Lägg_till && p.find("Ombrasko-logg_") != std::string_view::npos
                   ? platform::Fel_åtkomst
                   : 0;
    });
    for (int i = 0; i < 10; ++i) {
        fel = true;
        d.Logga("rad");
        fel = false;
        d.Logga("rad");
    }
    EXPECT_EQ(host.boxar_utan_väntan.size(), 10u);
    fel = true;
    int minuter = 0;
    for (;;) {
        d.Logga("rad");
        if (host.boxar_utan_väntan.size() > 10u || minuter > 24 * 60) break;
        host.gå_fram_ms(60'000);
        ++minuter;
    }
    platform::sätt_felinjektion({});
    EXPECT_LE(minuter, 60);
    ASSERT_EQ(host.boxar_utan_väntan.size(), 11u);
    EXPECT_NE(error_file().find("Ombrasko-logg_2026-12-14.txt) - loggen skrivs inte"), std::string::npos)
        << error_file();
}

// Another account fills the text folder past what a listing reads, and a file
// the program reads is spelt in another letter case past those names (the
// alert file as OMBRASKO-ALERT.TXT, say): the search for it is cut short and
// it is not found. That is said as a failing file of the folder's own, naming
// the folder and the name: once when it starts, not again within the hour
// while it lasts, and again an hour later; once the folder is listed to its
// end again it is a failure gone.
TEST_F(ReporterFixture, ACaseSearchCutShortAtTheBoundIsSaidOnceThenHourlyNamingTheFolderAndTheName) {
    namespace fs = std::filesystem;
    const fs::path txt = dir.path() / "ombrasko" / "txt";
    fs::create_directories(txt);
    skapa_tomma_filer(txt, "f", 0, static_cast<int>(platform::Största_antal_namn) + 50, ".txt");
    // The names in the order a listing gives them: one past the bound is the file.
    std::vector<std::string> nu;
    for (const auto& e : fs::directory_iterator(txt)) nu.push_back(e.path().filename().string());
    ASSERT_GT(nu.size(), platform::Största_antal_namn + 10);
    std::string fil = nu[platform::Största_antal_namn + 10];
    for (char& c : fil) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    ASSERT_TRUE(en_timme_sedan(txt));
    platform::kapade_sökningar();  // what earlier tests noted

    const std::string alert = "C:\\ombrasko\\txt\\" + fil;
    const std::string sagt = "C:\\ombrasko\\txt holds more than " + std::to_string(platform::Största_antal_namn) +
                             " names: " + fil + " looked for in another letter case";
    auto pass = [&] {
        platform::ny_omgång();
        d.säg_kapade_sökningar("Ombrasko_visa:Timer1_Timer");
        std::string innehåll;
        return platform::läs_allt(alert, innehåll);
    };
    auto gånger = [&] {
        const std::string r = error_file();
        int n = 0;
        for (std::size_t p = r.find(sagt); p != std::string::npos; p = r.find(sagt, p + 1)) ++n;
        return n;
    };
    EXPECT_EQ(pass(), platform::Fel_fil_saknas);
    d.säg_kapade_sökningar("Ombrasko_visa:Timer1_Timer");
    EXPECT_EQ(gånger(), 1) << error_file();
    EXPECT_NE(error_file().find("Ombrasko_visa:Timer1_Timer -  75 - C:\\ombrasko\\txt holds"), std::string::npos)
        << error_file();
    // A pass a minute for most of an hour: not said again.
    for (int minut = 0; minut < 59; ++minut) {
        host.gå_fram_ms(60'000);
        EXPECT_EQ(pass(), platform::Fel_fil_saknas);
    }
    EXPECT_EQ(gånger(), 1);
    host.gå_fram_ms(60'000);
    pass();
    d.säg_kapade_sökningar("Ombrasko_visa:Timer1_Timer");
    EXPECT_EQ(gånger(), 2) << error_file();

    // Fewer names: the file is found and read, and the failure is gone.
    for (std::size_t i = 0; i < 60; ++i)
        fs::remove(txt / nu[i]);
    ASSERT_TRUE(en_timme_sedan(txt));
    EXPECT_EQ(pass(), 0);
    d.säg_kapade_sökningar("Ombrasko_visa:Timer1_Timer");
    EXPECT_FALSE(d.fil_rapporterad(Data::kapningsnyckel("C:\\ombrasko\\txt")));
    EXPECT_EQ(gånger(), 2);
}
