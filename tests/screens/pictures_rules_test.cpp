// The picture rules without a window: the folder listing, the draw, the fitting
// and placing of a picture, and the schedule of the three channels over
// simulated seconds.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/file_calls.h"
#include "platform/files.h"
#include "screens/pictures_rules.h"
#include "support/temp_dir.h"

using namespace bilder;

namespace {

// ---- Listing ------------------------------------------------------------------------

TEST(Bildfiler, JpegThenGifThenBitmapWithoutRegardToCaseAndOnlyOrdinaryVisibleFiles) {
    TempDir dir;
    for (const char* namn : {"b.GIF", "a.bmp", "z.jpg", "c.Jpg", "text.txt", ".dold.jpg", "jpg", "x.jpeg"})
        dir.write(std::string("ombrasko/bilder-info/") + namn, "x");
    dir.write("ombrasko/bilder-info/mapp.jpg/inne.jpg", "x");
    EXPECT_EQ(bildfiler("C:\\ombrasko\\bilder-info\\"),
              (std::vector<std::string>{"c.Jpg", "z.jpg", "b.GIF", "a.bmp"}));
}

TEST(Bildfiler, AMissingFolderOffersNothingAndALargeFolderOffersEveryFile) {
    TempDir dir;
    EXPECT_TRUE(bildfiler("C:\\ombrasko\\bilder-rond\\").empty());
    for (int i = 0; i < 40; ++i) dir.write("ombrasko/bilder-rond/bild" + std::to_string(100 + i) + ".jpg", "x");
    const std::vector<std::string> filer = bildfiler("C:\\ombrasko\\bilder-rond\\");
    ASSERT_EQ(filer.size(), 40u);
    // Every one of them can be drawn.
    Bildläge b;
    std::set<std::string> dragna;
    for (int i = 0; i < 2000; ++i) dragna.insert(*välj_bild(b, Rondbild, filer));
    EXPECT_EQ(dragna.size(), 40u);
}

// A folder of more files than a listing reads: the listing holds the bound's
// names and says that the folder holds more, and looks at no file of it, only
// the folder (the names are looked at when they are drawn).
TEST(Bildfiler, AFolderOfMoreThanTheBoundIsListedAsFarAsTheBoundLookingAtNoFile) {
    TempDir dir(minnesmapp());
    const std::filesystem::path mapp = dir.path() / "ombrasko" / "bilder-lista";
    std::filesystem::create_directories(mapp);
    skapa_tomma_filer(mapp, "bild", 0, 70000, ".jpg");
    const std::uint64_t före = platform::antal_vandringar();
    const Bildfiler filer = lista_bildfiler("C:\\ombrasko\\bilder-lista\\");
    EXPECT_EQ(platform::antal_vandringar() - före, 1u) << "the folder only";
    EXPECT_EQ(filer.namn.size(), platform::Största_antal_namn);
    EXPECT_TRUE(filer.fler);
    EXPECT_EQ(bildfiler("C:\\ombrasko\\bilder-lista\\"), filer.namn);

    // A folder within the bound holds no more.
    dir.write("ombrasko/bilder-info/a.jpg", "x");
    const Bildfiler info = lista_bildfiler("C:\\ombrasko\\bilder-info\\");
    EXPECT_EQ(info.namn, std::vector<std::string>{"a.jpg"});
    EXPECT_FALSE(info.fler);
}

// ---- A change of picture among broken files ---------------------------------------------

// A change of picture over a folder's files, step by step as the window takes
// them: the files in `läsbara` are read, those in `avkodas` fail in the
// decoder and the others at their header. Counts the reads asked for.
struct Bildbyten {
    Bildläge b;
    std::vector<std::string> filer;
    std::set<std::string> läsbara;
    std::set<std::string> avkodas;
    std::vector<std::string> lästa;  // every path drawn to be read, in order

    explicit Bildbyten(std::string mapp) { b.Bildmapp = std::move(mapp); }
    std::optional<std::string> byt(int16 typ = Rondbild) {
        Bildbyte p = börja_byte(b, typ, filer);
        while (const std::optional<std::string> sökväg = nästa_försök(b, p)) {
            lästa.push_back(*sökväg);
            if (läsbara.count(*sökväg)) return sökväg;
            försök_misslyckades(b, p, *sökväg, avkodas.count(*sökväg) > 0);
        }
        return std::nullopt;
    }
};

// Two thousand files that are no pictures and one that reads: each change
// tries at most the bounded number and looks at no other file but a few
// broken ones again; each broken file is tried once, so the good one is shown
// within a few changes, and then every time.
TEST(Bildbyte, AFolderOfBrokenPicturesIsGotThroughWithinAFewChangesEachFileOnce) {
    TempDir dir;  // none of the files stands on the disk: their times are all "none"
    Bildbyten f("C:\\ombrasko\\bilder-rond\\");
    for (int i = 0; i < 2000; ++i) f.filer.push_back("trasig" + std::to_string(i) + ".jpg");
    f.filer.push_back("bra.jpg");
    f.läsbara = {"C:\\ombrasko\\bilder-rond\\bra.jpg"};

    int byten = 0;
    std::optional<std::string> visad;
    while (!visad && byten < 2000) {
        const std::size_t före = f.lästa.size();
        const std::uint64_t vandringar = platform::antal_vandringar();
        visad = f.byt();
        ++byten;
        ASSERT_LE(f.lästa.size() - före, static_cast<std::size_t>(Största_antal_försök)) << "change " << byten;
        // The files looked at again, and the time of each file that failed.
        ASSERT_LE(platform::antal_vandringar() - vandringar,
                  static_cast<std::uint64_t>(Omprövningar_per_byte + Största_antal_försök))
            << "change " << byten;
    }
    ASSERT_EQ(visad, "C:\\ombrasko\\bilder-rond\\bra.jpg");
    EXPECT_LE(byten, (2001 + Största_antal_försök - 1) / Största_antal_försök);
    // Each file tried once.
    EXPECT_EQ(std::set<std::string>(f.lästa.begin(), f.lästa.end()).size(), f.lästa.size());

    // The next changes show the good one or try broken ones not tried yet,
    // until every broken one has been tried once.
    for (byten = 0; f.b.trasiga.filer.size() < 2000 && byten < 4000; ++byten) {
        const std::size_t före = f.lästa.size();
        const std::optional<std::string> v = f.byt();
        ASSERT_LE(f.lästa.size() - före, static_cast<std::size_t>(Största_antal_försök)) << "change " << byten;
        if (v) {
            ASSERT_EQ(*v, "C:\\ombrasko\\bilder-rond\\bra.jpg") << "change " << byten;
        }
    }
    ASSERT_EQ(f.b.trasiga.filer.size(), 2000u);
    std::map<std::string, int> gånger;
    for (const std::string& l : f.lästa) ++gånger[l];
    gånger.erase("C:\\ombrasko\\bilder-rond\\bra.jpg");
    for (const auto& [fil, n] : gånger) ASSERT_EQ(n, 1) << fil;

    // From now on the good one at once, the broken ones never again.
    for (int i = 0; i < 20; ++i) {
        const std::size_t före = f.lästa.size();
        EXPECT_EQ(f.byt(), "C:\\ombrasko\\bilder-rond\\bra.jpg") << i;
        EXPECT_EQ(f.lästa.size() - före, 1u) << i;
    }
}

// A folder of broken pictures only: a change tries as many as it may, those
// whose header is broken at once and only a few that the decoder has to
// read; once each has been tried, a change tries none and changes nothing.
TEST(Bildbyte, BrokenPicturesAreTriedOnceAFewDecodedAChange) {
    struct Fall {
        const char* namn;
        bool avkodas;
        std::vector<std::size_t> per_byte;  // files tried by each change
    };
    for (const Fall& c : {Fall{"BrokenHeaders", false, {10, 0, 0}},
                          Fall{"BrokenInTheDecoder", true, {3, 3, 3, 1, 0}}}) {
        TempDir dir;
        Bildbyten f("C:\\ombrasko\\bilder-info\\");
        for (int i = 0; i < 10; ++i) {
            f.filer.push_back("b" + std::to_string(i) + ".gif");
            if (c.avkodas) f.avkodas.insert(f.b.Bildmapp + f.filer.back());
        }
        for (std::size_t i = 0; i < c.per_byte.size(); ++i) {
            const std::size_t före = f.lästa.size();
            EXPECT_FALSE(f.byt(Info_egen_sida)) << c.namn << " " << i;
            EXPECT_EQ(f.lästa.size() - före, c.per_byte[i]) << c.namn << " " << i;
        }
        EXPECT_EQ(f.lästa.size(), 10u) << c.namn;
        EXPECT_EQ(std::set<std::string>(f.lästa.begin(), f.lästa.end()).size(), 10u) << c.namn;
    }
}

// A broken picture is left out until it changes: a file written anew at its
// name (another modification time) is offered again within a few changes, and
// shown when it now reads; one taken away is forgotten; the others, unchanged,
// are not offered again.
TEST(Bildbyte, ABrokenPictureThatChangesIsOfferedAgain) {
    namespace fs = std::filesystem;
    const std::string b7 = "C:\\ombrasko\\bilder-lista\\b7.jpg";
    struct Fall {
        const char* namn;
        std::function<void(const fs::path&, Bildbyten&)> ändra;
        std::set<std::string> erbjudna;     // handed to läs afterwards
        bool känd;                          // known broken afterwards
    };
    auto ny_tid = [](const fs::path& p) { fs::last_write_time(p, fs::last_write_time(p) + std::chrono::seconds(5)); };
    const Fall fall[] = {
        {"Unchanged", [](const fs::path&, Bildbyten&) {}, {}, true},
        {"WrittenAgainStillBroken", [&](const fs::path& p, Bildbyten&) { ny_tid(p); }, {b7}, true},
        {"WrittenAgainAsAPicture",
         [&](const fs::path& p, Bildbyten& f) {
             ny_tid(p);
             f.läsbara.insert(b7);
         },
         {b7}, false},
        {"TakenAway",
         [](const fs::path& p, Bildbyten& f) {
             fs::remove(p);
             std::erase(f.filer, "b7.jpg");
         },
         {}, false},
    };
    for (const Fall& c : fall) {
        TempDir dir;
        Bildbyten f("C:\\ombrasko\\bilder-lista\\");
        for (int i = 0; i < 12; ++i) {
            const std::string namn = "b" + std::to_string(i) + ".jpg";
            dir.write("ombrasko/bilder-lista/" + namn, "ingen bild");
            f.filer.push_back(namn);
        }
        while (f.lästa.size() < 12) f.byt(Lista_bredvid);
        ASSERT_EQ(f.b.trasiga.filer.size(), 12u) << c.namn;
        c.ändra(dir.path() / "ombrasko" / "bilder-lista" / "b7.jpg", f);
        f.lästa.clear();
        // Every broken file is looked at again within this many changes.
        std::optional<std::string> visad;
        for (int i = 0; i < 12 / Omprövningar_per_byte; ++i)
            if (auto v = f.byt(Lista_bredvid)) visad = v;
        EXPECT_EQ(std::set<std::string>(f.lästa.begin(), f.lästa.end()), c.erbjudna) << c.namn;
        EXPECT_EQ(f.b.trasiga.känd(b7), c.känd) << c.namn;
        EXPECT_EQ(visad, c.erbjudna.empty() || c.känd ? std::nullopt : std::optional<std::string>(b7)) << c.namn;
        // The others stay known broken.
        for (int i = 0; i < 12; ++i) {
            const std::string fil = "C:\\ombrasko\\bilder-lista\\b" + std::to_string(i) + ".jpg";
            EXPECT_TRUE(i == 7 || f.b.trasiga.känd(fil)) << c.namn << ": " << fil;
        }
    }
}

// ---- The draw -----------------------------------------------------------------------

TEST(Dragning, OneFileAlwaysTwoMayRepeatThreeOrMoreNever) {
    Slump slump;
    int senaste = 0;
    for (int i = 0; i < 50; ++i) EXPECT_EQ(dra(1, senaste, slump), 0);

    senaste = 0;
    bool upprepad = false;
    for (int i = 0, förra = -1; i < 200; ++i) {
        const int v = dra(2, senaste, slump);
        ASSERT_TRUE(v == 0 || v == 1);
        upprepad = upprepad || v == förra;
        förra = v;
    }
    EXPECT_TRUE(upprepad);

    for (int antal : {3, 5, 21, 40}) {
        senaste = 0;
        std::vector<int> antal_per(static_cast<std::size_t>(antal));
        int förra = 0;
        for (int i = 0; i < 4000; ++i) {
            const int v = dra(antal, senaste, slump);
            ASSERT_GE(v, 0);
            ASSERT_LT(v, antal);
            // The first draw of a kind never gives 0, since the last one counts as 0.
            ASSERT_NE(v, förra) << antal << " files, draw " << i;
            förra = v;
            ++antal_per[static_cast<std::size_t>(v)];
        }
        for (int n : antal_per) EXPECT_GT(n, 4000 / antal / 2) << antal << " files";
    }
}

// The draws of a fresh start for small folders, as the program has always
// drawn them: a club sees the same order of pictures whatever the draw's
// index holds.
TEST(Dragning, SmallFoldersDrawTheirKnownSequence) {
    struct Fall {
        int antal;
        std::string följd;
    };
    const Fall fall[] = {
        {1, "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0"},
        {2, "1 0 1 1 1 0 1 0 0 0 0 0 0 1 0 1 1 1 0 1 0 0 0 1"},
        {3, "1 2 1 2 1 0 1 2 0 1 0 1 2 1 0 2 0 1 2 1 0 1 2 1"},
        {5, "2 1 2 3 1 3 2 0 1 2 3 4 1 3 1 0 1 4 2 3 2 1 4 3"},
        {21, "11 7 11 14 13 8 16 9 0 3 2 3 7 11 10 16 15 18 6 13 6 3 8 16"},
    };
    for (const Fall& f : fall) {
        Slump slump;
        int senaste = 0;
        std::string följd;
        for (int i = 0; i < 24; ++i) följd += (i ? " " : "") + std::to_string(dra(f.antal, senaste, slump));
        EXPECT_EQ(följd, f.följd) << f.antal << " files";
    }
}

// Folders of any size: every draw names a file of the list, a folder of more
// files than a 16-bit index counts too, and the draws reach its last files.
class Stor_dragning : public testing::TestWithParam<int> {};

TEST_P(Stor_dragning, EveryIndexIsInRangeAndTheWholeRangeIsDrawn) {
    const int antal = GetParam();
    Slump slump;
    int senaste = 0;
    int förra = 0, högsta = 0;
    for (int i = 0; i < 3000; ++i) {
        const int v = dra(antal, senaste, slump);
        ASSERT_GE(v, 0) << "draw " << i;
        ASSERT_LT(v, antal) << "draw " << i;
        ASSERT_EQ(senaste, v);
        if (antal > 2) {
            ASSERT_NE(v, förra) << "draw " << i;  // the first never 0
        }
        förra = v;
        högsta = std::max(högsta, v);
    }
    EXPECT_GE(högsta, antal - 1 - antal / 100) << "the last files are drawn too";

    // Through the list: the name drawn is the one at the index kept.
    if (antal > 100000) return;
    std::vector<std::string> filer;
    for (int i = 0; i < antal; ++i) filer.push_back("b" + std::to_string(i) + ".jpg");
    Bildläge b;
    for (int i = 0; i < 300; ++i) {
        const std::optional<std::string> namn = välj_bild(b, Rondbild, filer);
        ASSERT_TRUE(namn);
        ASSERT_GE(b.Bildval[Rondbild], 0);
        ASSERT_LT(b.Bildval[Rondbild], antal);
        EXPECT_EQ(*namn, filer[static_cast<std::size_t>(b.Bildval[Rondbild])]);
        EXPECT_EQ(b.Senaste_bild[Rondbild], b.Bildval[Rondbild]);
    }
}

INSTANTIATE_TEST_SUITE_P(Antal, Stor_dragning, testing::Values(1, 2, 3, 32767, 32768, 70000, 2000000),
                         [](const testing::TestParamInfo<int>& i) { return std::to_string(i.param) + "Files"; });

TEST(Dragning, EveryStartDrawsTheSameSequence) {
    auto följd = [] {
        Bildläge b;
        std::vector<std::string> filer{"a.jpg", "b.jpg", "c.jpg", "d.gif"};
        std::string s;
        for (int i = 0; i < 30; ++i) s += *välj_bild(b, static_cast<int16>(i % 5), filer);
        return s;
    };
    EXPECT_EQ(följd(), följd());
    Slump a, b;
    for (int i = 0; i < 1000; ++i) {
        const double r = a.nästa();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        ASSERT_EQ(r, b.nästa());
    }
}

// ---- Fitting and placing --------------------------------------------------------------

// An 800 x 600 window: frames 12000 x 8250 twips.
Bildytor ytor() {
    Bildytor y;
    y.Frame1_bredd = y.Frame2_bredd = y.Frame3_bredd = 12000;
    y.Frame1_höjd = y.Frame2_höjd = y.Frame3_höjd = 8250;
    y.Headertxt_topp = 780;
    y.Headertxt_höjd = 495;
    y.footer_topp = 7450;
    y.Text_Antal_topp = 7000;
    y.Mini2_topp = 2000;
    y.Mini2_höjd = 600;
    y.Mini3_topp = 2600;
    y.Mini3_höjd = 600;
    y.Mini3_har_text = true;
    return y;
}

struct Passningsfall {
    const char* namn;
    int16 typ;
    double bredd, höjd;
    std::function<void(Bildytor&)> ändra;
    // The expected place when the picture fits at once (left, top); otherwise the
    // check of its bounds below.
    bool passar_direkt;
    double left, top;
};

void PrintTo(const Passningsfall& f, std::ostream* os) { *os << f.namn; }

class Passning : public testing::TestWithParam<Passningsfall> {};

TEST_P(Passning, ShrinksUntilItFitsAndPlacesByKind) {
    const Passningsfall& f = GetParam();
    Bildytor y = ytor();
    if (f.ändra) f.ändra(y);
    const Bildplats p = passa_bild(f.typ, f.bredd, f.höjd, y);
    if (f.passar_direkt) {
        EXPECT_EQ(p.varv, 0);
        EXPECT_EQ(p.width, f.bredd);
        EXPECT_EQ(p.height, f.höjd);
        EXPECT_DOUBLE_EQ(p.left, f.left);
        EXPECT_DOUBLE_EQ(p.top, f.top);
        return;
    }
    EXPECT_GT(p.varv, 0);
    EXPECT_NEAR(p.width / p.height, f.bredd / f.höjd, 1e-9);  // never distorted
    const double H = y.Headertxt_topp + y.Headertxt_höjd;
    switch (f.typ) {
        case Info_egen_sida:
            EXPECT_LT(p.width, y.Frame3_bredd);
            EXPECT_LT(p.height, y.Frame3_höjd);
            // The accelerating shrink stops within a few per cent of the space.
            EXPECT_GT(std::max(p.width / y.Frame3_bredd, p.height / y.Frame3_höjd), 0.9);
            EXPECT_DOUBLE_EQ(p.left, (y.Frame3_bredd - p.width) / 2);
            break;
        case Lista_utan_par: {
            const double L = y.Förslag_topp > 0 ? std::min(y.footer_topp, y.Förslag_topp) : y.footer_topp;
            EXPECT_LT(p.height, L - H);
            EXPECT_GT(p.height, (L - H) * 0.9);
            EXPECT_DOUBLE_EQ(p.top, H + (L - H) / 2 - p.height / 2);
            break;
        }
        case Lista_bredvid: {
            const double U = y.Mini3_har_text ? y.Mini3_topp + y.Mini3_höjd : y.Mini2_topp + y.Mini2_höjd;
            EXPECT_LT(p.height, y.footer_topp - U);
            EXPECT_GT(p.height, (y.footer_topp - U) * 0.9);
            EXPECT_DOUBLE_EQ(p.left, y.Frame1_bredd - p.width);
            EXPECT_DOUBLE_EQ(p.top, U + (y.footer_topp - U) / 2 - p.height / 2);
            break;
        }
        case Rondbild:
            if (y.Text_Antal_topp - (H + 100) > 0) {
                EXPECT_LT(p.height, y.Text_Antal_topp - (H + 100));
            } else {
                // No room at all: the shrink gives up after 900 passes.
                EXPECT_EQ(p.varv, 900);
            }
            EXPECT_DOUBLE_EQ(p.left, y.Frame2_bredd - p.width - 150);
            EXPECT_DOUBLE_EQ(p.top, 100);
            break;
        default: FAIL();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Bildtyper, Passning,
    testing::Values(
        Passningsfall{"PageSmallPictureKeepsItsSizeCentred", Info_egen_sida, 6000, 3000, {}, true, 3000, 2625},
        Passningsfall{"ResultPagePictureCentredOnTheClockFrame", Info_på_resultatsidan, 3000, 1500,
                      [](Bildytor& y) { y.Frame2_bredd = 9000; }, true, 3000, 3375},
        Passningsfall{"PageLargePictureShrinks", Info_egen_sida, 24000, 12000, {}, false, 0, 0},
        Passningsfall{"PageHugePictureShrinks", Info_egen_sida, 120000, 90000, {}, false, 0, 0},
        Passningsfall{"NoPairsPictureCentredUnderTheTitle", Lista_utan_par, 3000, 3000, {}, true, 4500,
                      1275 + (7450 - 1275) / 2.0 - 1500},
        Passningsfall{"NoPairsTallPictureShrinks", Lista_utan_par, 3000, 9000, {}, false, 0, 0},
        Passningsfall{"NoPairsPictureCentredAboveTheProposals", Lista_utan_par, 3000, 3000,
                      [](Bildytor& y) { y.Förslag_topp = 5000; }, true, 4500, 1275 + (5000 - 1275) / 2.0 - 1500},
        Passningsfall{"NoPairsPictureShrinksAboveTheProposals", Lista_utan_par, 3000, 4000,
                      [](Bildytor& y) { y.Förslag_topp = 5000; }, false, 0, 0},
        Passningsfall{"NoPairsProposalsBelowTheFooterChangeNothing", Lista_utan_par, 3000, 3000,
                      [](Bildytor& y) { y.Förslag_topp = 9000; }, true, 4500, 1275 + (7450 - 1275) / 2.0 - 1500},
        Passningsfall{"ListPictureUnderTheThirdSmallClock", Lista_bredvid, 4000, 12000, {}, false, 0, 0},
        Passningsfall{"ListPictureUnderTheSecondWhenTheThirdIsEmpty", Lista_bredvid, 4000, 12000,
                      [](Bildytor& y) { y.Mini3_har_text = false; }, false, 0, 0},
        Passningsfall{"ListPictureSmallFlushRight", Lista_bredvid, 2000, 1000, {}, true, 10000,
                      3200 + (7450 - 3200) / 2.0 - 500},
        Passningsfall{"RoundPictureFitsBetweenTitleAndResultsLine", Rondbild, 3000, 9000, {}, false, 0, 0},
        Passningsfall{"RoundPictureWithoutRoomEndsTiny", Rondbild, 3000, 3000,
                      [](Bildytor& y) { y.Text_Antal_topp = 500; }, false, 0, 0}),
    [](const testing::TestParamInfo<Passningsfall>& i) { return std::string(i.param.namn); });

// ---- The channels over simulated seconds ------------------------------------------------

// The window as the channels leave it: the frames, what each image control shows
// and whether it is visible, and the requests for a rebuild of the main page.
struct Skärm {
    std::array<bool, 4> ram{false, true, false, false};
    std::map<std::string, std::string> bild;  // control -> picture name
    std::map<std::string, bool> synlig;
    int typ_lista = -1;  // the kind of the list picture last loaded
    int omritningar = 0;  // ticks that asked for a rebuild of the main page
    bool omritning = false;

    static std::string kontroll(int typ) {
        static const char* const namn[5] = {"Image3", "Image1", "Image2", "Image2", "Image4"};
        return namn[typ];
    }
    void Frame_Show(int i) {
        for (int j = 0; j < 3; ++j) ram[static_cast<std::size_t>(j)] = j == i;
    }
    // What a player sees: the round picture, the information picture (on the
    // result page or as the picture page), the list picture with its kind, and
    // the visible frames.
    std::string bildruta() const {
        auto visad = [&](const std::string& k) {
            auto s = synlig.find(k);
            return s != synlig.end() && s->second ? bild.at(k) : std::string("-");
        };
        std::string info = visad("Image3");
        if (ram[3] && info == "-") info = bild.count("Image1") ? bild.at("Image1") : "(tom)";
        std::string lista = visad("Image2");
        if (lista != "-") lista += "/" + std::to_string(typ_lista);
        std::string f;
        for (int i = 0; i < 4; ++i)
            if (ram[static_cast<std::size_t>(i)]) f += std::to_string(i);
        return "R=" + visad("Image4") + " I=" + info + " L=" + lista + " F=" + f;
    }
};

struct Kanalsimulering {
    Bildläge b;
    Kanalinställningar s;
    Kanalläge l;
    int16 Reklam_Räknare = 0, ReklamVisa_Räknare = 0;
    std::map<std::string_view, std::vector<std::string>> mappar{
        {Mapp_rond, {"rond.jpg"}}, {Mapp_info, {"info.jpg"}}, {Mapp_lista, {"lista.gif"}}};
    Skärm skärm;
    // The ticks a full-screen information picture takes to be read: it is
    // ready before the channels' tick that many ticks after it was asked for.
    int info_läses = 0;
    std::optional<std::pair<int, std::optional<std::string>>> info_på_väg;  // ticks left, picture

    void tillämpa(const Kanalsteg& st) {
        switch (st.vad) {
            case Kanalsteg::Dölj_bild: skärm.synlig[Skärm::kontroll(st.nr)] = false; break;
            case Kanalsteg::Hämta_bild: {
                b.Bildmapp = std::string(st.mapp);
                const auto namn = välj_bild(b, st.nr, mappar[st.mapp]);
                if (st.nr == Info_egen_sida) {
                    info_på_väg = {info_läses, namn};
                    if (info_läses == 0) info_klar();
                    break;
                }
                if (!namn) break;
                skärm.bild[Skärm::kontroll(st.nr)] = *namn;
                skärm.synlig[Skärm::kontroll(st.nr)] = true;
                if (st.nr == Lista_utan_par || st.nr == Lista_bredvid) skärm.typ_lista = st.nr;
                if (st.nr == Lista_bredvid || st.nr == Rondbild) skärm.omritning = true;
                break;
            }
            case Kanalsteg::Visa_ram: skärm.ram[static_cast<std::size_t>(st.nr)] = true; break;
            case Kanalsteg::Dölj_ram: skärm.ram[static_cast<std::size_t>(st.nr)] = false; break;
            case Kanalsteg::Rita_om: skärm.omritning = true; break;
        }
    }

    // The full-screen picture's change ends: the picture page takes it, or
    // keeps what it has when none was read.
    void info_klar() {
        if (info_på_väg->second) skärm.bild["Image1"] = *info_på_väg->second;
        info_på_väg.reset();
        for (const Kanalsteg& st : bildsidan_klar(b.kanaler, skärm.ram, skärm.bild.count("Image1") > 0)) tillämpa(st);
    }

    void tick() {
        if (info_på_väg && --info_på_väg->first <= 0) info_klar();
        l.ram = skärm.ram;
        skärm.omritning = false;
        for (const Kanalsteg& st : kanaltick(b.kanaler, s, l, Reklam_Räknare, ReklamVisa_Räknare)) tillämpa(st);
        skärm.omritningar += skärm.omritning;
    }
};

struct Schemafall {
    const char* namn;
    std::function<void(Kanalsimulering&)> start;
    // What other parts of the program do before the tick of that second (1..).
    std::map<int, std::function<void(Kanalsimulering&)>> före;
    std::vector<std::string> väntat;  // the screen after each tick
    int omritningar = -1;             // ticks that asked for a rebuild, when checked
};

void PrintTo(const Schemafall& f, std::ostream* os) { *os << f.namn; }

class Kanalschema : public testing::TestWithParam<Schemafall> {};

TEST_P(Kanalschema, PicturesComeAndGoOnTheirTicks) {
    const Schemafall& f = GetParam();
    Kanalsimulering sim;
    f.start(sim);
    std::vector<std::string> sett;
    for (int sekund = 1; sekund <= static_cast<int>(f.väntat.size()); ++sekund) {
        if (auto e = f.före.find(sekund); e != f.före.end()) e->second(sim);
        sim.tick();
        sett.push_back(sim.skärm.bildruta());
        // Never two frames and never none; under the picture page another part
        // of the program may have shown one.
        int ramar = 0;
        for (int i = 0; i < 3; ++i) ramar += sim.skärm.ram[static_cast<std::size_t>(i)];
        if (sim.skärm.ram[3]) {
            EXPECT_LE(ramar, 1) << "second " << sekund << ": " << sett.back();
        } else {
            EXPECT_EQ(ramar, 1) << "second " << sekund << ": " << sett.back();
        }
    }
    EXPECT_EQ(sett, f.väntat);
    if (f.omritningar >= 0) {
        EXPECT_EQ(sim.skärm.omritningar, f.omritningar);
    }
}

void sätt_rond(Kanalsimulering& k, int16 visa, int16 tid) {
    k.s.Bildrond = 1;
    k.s.Rondvisa = visa;
    k.s.Rondtid = tid;
    k.l.Klockläge = 2;
}

void sätt_info(Kanalsimulering& k, const char* tid, const char* period, int16 egen) {
    k.s.Reklam = 1;
    k.s.Reklam_Tid = tid;
    k.s.Reklam_Period = period;
    k.s.Reklam_Egen = egen;
}

const std::string R_ = "R=rond.jpg I=- L=- F=1", R0 = "R=- I=- L=- F=1";
const std::string SIDA = "R=- I=info.jpg L=- F=3", SIDA_R = "R=rond.jpg I=info.jpg L=- F=3";

INSTANTIATE_TEST_SUITE_P(
    Sekunder, Kanalschema,
    testing::Values(
        Schemafall{"RoundPictureShownUpToRondvisaHiddenUntilTheCounterPassesRondtid",
                   [](Kanalsimulering& k) { sätt_rond(k, 2, 4); }, {},
                   {R_, R_, R0, R0, R_, R_, R_, R0},
                   2},
        Schemafall{"IdleClockHidesTheRoundPictureWhichComesBackOnlyAfterItsCycle",
                   [](Kanalsimulering& k) { sätt_rond(k, 2, 4); },
                   {{3, [](Kanalsimulering& k) { k.l.Klockläge = 0; }},
                    {5, [](Kanalsimulering& k) { k.l.Klockläge = 8; }}},
                   {R_, R_, R0, R0, R0, R0, R_}},
        Schemafall{"PicturePageCoversTheMainPageAndGivesItBack",
                   [](Kanalsimulering& k) { sätt_info(k, "2", "4", 0); }, {},
                   {SIDA, R0, R0, R0, SIDA, SIDA, R0}},
        Schemafall{"PicturePageOverTheClockGivesTheClockBack",
                   [](Kanalsimulering& k) {
                       sätt_info(k, "3", "5", 0);
                       k.skärm.Frame_Show(2);
                   },
                   {},
                   {SIDA, SIDA, "R=- I=- L=- F=2", "R=- I=- L=- F=2"}},
        Schemafall{"AFrameShownUnderThePicturePageStaysTheOnlyOneWhenItGoes",
                   [](Kanalsimulering& k) { sätt_info(k, "3", "5", 0); },
                   {{2, [](Kanalsimulering& k) { k.skärm.Frame_Show(2); }}},
                   // Frame(2) lies under the picture page until the page goes.
                   {SIDA, "R=- I=info.jpg L=- F=23", "R=- I=- L=- F=2", "R=- I=- L=- F=2"}},
        Schemafall{"SwitchingTheChannelOffTakesThePageDownOnce",
                   [](Kanalsimulering& k) { sätt_info(k, "5", "9", 0); },
                   {{2, [](Kanalsimulering& k) { k.s.Reklam = 0; }},
                    {3, [](Kanalsimulering& k) { k.skärm.Frame_Show(2); }}},
                   {SIDA, R0, "R=- I=- L=- F=2", "R=- I=- L=- F=2"}},
        Schemafall{"TheBannerTakesThePageDownAndHoldsTheCounter",
                   [](Kanalsimulering& k) { sätt_info(k, "3", "5", 0); },
                   {{2, [](Kanalsimulering& k) { k.l.bordsplacering = true; }},
                    {4, [](Kanalsimulering& k) { k.l.bordsplacering = false; }}},
                   // The counter stood at 1 under the banner and goes on: 2, 3 (hidden) ...
                   {SIDA, R0, R0, R0, R0, R0, R0, SIDA}},
        Schemafall{"AHiddenPhaseBeforeAnyPageNeverTouchesTheFrames",
                   [](Kanalsimulering& k) { sätt_info(k, "0", "3", 0); },
                   {{3, [](Kanalsimulering& k) { k.skärm.Frame_Show(2); }}},
                   {R0, R0, "R=- I=- L=- F=2", "R=- I=- L=- F=2", "R=- I=- L=- F=2"}},
        // No picture to show: the room keeps its page rather than an empty one.
        Schemafall{"AnEmptyInformationFolderLeavesThePageAsItIs",
                   [](Kanalsimulering& k) {
                       sätt_info(k, "2", "3", 0);
                       k.mappar[Mapp_info].clear();
                   },
                   {},
                   {R0, R0, R0, R0, R0}},
        // A folder emptied after a picture was shown: the page shows the picture it kept.
        Schemafall{"AnInformationFolderEmptiedShowsThePictureThePageKept",
                   [](Kanalsimulering& k) { sätt_info(k, "2", "3", 0); },
                   {{4, [](Kanalsimulering& k) { k.mappar[Mapp_info].clear(); }}},
                   {SIDA, R0, R0, SIDA, SIDA, R0}},
        // A picture a tick in the reading: the page goes up when it is ready
        // and comes down at the end of the show time as before.
        Schemafall{"ThePicturePageGoesUpWhenItsPictureIsReady",
                   [](Kanalsimulering& k) {
                       sätt_info(k, "3", "5", 0);
                       k.info_läses = 1;
                   },
                   {},
                   {R0, SIDA, R0, R0, R0, R0, SIDA, SIDA, R0}},
        // A picture ready only after its show time: the page stays down.
        Schemafall{"APictureReadyAfterItsShowTimeLeavesThePageDown",
                   [](Kanalsimulering& k) {
                       sätt_info(k, "2", "5", 0);
                       k.info_läses = 3;
                   },
                   {},
                   {R0, R0, R0, R0, R0, R0}},
        // The picture page over the clock, its picture ready a tick late:
        // the clock stays until then and comes back after.
        Schemafall{"ASlowPicturePageOverTheClockGivesTheClockBack",
                   [](Kanalsimulering& k) {
                       sätt_info(k, "3", "5", 0);
                       k.info_läses = 1;
                       k.skärm.Frame_Show(2);
                   },
                   {},
                   {"R=- I=- L=- F=2", SIDA, "R=- I=- L=- F=2", "R=- I=- L=- F=2"}},
        Schemafall{"InformationOnTheResultPage",
                   [](Kanalsimulering& k) { sätt_info(k, "2", "3", 1); }, {},
                   // The first picture one second, later ones two.
                   {"R=- I=info.jpg L=- F=1", R0, R0, "R=- I=info.jpg L=- F=1", "R=- I=info.jpg L=- F=1", R0}},
        Schemafall{"InformationRestsWhileTheRoundPictureIsHidden",
                   [](Kanalsimulering& k) {
                       sätt_rond(k, 1, 2);
                       sätt_info(k, "2", "3", 1);
                   },
                   {},
                   {"R=rond.jpg I=info.jpg L=- F=1", "R=- I=info.jpg L=- F=1", R_, R_, R0,
                    "R=rond.jpg I=info.jpg L=- F=1"}},
        Schemafall{"ListPictureCountsDownFromTheSettingsFile",
                   [](Kanalsimulering& k) {
                       k.s.ReklamStart = 1;
                       k.s.ReklamStartTid = 3;
                       k.s.ReklamVisa = 1;
                       k.Reklam_Räknare = 3;
                       k.ReklamVisa_Räknare = 1;
                       k.l.Antal_par = 14;
                   },
                   {},
                   {R0, R0, "R=- I=- L=lista.gif/3 F=1", "R=- I=- L=lista.gif/3 F=1", R0, R0,
                    "R=- I=- L=lista.gif/3 F=1"},
                   // The hide before the first picture asks for a rebuild too.
                   4},
        Schemafall{"ListPictureUnderTheTitleWhileNobodyIsRegistered",
                   [](Kanalsimulering& k) {
                       k.s.ReklamStart = 1;
                       k.s.ReklamStartTid = 1;
                       k.s.ReklamVisa = 5;
                   },
                   {{4, [](Kanalsimulering& k) { k.l.Antal_par = 2; }}},
                   // A reload tick, then a new picture every second tick; the first
                   // pair switches later pictures to the list's side.
                   {R0, "R=- I=- L=lista.gif/2 F=1", "R=- I=- L=lista.gif/2 F=1", "R=- I=- L=lista.gif/3 F=1"}},
        Schemafall{"ListChannelOffHidesThePictureAndKeepsTheCountdown",
                   [](Kanalsimulering& k) {
                       k.s.ReklamStart = 1;
                       k.s.ReklamStartTid = 2;
                       k.s.ReklamVisa = 9;
                       k.Reklam_Räknare = 2;
                       k.l.Antal_par = 3;
                   },
                   {{3, [](Kanalsimulering& k) { k.s.ReklamStart = 0; }},
                    {5, [](Kanalsimulering& k) { k.s.ReklamStart = 1; }}},
                   {R0, "R=- I=- L=lista.gif/3 F=1", R0, R0, R0, R0, "R=- I=- L=lista.gif/3 F=1"}}),
    [](const testing::TestParamInfo<Schemafall>& i) { return std::string(i.param.namn); });

TEST(Kanaler, ThreeRoundPicturesNeverComeTwiceInARowAndFollowTheFixedSeed) {
    auto kör = [] {
        Kanalsimulering k;
        sätt_rond(k, 0, 1);  // a new picture every second tick
        k.mappar[Mapp_rond] = {"a.jpg", "b.jpg", "c.jpg"};
        std::vector<std::string> visade;
        for (int i = 0; i < 40; ++i) {
            k.tick();
            // Hidden on the first tick of each pair, a new picture on the second.
            EXPECT_EQ(k.skärm.synlig["Image4"], i % 2 == 1) << i;
            if (i % 2 == 1) visade.push_back(k.skärm.bild["Image4"]);
        }
        return visade;
    };
    const std::vector<std::string> visade = kör();
    ASSERT_EQ(visade.size(), 20u);
    for (std::size_t i = 1; i < visade.size(); ++i) EXPECT_NE(visade[i], visade[i - 1]) << i;
    EXPECT_EQ(std::set<std::string>(visade.begin(), visade.end()).size(), 3u);
    EXPECT_EQ(kör(), visade);
}

TEST(Kanaler, CountersStopAtTheirLimitsInsteadOfOverflowing) {
    EXPECT_EQ(upp(32766), 32767);
    EXPECT_EQ(upp(32767), 32767);
    EXPECT_EQ(ned(-32768), -32768);
    EXPECT_EQ(ned(0), -1);

    // A round cycle longer than the counter can count: the first picture stays.
    Kanalsimulering k;
    sätt_rond(k, 32767, 32767);
    k.b.kanaler.Bildrond_Timer = 32765;
    for (int i = 0; i < 5; ++i) {
        k.tick();
        EXPECT_EQ(k.skärm.bildruta(), R_);
    }
    EXPECT_EQ(k.b.kanaler.Bildrond_Timer, 32767);

    // An information period beyond the counter's range.
    Kanalsimulering j;
    sätt_info(j, "40000", "99999", 1);
    j.b.kanaler.Reklam_Timer = 32766;
    for (int i = 0; i < 3; ++i) j.tick();
    EXPECT_EQ(j.b.kanaler.Reklam_Timer, 32767);

    // A list picture that is never hidden counts its hide countdown down to the
    // floor and stays there.
    Kanalsimulering l;
    l.s.ReklamStart = 1;
    l.s.ReklamStartTid = 32767;
    l.s.ReklamVisa = -32768;
    l.Reklam_Räknare = 32767;
    l.ReklamVisa_Räknare = -32767;
    for (int i = 0; i < 10; ++i) l.tick();
    EXPECT_EQ(l.ReklamVisa_Räknare, -32768);
}

}  // namespace
