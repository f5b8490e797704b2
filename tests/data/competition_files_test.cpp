// The files of a reload: the competition file, the café file and the deal file
// found in any case, a folder where the competition file should be (no missing
// file, but one that cannot be read), files the scoring program writes between
// two reloads, and the reads the failure injection sees.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "data/Data.h"
#include "platform/files.h"
#include "platform/text.h"
#include "support/temp_dir.h"
#include "support/test_host.h"

namespace fs = std::filesystem;

namespace {

// One deal: North, East and South hold cards 1-39, West the rest.
std::string en_giv() {
    std::string s;
    for (int k = 1; k <= 39; ++k) s += (k < 10 ? "0" : "") + std::to_string(k);
    s.resize(128, ' ');
    return s;
}

using Frågor = std::vector<std::pair<platform::Filoperation, std::string>>;

struct ReloadFiles : ::testing::Test {
    TempDir dir;
    TestHost host;
    Data d;
    fs::path tidigare_mapp;
    Frågor frågor;

    ReloadFiles() {
        d.Grund_Mapp = "C:\\ombrasko";
        d.Show_Mapp = "C:\\ombrasko\\show";
        d.tävlingsfil.Tvl_Mapp = "C:\\tvl";
        fs::create_directories(dir.path() / "tvl");
        d.Medlemsregister.skapa(50);
        tidigare_mapp = fs::current_path();
        fs::current_path(dir.path());
    }
    ~ReloadFiles() override {
        platform::sätt_felinjektion({});
        fs::current_path(tidigare_mapp);
    }

    // Records every file operation; the competition file's read fails with `fel`.
    void spela_in(int fel = 0) {
        platform::sätt_felinjektion([this, fel](platform::Filoperation op, std::string_view sökväg) {
            frågor.emplace_back(op, std::string(sökväg));
            return op == platform::Filoperation::Läs && sökväg.find(".obt") != std::string_view::npos ? fel : 0;
        });
    }
    void läs() {
        d.Töm_före_läsning();
        d.Tävlingsnamn = "kvall";
        d.Hämta_tävling();
    }
    int rapporter() const { return static_cast<int>(d.Felräknare); }
};

TEST_F(ReloadFiles, NamesInAnotherCaseAreFoundAtEveryLevel) {
    d.tävlingsfil.Tvl_Mapp = "C:\\TVL";
    d.Grund_Mapp = "C:\\OMBRASKO";
    dir.write("tvl/KVALL.obt", "[HEADER]Kv\xE4llens\r\n");
    dir.write("Ombrasko/Cafe/Kvall.TXT", "2\t3\r\n");
    dir.write("tvl/Kvall.BRI", en_giv());
    läs();
    EXPECT_TRUE(host.boxar.empty());
    EXPECT_EQ(d.tävlingsfil.Rubrik, "Kv\xE4llens");
    EXPECT_EQ(d.Antal_smorgas, 2);
    EXPECT_EQ(d.Antal_kaffe, 3);
    EXPECT_TRUE(d.Giv_inlästa);
    EXPECT_EQ(d.Antal_giv, 1);
    EXPECT_EQ(rapporter(), 0);
}

TEST_F(ReloadFiles, AFolderWhereTheCompetitionFileShouldBeIsReportedAsAFileThatCannotBeRead) {
    dir.write("tvl/kvall.obt", "[HEADER]x\r\n");
    läs();
    ASSERT_EQ(d.tävlingsfil.Rubrik, "x");
    fs::remove(dir.path() / "tvl" / "kvall.obt");
    fs::create_directories(dir.path() / "tvl" / "KVALL.OBT");
    spela_in();
    läs();
    // No box of a missing file: something stands at the name, which is no file.
    EXPECT_TRUE(host.boxar.empty());
    EXPECT_EQ(rapporter(), 1);
    EXPECT_EQ(d.tävlingsfil.Rubrik, "");
    EXPECT_EQ(d.tävlingsfil.Antal_par, 0);
}

TEST_F(ReloadFiles, FilesWrittenBetweenReloadsAreSeenOnTheNextOne) {
    läs();
    ASSERT_EQ(host.boxar.size(), 1u);  // no competition file yet

    dir.write("tvl/kvall.obt", "[HEADER]x\r\n");
    läs();
    EXPECT_EQ(host.boxar.size(), 1u);
    EXPECT_EQ(d.tävlingsfil.Rubrik, "x");
    EXPECT_EQ(d.Antal_kaffe, 0);
    EXPECT_FALSE(d.Giv_inlästa);

    dir.write("ombrasko/cafe/KVALL.txt", "1\t4\r\n");
    dir.write("tvl/kvall.bri", en_giv());
    läs();
    EXPECT_EQ(d.Antal_kaffe, 4);
    EXPECT_TRUE(d.Giv_inlästa);

    fs::remove_all(dir.path() / "ombrasko");
    fs::remove(dir.path() / "tvl" / "kvall.bri");
    läs();
    EXPECT_EQ(d.Antal_kaffe, 0);
    EXPECT_FALSE(d.Giv_inlästa);
    EXPECT_EQ(rapporter(), 0);
}

// A club's folder as it stands on the evening: the program's folder is there,
// its café folder perhaps not. Whatever the scoring program makes or removes,
// in whatever case, the very next reload reads it or does without it.
TEST_F(ReloadFiles, TheCafeAndDealFilesFollowEveryChangeOnTheNextReload) {
    using Op = platform::Filoperation;
    dir.write("tvl/kvall.obt", "[HEADER]x\r\n");
    fs::create_directories(dir.path() / "ombrasko" / "show");
    const std::string obt = "C:\\tvl\\kvall.obt", café = "C:\\ombrasko\\cafe\\kvall.txt",
                      bri = "c:\\tvl\\kvall.bri";
    struct Steg {
        const char* vad;
        std::vector<std::pair<std::string, std::string>> skriv;  // made before the reload
        std::vector<std::string> ta_bort;                        // removed before it
        int kaffe;
        bool giv;
    };
    const std::vector<Steg> kväll = {
        {"no cafe folder, no deals", {}, {}, 0, false},
        {"both made in other cases", {{"ombrasko/CAFE/Kvall.Txt", "1\t2\r\n"}, {"tvl/KVALL.BRI", en_giv()}}, {}, 2,
         true},
        {"both files removed, the folder kept", {}, {"ombrasko/CAFE/Kvall.Txt", "tvl/KVALL.BRI"}, 0, false},
        {"the file as named, in the folder in capitals", {{"ombrasko/CAFE/kvall.txt", "3\t4\r\n"}}, {}, 4, false},
        {"the program's folder removed", {}, {"ombrasko"}, 0, false},
        {"all made again in another case",
         {{"Ombrasko/Cafe/KVALL.TXT", "5\t6\r\n"}, {"tvl/kvall.bri", en_giv()}},
         {},
         6,
         true},
    };
    for (const Steg& steg : kväll) {
        for (const auto& [namn, innehåll] : steg.skriv) dir.write(namn, innehåll);
        for (const std::string& namn : steg.ta_bort) fs::remove_all(dir.path() / namn);
        frågor.clear();
        spela_in();
        läs();
        Frågor väntade{{Op::Läs, obt}};
        if (steg.kaffe) väntade.emplace_back(Op::Läs, café);
        if (steg.giv) väntade.emplace_back(Op::Läs, bri);
        EXPECT_EQ(frågor, väntade) << steg.vad;
        EXPECT_EQ(d.Antal_kaffe, steg.kaffe) << steg.vad;
        EXPECT_EQ(d.Giv_inlästa, steg.giv) << steg.vad;
    }
    EXPECT_EQ(rapporter(), 0);
    EXPECT_TRUE(host.boxar.empty());
}

// Each file that is there is read once, in the reload's order, with its log
// line before it; a missing one is never asked about.
TEST_F(ReloadFiles, TheInjectionSeesEachReadOnceInOrder) {
    using Op = platform::Filoperation;
    dir.write("tvl/kvall.obt", "[HEADER]x\r\n");
    dir.write("ombrasko/cafe/kvall.txt", "2\t3\r\n");
    dir.write("tvl/kvall.bri", en_giv());
    fs::create_directories(dir.path() / "ombrasko" / "show" / "logg");
    d.Loggflagga = "1";
    const std::string obt = "C:\\tvl\\kvall.obt", café = "C:\\ombrasko\\cafe\\kvall.txt",
                      bri = "c:\\tvl\\kvall.bri";

    spela_in();
    läs();
    ASSERT_EQ(frågor.size(), 6u);
    EXPECT_EQ(frågor[0].first, Op::Lägg_till);
    EXPECT_EQ(frågor[1], std::make_pair(Op::Läs, obt));
    EXPECT_EQ(frågor[2].first, Op::Lägg_till);
    EXPECT_EQ(frågor[3], std::make_pair(Op::Läs, café));
    EXPECT_EQ(frågor[4].first, Op::Lägg_till);
    EXPECT_EQ(frågor[5], std::make_pair(Op::Läs, bri));
    const std::string logg = dir.read("ombrasko/show/logg/" + std::string("Ombrasko-logg_") +
                                      host.nu().kort_datum() + ".txt");
    EXPECT_NE(logg.find("Open Input file " + obt), std::string::npos);
    EXPECT_NE(logg.find("Open Input file " + café), std::string::npos);
    EXPECT_NE(logg.find("Open Binary Access Read file " + bri), std::string::npos);
    EXPECT_EQ(rapporter(), 0);

    // The competition file's read failing: reported once, the other files read.
    frågor.clear();
    d.Loggflagga = "0";
    spela_in(platform::Fel_enhet);
    läs();
    EXPECT_EQ(frågor, (Frågor{{Op::Läs, obt}, {Op::Läs, café}, {Op::Läs, bri}}));
    EXPECT_EQ(rapporter(), 1);
    EXPECT_EQ(d.tävlingsfil.Rubrik, "");
    EXPECT_EQ(d.Antal_kaffe, 3);
    EXPECT_TRUE(d.Giv_inlästa);
    EXPECT_TRUE(host.boxar.empty());

    // Without the café and deal files only the competition file is read.
    frågor.clear();
    spela_in();
    fs::remove_all(dir.path() / "ombrasko" / "cafe");
    fs::remove(dir.path() / "tvl" / "kvall.bri");
    läs();
    EXPECT_EQ(frågor, (Frågor{{Op::Läs, obt}}));
}

}  // namespace

// Values that last from one reload to the next (a refused guide-card name, a
// café file with counts that are no numbers) are said once, not at every
// reload, until they change or read well again.
namespace {

struct Varaktigt {
    const char* namn;
    const char* tävling;
    const char* café;          // the café file's bytes (nullptr: none)
    int rapporter_per_värde;   // reports when the value first shows
    const char* god_tävling;   // a competition file that reads well
};

void PrintTo(const Varaktigt& v, std::ostream* os) { *os << v.namn; }

class VaraktigaFel : public ReloadFiles, public ::testing::WithParamInterface<Varaktigt> {};

TEST_P(VaraktigaFel, AreSaidOncePerValue) {
    const Varaktigt& v = GetParam();
    dir.write("tvl/kvall.obt", v.tävling);
    if (v.café) dir.write("ombrasko/cafe/kvall.txt", v.café);
    for (int i = 0; i < 10; ++i) läs();
    EXPECT_EQ(rapporter(), v.rapporter_per_värde);
    EXPECT_TRUE(host.boxar.empty());
    EXPECT_EQ(host.väntat.size(), static_cast<std::size_t>(v.rapporter_per_värde));  // one pause per report
    // Read well once, and the same fault is said again when it comes back.
    dir.write("tvl/kvall.obt", v.god_tävling);
    if (v.café) dir.write("ombrasko/cafe/kvall.txt", "1\t2\r\n");
    läs();
    dir.write("tvl/kvall.obt", v.tävling);
    if (v.café) dir.write("ombrasko/cafe/kvall.txt", v.café);
    läs();
    läs();
    EXPECT_EQ(rapporter(), 2 * v.rapporter_per_värde);
}

INSTANTIATE_TEST_SUITE_P(
    Fall, VaraktigaFel,
    ::testing::Values(Varaktigt{"RefusedCardName", "[ROUNDDATAFILE]..\\..\\kort\r\n[RESULTLIST]\r\n", nullptr, 1,
                                "[ROUNDDATAFILE]kort\r\n[RESULTLIST]\r\n"},
                      Varaktigt{"CafeCountsThatAreNoNumbers", "[HEADER]x\r\n", "1e9\t99999\t70000\r\n", 3,
                                "[HEADER]x\r\n"}),
    [](const auto& i) { return std::string(i.param.namn); });

}  // namespace
