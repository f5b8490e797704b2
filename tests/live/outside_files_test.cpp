// Files from outside that are damaged, huge, half-written or unreadable: the
// program goes on showing, says each bad state once, and takes a competition
// only when the file is whole.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>

#include "evening_core.h"
#include "live/live_window.h"
#include "platform/files.h"
#include "platform/measure.h"
#include "platform/text.h"

namespace fs = std::filesystem;
using platform::w;

namespace {

std::string läs_fixtur(const std::string& namn) { return fixturtext(fs::path("live") / "fixtures" / namn); }

class Utifrån : public Livefönster, public ::testing::Test {
protected:
    Utifrån() {
        dir.write("ombrasko/guidekort/Tre bord.txt", läs_fixtur("Tre bord.txt"));
        data.Medlemsregister.skapa(10);
    }
    std::string rapport() const { return dir.read("ombrasko/show/logg/Ombrasko-Show_felrapport.txt"); }
    void larm(const std::string& text) { dir.write("ombrasko/txt/ombrasko-alert.txt", text); }
};

// An alert file that never gives a counter a reload can take: each is said once,
// and 6000 passes (well past the reporter's limit of 5000 reports) end with the
// program running, one report and no reload. A file that cannot be read at all
// is a failure that lasts: said again once an hour of the passes' clock.
struct Larmfall {
    const char* namn;
    const char* text;
    bool oläslig;  // the file is there but cannot be read
};

void PrintTo(const Larmfall& f, std::ostream* os) { *os << f.namn; }

// 6000 passes write the status file 6000 times, each flushed to the disk: the
// club folder of these tests lies in memory where the machine has a memory file
// system, as the fuzzers' folders do.
struct Minnesmapp {
    Minnesmapp() {
        if (const char* t = std::getenv("TMPDIR")) förra = t;
        if (std::filesystem::is_directory("/dev/shm")) ::setenv("TMPDIR", "/dev/shm", 1);
    }
    ~Minnesmapp() {
        if (förra) ::setenv("TMPDIR", förra->c_str(), 1);
        else ::unsetenv("TMPDIR");
    }
    std::optional<std::string> förra;
};

class Larmfilen : public Minnesmapp, public Livefönster, public ::testing::TestWithParam<Larmfall> {
protected:
    std::string rapport() const { return dir.read("ombrasko/show/logg/Ombrasko-Show_felrapport.txt"); }
    void larm(const std::string& text) { dir.write("ombrasko/txt/ombrasko-alert.txt", text); }
};

TEST_P(Larmfilen, IsSaidOnceAndTheProgramGoesOn) {
    dir.write("ombrasko_tvl/kvall.obt", läs_fixtur("kvall.obt"));
    larm(GetParam().text);
    if (GetParam().oläslig)
        platform::sätt_felinjektion([](platform::Filoperation o, std::string_view p) {
            return o == platform::Filoperation::Läs && p.find("ombrasko-alert") != std::string_view::npos ? 70 : 0;
        });
    for (int i = 0; i < 6000; ++i) ASSERT_NO_THROW(pass()) << i;
    platform::sätt_felinjektion({});
    EXPECT_EQ(data.Felräknare, GetParam().oläslig ? 1 + 6000 / 3600 : 1) << rapport();
    EXPECT_EQ(visa.Utbyte.Antal_uppdateringar, 0);
    EXPECT_EQ(ljud.spelade.size(), 0u);  // no sound of a reload
    EXPECT_TRUE(host.boxar.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Fall, Larmfilen,
    ::testing::Values(Larmfall{"CounterBeyond32Bits", "[FILENAME]kvall.obt\r\n[COUNTER]99999999999\r\n", false},
                      Larmfall{"CounterNotWhole", "[FILENAME]kvall.obt\r\n[COUNTER]2.5\r\n", false},
                      Larmfall{"CounterWithoutFileName", "[COUNTER]3\r\n", false},
                      Larmfall{"Unreadable", "[FILENAME]kvall.obt\r\n[COUNTER]4\r\n", true}),
    [](const auto& i) { return std::string(i.param.namn); });

// A header as long as a competition may be: the record keeps it whole, and the
// page lays out and shows only as much of it as any screen can show, so that
// the pass is not held while a megabyte of text is measured.
TEST_F(Utifrån, AHeaderOfAMegabyteIsShownAsFarAsAScreenShowsIt) {
    std::string tävling = läs_fixtur("kvall.obt");
    const std::size_t p = tävling.find("[HEADER]");
    ASSERT_NE(p, std::string::npos);
    const std::string rubrik(1 << 20, 'R');
    tävling.replace(p, tävling.find('\r', p) - p, "[HEADER]" + rubrik);
    dir.write("ombrasko_tvl/kvall.obt", tävling);
    larm("[FILENAME]kvall.obt\r\n[COUNTER]2\r\n");
    pass();
    pass();
    EXPECT_EQ(data.tävlingsfil.Rubrik, rubrik);
    EXPECT_GT(visa.header->text().size(), 0);
    EXPECT_LE(visa.header->text().size(), static_cast<qsizetype>(platform::Längsta_visade_text));
}

TEST_F(Utifrån, ABadCounterIsSaidAgainOnlyAfterAGoodOne) {
    dir.write("ombrasko_tvl/kvall.obt", läs_fixtur("kvall.obt"));
    larm("[FILENAME]kvall.obt\r\n[COUNTER]2.5\r\n");
    pass();
    pass();
    EXPECT_EQ(data.Felräknare, 1);
    larm("[FILENAME]kvall.obt\r\n[COUNTER]3\r\n");
    pass();
    EXPECT_EQ(visa.Utbyte.Senaste_räknare, 3);
    EXPECT_EQ(data.tävlingsfil.Antal_par, 6);
    larm("[FILENAME]kvall.obt\r\n[COUNTER]3.5\r\n");
    pass();
    pass();
    EXPECT_EQ(data.Felräknare, 2) << rapport();
    EXPECT_NE(rapport().find("(COUNTER 3.5 in C:\\ombrasko\\txt\\ombrasko-alert.txt)"), std::string::npos)
        << rapport();
    EXPECT_EQ(visa.Utbyte.Antal_uppdateringar, 1);
}

// Files far larger than any real one of their kind are not read, and said once.
TEST_F(Utifrån, AHugeAlertFileIsNotReadAndSaidOnce) {
    dir.write("ombrasko_tvl/kvall.obt", läs_fixtur("kvall.obt"));
    std::string stor = "[FILENAME]kvall.obt\r\n[COUNTER]1\r\n";
    while (stor.size() < 2 * 1024 * 1024) stor += "; skrap skrap skrap skrap skrap skrap skrap skrap skrap skrap\r\n";
    larm(stor);
    int läsningar = 0;
    platform::sätt_felinjektion([&](platform::Filoperation o, std::string_view p) {
        if (o == platform::Filoperation::Läs && p.find("ombrasko-alert") != std::string_view::npos) ++läsningar;
        return 0;
    });
    for (int i = 0; i < 5; ++i) pass();
    platform::sätt_felinjektion({});
    EXPECT_EQ(läsningar, 0);
    EXPECT_EQ(visa.Utbyte.Antal_uppdateringar, 0);
    EXPECT_EQ(data.Felräknare, 1) << rapport();
    EXPECT_NE(rapport().find("bytes, more than an alert file holds"), std::string::npos) << rapport();
    // A real one again is read and taken.
    larm("[FILENAME]kvall.obt\r\n[COUNTER]1\r\n");
    pass();
    EXPECT_EQ(visa.Utbyte.Senaste_räknare, 1);
}

TEST_F(Utifrån, AHugeStatusFileOnASlaveIsNotReadAndSaidOnce) {
    visa.Mode = "2";
    visa.Mapp_Dator = "KASSA";
    std::string stor = "[mode]2\r\n";
    while (stor.size() < 1024 * 1024) stor += "[x]skrap skrap skrap skrap skrap skrap skrap skrap skrap\r\n";
    dir.write("network/KASSA/ombrasko/show/Ombrasko_Show.txt", stor);
    int läsningar = 0;
    platform::sätt_felinjektion([&](platform::Filoperation o, std::string_view p) {
        if (o == platform::Filoperation::Läs && p.find("Ombrasko_Show.txt") != std::string_view::npos) ++läsningar;
        return 0;
    });
    for (int i = 0; i < 5; ++i) pass();
    platform::sätt_felinjektion({});
    EXPECT_EQ(läsningar, 0);
    EXPECT_EQ(visa.Klockläge, 0);
    EXPECT_EQ(data.Felräknare, 1) << rapport();
    EXPECT_NE(rapport().find("bytes, more than a status file holds"), std::string::npos) << rapport();
}

// The copy for the Slaves holds every line of the file in the order read, each
// ended by CR LF, whatever the line holds: the comment, lines of no key, blank
// lines, a line ended by LF alone and a last line without an end.
TEST_F(Utifrån, TheSlavesCopyHoldsEveryLineOfTheFile) {
    const std::string hel = läs_fixtur("kvall.obt");
    ASSERT_EQ(hel[0], ';');
    const std::size_t slut = hel.find("[END]");
    std::string tävling = hel;
    tävling.insert(slut, "skrap \x01\x02 ingen nyckel\n[OKAND]skrap\r\n\r\n");
    dir.write("ombrasko_tvl/kvall.obt", tävling);
    larm("[FILENAME]kvall.obt\r\n[COUNTER]1\r\n");
    pass();
    ASSERT_EQ(visa.Utbyte.Senaste_räknare, 1);
    std::string väntad = hel;
    väntad.insert(slut, "skrap \x01\x02 ingen nyckel\r\n[OKAND]skrap\r\n\r\n");
    EXPECT_EQ(dir.read("ombrasko/show/Tvl_Show.obt"), väntad);
    EXPECT_EQ(data.tävlingsfil.Antal_par, 6);

    // Rewritten whole at the next reload: a file whose last line has no end.
    ASSERT_EQ(hel.substr(hel.size() - 2), "\r\n");
    dir.write("ombrasko_tvl/kvall.obt", hel.substr(0, hel.size() - 2));
    larm("[FILENAME]kvall.obt\r\n[COUNTER]2\r\n");
    pass();
    ASSERT_EQ(visa.Utbyte.Senaste_räknare, 2);
    EXPECT_EQ(dir.read("ombrasko/show/Tvl_Show.obt"), hel);
}

// A competition file whose counter was raised before the rest of it was written.
TEST_F(Utifrån, AHalfWrittenCompetitionIsTakenWhenItIsWhole) {
    const std::string hel = läs_fixtur("kvall.obt");
    const std::string halv = hel.substr(0, hel.find("[PLAYER]4"));
    dir.write("ombrasko_tvl/kvall.obt", halv);
    larm("[FILENAME]kvall.obt\r\n[COUNTER]1\r\n");
    pass();
    EXPECT_EQ(visa.Utbyte.Senaste_räknare, 0);  // not whole: looked at again next pass
    dir.write("ombrasko_tvl/kvall.obt", hel);
    pass();
    EXPECT_EQ(visa.Utbyte.Senaste_räknare, 1);
    EXPECT_EQ(data.tävlingsfil.Antal_par, 6);
    EXPECT_EQ(dir.read("ombrasko/show/Tvl_Show.obt"), hel);
    EXPECT_EQ(data.Felräknare, 0) << rapport();
}

// A writer that pauses longer than a pass between the halves of the file, the
// counter raised before the first half: the half is taken once it stands still,
// and the rest is taken when the writer goes on, without a new counter.
TEST_F(Utifrån, ACompetitionTakenHalfWrittenIsReadAgainWhenItsWriterGoesOn) {
    const std::string hel = läs_fixtur("kvall.obt");
    const std::string halv = hel.substr(0, hel.find("[PLAYER]4"));
    dir.write("ombrasko_tvl/kvall.obt", halv);
    larm("[FILENAME]kvall.obt\r\n[COUNTER]1\r\n");
    for (int i = 0; i < 4; ++i) pass();  // the writer's pause
    ASSERT_EQ(visa.Utbyte.Senaste_räknare, 1);
    EXPECT_EQ(visa.Utbyte.Antal_uppdateringar, 1);
    EXPECT_EQ(data.tävlingsfil.Antal_par, 3);
    EXPECT_EQ(dir.read("ombrasko/show/Tvl_Show.obt"), halv);

    // The second half, still without the end line, is taken once it stands still.
    const std::string utan_slut = hel.substr(0, hel.find("[END]"));
    dir.write("ombrasko_tvl/kvall.obt", utan_slut.substr(0, utan_slut.size() - 40));
    pass();
    dir.write("ombrasko_tvl/kvall.obt", utan_slut);
    pass();
    EXPECT_EQ(visa.Utbyte.Antal_uppdateringar, 1);
    pass();
    EXPECT_EQ(visa.Utbyte.Antal_uppdateringar, 2);
    EXPECT_EQ(dir.read("ombrasko/show/Tvl_Show.obt"), utan_slut);

    // The end line: taken at the next pass, and then no more reloads.
    dir.write("ombrasko_tvl/kvall.obt", hel);
    pass();
    EXPECT_EQ(visa.Utbyte.Antal_uppdateringar, 3);
    EXPECT_EQ(data.tävlingsfil.Antal_par, 6);
    EXPECT_EQ(dir.read("ombrasko/show/Tvl_Show.obt"), hel);
    for (int i = 0; i < 3; ++i) pass();
    EXPECT_EQ(visa.Utbyte.Antal_uppdateringar, 3);
    EXPECT_EQ(visa.Utbyte.Senaste_räknare, 1);
    EXPECT_EQ(data.Felräknare, 0) << rapport();
}

TEST_F(Utifrån, ACompetitionWithoutItsEndLineIsTakenOnceItStandsStill) {
    std::string utan = läs_fixtur("kvall.obt");
    utan.erase(utan.find("[END]"));
    dir.write("ombrasko_tvl/kvall.obt", utan.substr(0, utan.size() / 2));
    larm("[FILENAME]kvall.obt\r\n[COUNTER]1\r\n");
    pass();
    EXPECT_EQ(visa.Utbyte.Senaste_räknare, 0);
    dir.write("ombrasko_tvl/kvall.obt", utan);  // still growing
    pass();
    EXPECT_EQ(visa.Utbyte.Senaste_räknare, 0);
    pass();  // the same size and time as at the last look
    EXPECT_EQ(visa.Utbyte.Senaste_räknare, 1);
    EXPECT_EQ(data.tävlingsfil.Antal_par, 6);
}

// Neither the log nor the error report can be written (a file where the logg
// folder should be): one box for each, shown without holding the program and
// naming its file, and the operator's row says so while it lasts.
TEST_F(Utifrån, ALogFolderThatCannotBeWrittenIsSaidOnTheOperatorsRow) {
    fs::remove_all(dir.path() / "ombrasko" / "show" / "logg");
    dir.write("ombrasko/show/logg", "en fil");
    for (int i = 0; i < 180; ++i) pass();
    EXPECT_TRUE(host.boxar.empty());
    ASSERT_EQ(host.boxar_utan_väntan.size(), 2u);
    EXPECT_NE(host.boxar_utan_väntan[0].text.find("(C:\\ombrasko\\show\\logg\\Ombrasko-logg_2026-12-14.txt)"),
              std::string::npos)
        << host.boxar_utan_väntan[0].text;
    EXPECT_NE(host.boxar_utan_väntan[1].text.find("(C:\\ombrasko\\show\\logg\\Ombrasko-Show_felrapport.txt)"),
              std::string::npos)
        << host.boxar_utan_väntan[1].text;
    EXPECT_NE(text(visa.Label_trafik).find(" - Loggen skrivs inte - Felrapporten skrivs inte"), std::string::npos)
        << text(visa.Label_trafik);
    fs::remove(dir.path() / "ombrasko" / "show" / "logg");
    fs::create_directory(dir.path() / "ombrasko" / "show" / "logg");
    for (int i = 0; i < 61; ++i) pass();
    EXPECT_EQ(text(visa.Label_trafik).find("skrivs inte"), std::string::npos) << text(visa.Label_trafik);
    EXPECT_NE(logg().find(w("Loggen skrivs igen")), std::string::npos);
    EXPECT_EQ(host.boxar_utan_väntan.size(), 2u);
    EXPECT_TRUE(host.boxar.empty());
}

}  // namespace

// What the scoring program's files hold, read again at every reload: another
// account that raises the alert file's counter every pass, or writes it anew
// with another fault each time, never drives the reports past the bounds of
// the file the fault is in. Each report names its file.
namespace {

struct Omladdningsfall {
    const char* namn;
    // Prepares the club folder before the passes; `varv` is the pass.
    std::function<void(TempDir&)> före;
    std::function<std::string(int varv)> larm;
    std::function<void(TempDir&, int varv)> mellan;  // before each pass, after the alert file
    const char* fil;   // the file the reports name
    int gånger;        // how many times the first pass's reports are made over all passes
};

void PrintTo(const Omladdningsfall& f, std::ostream* os) { *os << f.namn; }

std::string med_extrem(const std::string& tävling, const std::string& värde) {
    std::string t = tävling;
    t.insert(t.find("[TOURNAMENTFORM]"), "[EXTREME]" + värde + "\r\n");
    return t;
}

class Omladdningar : public Minnesmapp, public Livefönster, public ::testing::TestWithParam<Omladdningsfall> {
protected:
    Omladdningar() {
        dir.write("ombrasko/guidekort/Tre bord.txt", läs_fixtur("Tre bord.txt"));
        data.Medlemsregister.skapa(10);
    }
    std::string rapport() const { return dir.read("ombrasko/show/logg/Ombrasko-Show_felrapport.txt"); }
};

std::string räknare(int varv) { return "[FILENAME]kvall.obt\r\n[COUNTER]" + std::to_string(varv + 1) + "\r\n"; }

// The competition with the pair number of its first result row put out of the
// tables' range.
std::string med_par(const std::string& tävling, const std::string& par) {
    std::string t = tävling;
    const std::size_t p = t.find("[PAIRNS]");
    t.replace(p, t.find('\r', p) - p, "[PAIRNS]" + par);
    return t;
}

}  // namespace

TEST_P(Omladdningar, AreSaidWithinTheBoundsOfTheirFile) {
    const Omladdningsfall& f = GetParam();
    dir.write("ombrasko_tvl/kvall.obt", läs_fixtur("kvall.obt"));
    if (f.före) f.före(dir);
    constexpr int Varv = 600;  // ten minutes of passes, a reload at each
    double första = 0;
    for (int varv = 0; varv < Varv; ++varv) {
        dir.write("ombrasko/txt/ombrasko-alert.txt", f.larm(varv));
        if (f.mellan) f.mellan(dir, varv);
        ASSERT_NO_THROW(pass()) << varv;
        if (varv == 0) första = data.Felräknare;
    }
    EXPECT_GT(första, 0);
    EXPECT_EQ(data.Felräknare, f.gånger * första) << rapport();
    // Every report names the file.
    const std::string r = rapport();
    for (std::size_t p = 0; p < r.size();) {
        const std::size_t slut = r.find('\n', p);
        const std::string rad = r.substr(p, slut - p);
        EXPECT_TRUE(platform::icontains(rad, f.fil)) << rad;
        p = slut == std::string::npos ? r.size() : slut + 1;
    }
    EXPECT_TRUE(host.boxar.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Fall, Omladdningar,
    ::testing::Values(
        // Another account's folder at the deal file's name: a file that cannot
        // be read, said once while it lasts.
        Omladdningsfall{"ADealFileThatCannotBeRead",
                        [](TempDir& d) { std::filesystem::create_directories(d.path() / "ombrasko_tvl" / "kvall.bri"); },
                        räknare, nullptr, "C:\\ombrasko_tvl\\kvall.bri", 1},
        // A counter that is no whole number, another one at every pass: each a
        // new version of the alert file, said within its bound of the day.
        Omladdningsfall{"ACounterThatIsNoWholeNumberWrittenAnewEachPass", nullptr,
                        [](int varv) {
                            return "[FILENAME]kvall.obt\r\n[COUNTER]" + std::to_string(varv) + ".5\r\n";
                        },
                        nullptr, "ombrasko-alert.txt", Data::Största_antal_per_fil},
        // A broken competition read again at every reload: its faults are said
        // at the first read (three of a kind, and the number of the others at
        // its end), not again.
        Omladdningsfall{"ABrokenCompetitionReadAgainAndAgain",
                        [](TempDir& d) {
                            d.write("ombrasko_tvl/kvall.obt",
                                    med_extrem(läs_fixtur("kvall.obt"), "x\r\n[EXTREME]y\r\n[EXTREME]z\r\n[EXTREME]w"));
                        },
                        räknare, nullptr, "C:\\ombrasko_tvl\\kvall.obt", 1},
        // ... and written anew with another fault before every reload: ten
        // versions a day are said.
        Omladdningsfall{"ABrokenCompetitionWrittenAnewBeforeEachReload", nullptr, räknare,
                        [](TempDir& d, int varv) {
                            d.write("ombrasko_tvl/kvall.obt", med_extrem(läs_fixtur("kvall.obt"), "x" + std::to_string(varv)));
                        },
                        "C:\\ombrasko_tvl\\kvall.obt", Data::Största_antal_per_fil},
        // A pair number the standings cannot place: the calculation's faults
        // are said once for the version of the competition, not at each of
        // the reloads that rebuild the main page ...
        Omladdningsfall{"APairNumberOutOfRangeReadAgainAndAgain",
                        [](TempDir& d) { d.write("ombrasko_tvl/kvall.obt", med_par(läs_fixtur("kvall.obt"), "201")); },
                        räknare, nullptr, "C:\\ombrasko_tvl\\kvall.obt", 1},
        // ... and with every other reload a new version of it, each version
        // within the bounds of the competition.
        // (The program takes a competition file that stood still since the
        // pass before: a version written at one pass is read at the next.)
        Omladdningsfall{"APairNumberOutOfRangeInANewVersionEveryOtherReload",
                        [](TempDir& d) { d.write("ombrasko_tvl/kvall.obt", med_par(läs_fixtur("kvall.obt"), "201")); },
                        räknare,
                        [](TempDir& d, int varv) {
                            if (varv % 2 == 1)
                                d.write("ombrasko_tvl/kvall.obt",
                                        med_par(läs_fixtur("kvall.obt"), "201") + "[COMMENT]" + std::to_string(varv) +
                                            "\r\n");
                        },
                        "C:\\ombrasko_tvl\\kvall.obt", Data::Största_antal_per_fil},
        // Names from outside: the alert file names another competition at
        // every reload, each one a folder that cannot be read. They are said
        // within the bounds of the competition, whatever their names.
        Omladdningsfall{"ANewCompetitionThatCannotBeReadAtEveryReload",
                        [](TempDir& d) {
                            for (int varv = 0; varv < 600; ++varv)
                                fs::create_directories(d.path() / "ombrasko_tvl" / ("k" + std::to_string(varv) + ".obt"));
                        },
                        [](int varv) {
                            return "[FILENAME]k" + std::to_string(varv) + ".obt\r\n[COUNTER]" + std::to_string(varv + 1) +
                                   "\r\n";
                        },
                        nullptr, "C:\\ombrasko_tvl\\k", Data::Största_antal_per_fil},
        // ... and the competition names another guide card at every reload,
        // each one a folder that cannot be read: within the bounds of the
        // guide card.
        Omladdningsfall{"ANewGuideCardThatCannotBeReadAtEveryReload",
                        [](TempDir& d) {
                            for (int varv = 0; varv < 600; ++varv)
                                fs::create_directories(d.path() / "ombrasko" / "guidekort" / ("g" + std::to_string(varv) + ".txt"));
                        },
                        räknare,
                        [](TempDir& d, int varv) {
                            std::string t = läs_fixtur("kvall.obt");
                            const std::size_t p = t.find("[ROUNDDATAFILE]");
                            t.replace(p, t.find('\r', p) - p, "[ROUNDDATAFILE]g" + std::to_string(varv));
                            d.write("ombrasko_tvl/kvall.obt", t);
                        },
                        "C:\\ombrasko\\guidekort\\g", Data::Största_antal_per_fil}),
    [](const auto& i) { return std::string(i.param.namn); });

// Another account fills a picture folder with 2000 files that are no pictures
// before the evening. The program says the first hundred, and after them the
// failures of its own work are still said: the registrations' journal that
// cannot be written while a Slave's registration waits, the copy for the
// Slaves that can no longer be written, the daily log and the error report.
TEST_F(Utifrån, ABrokenPictureFolderSilencesNoFailureOfTheProgramsOwnWork) {
    for (int i = 0; i < 2000; ++i) dir.write("ombrasko/bilder-lista/" + std::to_string(i) + ".jpg", "");
    visa.Bilder.bild.Bildmapp = "C:\\ombrasko\\bilder-lista\\";
    // The changes get through them, and say them a few at a time until the
    // folder's bound for the day.
    for (int anrop = 0; (visa.Bilder.bild.trasiga.filer.size() < 2000 || data.Felräknare < Data::Största_antal_per_mapp) &&
                        anrop < 5000;
         ++anrop) {
        visa.Get_Reklambild(bilder::Lista_utan_par);
        visa.vänta_på_bilder();
    }
    ASSERT_EQ(visa.Bilder.bild.trasiga.filer.size(), 2000u);
    EXPECT_EQ(data.Felräknare, Data::Största_antal_per_mapp);

    struct Fel {
        const char* fil;  // what the injection fails
        platform::Filoperation op;
    };
    std::vector<Fel> fel;
    platform::sätt_felinjektion([&](platform::Filoperation o, std::string_view p) -> platform::Injicerat {
        for (const Fel& f : fel)
            if (o == f.op && p.find(f.fil) != std::string_view::npos) return platform::Fel_behörighet;
        return 0;
    });
    // The journal, with a registration waiting.
    fel.push_back({"txt\\Bridgeenter.txt", platform::Filoperation::Lägg_till});
    dir.write("ombrasko/show/Bridgeenter.txt", "2026-12-14 19:00\t1\tAnna Berg\r\n");
    pass();
    EXPECT_NE(rapport().find("(C:\\ombrasko\\txt\\Bridgeenter.txt"), std::string::npos) << rapport();
    EXPECT_TRUE(dir.exists("ombrasko/show/Bridgeenter.txt") || dir.exists("ombrasko/show/Bridgeenter.txt.vidare"));
    // The copy for the Slaves, at a reload.
    fel.push_back({"Tvl_Show.obt", platform::Filoperation::Skriv});
    dir.write("ombrasko_tvl/kvall.obt", läs_fixtur("kvall.obt"));
    larm("[FILENAME]kvall.obt\r\n[COUNTER]1\r\n");
    pass();
    EXPECT_NE(rapport().find("(C:\\ombrasko\\show\\Tvl_Show.obt)"), std::string::npos) << rapport();
    // The daily log: its box, and the error report says it.
    fel.push_back({"Ombrasko-logg_", platform::Filoperation::Lägg_till});
    pass();
    ASSERT_EQ(host.boxar_utan_väntan.size(), 1u);
    EXPECT_NE(host.boxar_utan_väntan[0].text.find("Ombrasko-logg_2026-12-14.txt"), std::string::npos);
    EXPECT_NE(rapport().find("Ombrasko-logg_2026-12-14.txt) - loggen skrivs inte"), std::string::npos) << rapport();
    // The error report: its box.
    fel.push_back({"Ombrasko-Show_felrapport.txt", platform::Filoperation::Lägg_till});
    fel.push_back({"ombrasko-alert.txt", platform::Filoperation::Läs});
    for (int i = 0; i < 3; ++i) pass();
    platform::sätt_felinjektion({});
    ASSERT_EQ(host.boxar_utan_väntan.size(), 2u);
    EXPECT_NE(host.boxar_utan_väntan[1].text.find("Ombrasko-Show_felrapport.txt"), std::string::npos);
}
