// A guide card with huge counts ("Perrond:32767" and its like, as a damaged or
// hand-edited card may have) played through the whole window: the evening's
// rounds are taken on pass by pass with the round clock running, and the main
// page is built and drawn every time. No loop over the card's boards, rounds or
// tables may follow the card's numbers: the entries of the movement that each
// pass looks at stay those of the evening.
#include <gtest/gtest.h>

#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/settings_file.h"
#include "evening_core.h"
#include "live/clock_rules.h"
#include "live/live_window.h"
#include "platform/text.h"
#include "support/fake_screens.h"

namespace {

std::string läs_fixtur(const std::string& namn) { return fixturtext(std::filesystem::path("live") / "fixtures" / namn); }

// The small evening's card with its count lines replaced.
std::string kort_med(const std::vector<std::string>& huvud) {
    std::string kort = läs_fixtur("Tre bord.txt");
    const std::size_t slut = kort.find("Version:");
    std::string ny;
    for (const std::string& rad : huvud) ny += rad + "\r\n";
    return ny + kort.substr(slut);
}

struct Kortfall {
    const char* namn;
    std::vector<std::string> huvud;
};

void PrintTo(const Kortfall& f, std::ostream* os) { *os << f.namn; }

class Stortkort : public Livefönster, public ::testing::TestWithParam<Kortfall> {
protected:
    Stortkort() {
        // The evening's rounds come from the card as it should be; the window
        // then meets the card with the huge counts.
        dir.write("ombrasko/guidekort/Tre bord.txt", läs_fixtur("Tre bord.txt"));
        dir.write("kalla/kvall.obt", läs_fixtur("kvall.obt"));
        evening = kväll::läs_kväll("C:\\kalla", "kvall");
        dir.write("ombrasko/guidekort/Tre bord.txt", kort_med(GetParam().huvud));
        mappar = {dir.path() / "ombrasko", dir.path() / "ombrasko_tvl"};
        data.Medlemsregister.skapa(10);
        // The settings' defaults (a round of 450 seconds a board), as a club
        // without its own settings file has them.
        sätt_grundvärden(visa, data);
        visa.Tid_Startupp1 = 0;
        skärmar.första = {800, 600};
        visa.Skärmkälla = &skärmar;
        visa.Size_Width = "800";
        visa.Size_Height = "600";
        visa.Layoutpass();
        visa.show();
    }
    // One second of the program: the main loop's pass and the picture timer's
    // tick (which fits the small clocks' texts), with the entries of the
    // movement its loops looked at.
    void räknat_pass() {
        const long long före = data.Genomgångna_poster;
        pass();
        visa.Timer6_Timer();
        flest_poster = std::max(flest_poster, data.Genomgångna_poster - före);
    }

    kväll::Kväll evening;
    kväll::Klubbmappar mappar;
    Testskärmar skärmar;
    long long flest_poster = 0;
};

TEST_P(Stortkort, TheEveningPlaysWithShortPassesAndTheMainPageDrawn) {
    ASSERT_EQ(evening.ronder, 3);
    std::string fel;
    for (int r = 1; r <= 3; ++r) {
        ASSERT_TRUE(kväll::skriv_rond(mappar, evening, r, r, fel)) << fel;
        räknat_pass();
        ASSERT_EQ(visa.Utbyte.Senaste_räknare, r);
        if (r == 1) {
            // The round clock started on the first round, as the room starts it.
            visa.Tid->setText("0");
            visa.Knapp_Click(9);
            ASSERT_NE(visa.Klockläge, 0);
        }
        // Some seconds of the clock after each round. What the card's counts
        // make impossible is reported when it is met, not again every second.
        räknat_pass();
        const int rapporter = data.Felräknare;
        for (int s = 0; s < 9; ++s) räknat_pass();
        EXPECT_EQ(data.Felräknare, rapporter) << "round " << r << ": "
                                              << dir.read("ombrasko/show/logg/Ombrasko-Show_felrapport.txt");

        // The card's counts were taken; the page shows all six pairs.
        EXPECT_EQ(data.tävlingsfil.Antal_par, 6);
        EXPECT_EQ(visa.Antal_deltagare, 6);
        EXPECT_EQ(visa.Antal_visade, 6);
        for (int i = 1; i <= 6; ++i) EXPECT_FALSE(visa.Namn[i]->isHidden()) << "round " << r << ", row " << i;
        EXPECT_EQ(visa.Pip_väntar, 0);
        EXPECT_FALSE(visa.Headertxt->text().isEmpty());
        // The movement's rows are those of the card's sets: no board the
        // competition does not have gets a row, and a board has one row a round.
        // The evening plays boards 1 to 9.
        EXPECT_EQ(data.tävlingsfil.Resultat_per_bricka, 3) << "round " << r;
        int utanför = 0;
        for (int b = 10; b <= 200; ++b)
            for (int k = 1; k <= 100; ++k) utanför += data.Bricktabell[b].Rader[k].Par_NS != 0;
        EXPECT_EQ(utanför, 0) << "round " << r << ": rows on boards the competition does not have";
    }
    EXPECT_EQ(visa.Resultat_klara, 27);
    // The standings in front, as the operator brings them up while the clock runs.
    visa.Frame[2]->setVisible(false);
    visa.Frame[1]->setVisible(true);
    visa.Pip_väntar = -1;
    räknat_pass();
    EXPECT_EQ(visa.Antal_visade, 6);
    const QRect sida = visa.Frame[1]->rect();
    for (int i = 1; i <= 6; ++i)
        EXPECT_TRUE(sida.contains(visa.Namn[i]->geometry())) << "row " << i << " is not on the page";
    // The page is drawn: the window's picture holds the standings' dark text.
    const QImage bild = visa.grab().toImage();
    ASSERT_FALSE(bild.isNull());
    if (const char* mapp = std::getenv("OMBRASKO_BILDMAPP"))
        bild.save(QString::fromUtf8(mapp) + "/stort_kort_" + GetParam().namn + ".png");
    int mörka = 0;
    for (int y = 0; y < bild.height(); y += 2)
        for (int x = 0; x < bild.width(); x += 2) mörka += qGray(bild.pixel(x, y)) < 96;
    EXPECT_GT(mörka, 500);
    // The program's own sizes bound what a pass looks at, whatever the card
    // says: the board progress at most 100 rounds of 101 board slots for each
    // of the evening's 3 tables, the seeding at most 100 rounds of the
    // movement's 50 tables, the round clock the 101 slots of its round. A loop
    // that followed the card's counts (32767 rounds, boards a round or tables)
    // would look at tens of thousands of entries more.
    EXPECT_LE(flest_poster, 100 * 3 * (1 + 101) + 100 * (1 + 50) + 101);
    EXPECT_TRUE(host.boxar.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Kort, Stortkort,
    ::testing::Values(
        Kortfall{"BoardsPerRound", {"Guide:6", "Brickor:9", "Ronder:3", "Perrond:32767"}},
        Kortfall{"EveryCount", {"Guide:32767", "Brickor:32767", "Ronder:32767", "Perrond:32767"}},
        Kortfall{"NegativeCounts", {"Guide:6", "Brickor:-32768", "Ronder:-32768", "Perrond:-32768"}},
        Kortfall{"CountsBeyondSixteenBits", {"Guide:6", "Brickor:99999", "Ronder:99999", "Perrond:99999"}}),
    [](const ::testing::TestParamInfo<Kortfall>& i) { return std::string(i.param.namn); });

}  // namespace
