// The greeting of newly registered pairs on the main page: who is greeted, in
// which order, with which texts, and for how long.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <cstdlib>

#include <QFrame>

#include "live/greeting_rules.h"
#include "live/live_window.h"
#include "platform/text.h"
#include "support/fake_screens.h"
#include "support/fixed_measurer.h"

using platform::w;

namespace {

TEST(Hälsningsregel, PairsThatCameTogetherAreTakenInTurnOnceTheScreenIsFree) {
    int16 senast = 0;
    // A start in the middle of an evening: only the highest.
    EXPECT_EQ(live::att_hälsa(7, senast, false), 7);
    EXPECT_EQ(senast, 7);
    EXPECT_EQ(live::att_hälsa(7, senast, false), std::nullopt);
    // Three more: one at a time, each when the screen is free.
    EXPECT_EQ(live::att_hälsa(10, senast, true), std::nullopt);
    EXPECT_EQ(live::att_hälsa(10, senast, false), 8);
    EXPECT_EQ(live::att_hälsa(10, senast, false), 9);
    EXPECT_EQ(live::att_hälsa(10, senast, false), 10);
    EXPECT_EQ(live::att_hälsa(10, senast, false), std::nullopt);
    // A pair removed and another registered: the count is back where it was.
    EXPECT_EQ(live::att_hälsa(9, senast, false), std::nullopt);
    EXPECT_EQ(live::att_hälsa(10, senast, false), std::nullopt);
    EXPECT_EQ(senast, 10);
}

TEST(Hälsningsregel, AnotherCompetitionAtAReloadStartsTheCountersAgain) {
    live::Välkomstläge l;
    EXPECT_FALSE(live::ny_tävling(l, 0, ""));
    EXPECT_TRUE(live::ny_tävling(l, 1, w("mån.obt")));
    EXPECT_FALSE(live::ny_tävling(l, 1, "tis.obt"));  // no reload yet: the record is still Monday's
    EXPECT_FALSE(live::ny_tävling(l, 2, w("MÅN.OBT")));
    EXPECT_TRUE(live::ny_tävling(l, 3, "tis.obt"));
}

TEST(Hälsningsregel, CountdownLeavesTheGreetingUpForItsTimeLessTheGreetingPass) {
    struct Fall {
        int16 tid;
        int synliga;  // passes in which it is still up after the countdown
    };
    for (const Fall f : {Fall{5, 4}, Fall{2, 1}, Fall{1, 0}, Fall{0, 0}}) {
        live::Välkomstläge l;
        l.Välkomsttid = f.tid;
        int synliga = 0;
        while (!live::räkna_ned(l)) ++synliga;
        EXPECT_EQ(synliga, f.synliga) << f.tid;
        live::räkna_ned(l);
        EXPECT_EQ(l.Välkomsttid, -1);
        EXPECT_FALSE(live::räkna_ned(l));
        EXPECT_EQ(l.Välkomsttid, -1);
    }
    live::Välkomstläge kvar;
    kvar.Välkomsttid = -3;  // a negative time never counts down
    EXPECT_FALSE(live::räkna_ned(kvar));
    EXPECT_EQ(kvar.Välkomsttid, -3);
}

TEST(Hälsningsregel, ALineThatWouldBeCutTakesTheLargestWholeSizeThatFits) {
    const FastMätare m;  // 10 twips a character and point
    platform::Typsnitt f;
    f.storlek = 48;
    EXPECT_EQ(live::passande_storlek("Anna Berg", f, 9 * 48 * 10, m), 48);      // fits as designed
    EXPECT_EQ(live::passande_storlek("Anna Berg", f, 9 * 48 * 10 - 1, m), 47);  // one twip short
    EXPECT_EQ(live::passande_storlek(std::string(40, 'x'), f, 12000, m), 30);   // 40 x 30 x 10 = 12000
    EXPECT_EQ(live::passande_storlek(std::string(400, 'x'), f, 100, m), 6);     // never below 6 points
}

class Välkomsten : public Livefönster, public ::testing::Test {
protected:
    Välkomsten() {
        visa.Klubb = w("Bridgeklubben Hjärter");
        visa.Tid_Välkommen = 5;
        data.tävlingsfil.Antal_par = 8;
        data.Partabell.skapa(4);  // as the competition read so far
        par(1, "Anna", "Berg", "Bo", "Ek");
        par(2, "Cilla", "Dahl", "Dan", "Falk");
        par(3, "", "", "", "");  // an entry without names
        par(4, w("Åsa"), w("Öberg"), "Gun", "Hall");
    }
    void par(int p, const std::string& f1, const std::string& e1, const std::string& f2, const std::string& e2) {
        if (p > data.Partabell.övre()) data.Partabell.ändra_övre(p);
        data.Partabell[p].Förnamn1 = f1;
        data.Partabell[p].Efternamn1 = e1;
        data.Partabell[p].Förnamn2 = f2;
        data.Partabell[p].Efternamn2 = e2;
    }
    // The frame's title is drawn: over the frame's top edge, whole, in the
    // frame's font, above the greeting's first line.
    void rubriken_syns(const std::string& rubrik) {
        QLabel* r = visa.Frame_välkommen_rubrik;
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->parentWidget(), visa.Frame_välkommen);
        EXPECT_TRUE(r->isVisibleTo(visa.Frame_välkommen));
        EXPECT_EQ(text(r), rubrik);
        EXPECT_EQ(r->y(), 0);
        EXPECT_GT(r->x(), 0);
        EXPECT_LE(r->geometry().right(), visa.Frame_välkommen->width() - 1);
        const QFontMetrics fm(r->font());
        EXPECT_LE(fm.horizontalAdvance(r->text()), r->width()) << "the title is cut";
        EXPECT_GE(r->height(), fm.ascent());
        EXPECT_LE(r->geometry().bottom(), visa.Label_Välkommen->y());
        EXPECT_EQ(r->font(), visa.Frame_välkommen->font());
    }
    Testskärmar skärmar;
    // What the main page shows after a pass: the first player greeted, or "".
    std::string efter_pass() {
        pass();
        return visa.Frame_välkommen->isHidden() ? std::string() : text(visa.Label_spelare1);
    }
};

TEST_F(Välkomsten, PairsRegisteredBetweenTwoPassesAreGreetedInTurnEachForTheSetTime) {
    visa.Antal_välkomna = 1;
    EXPECT_EQ(efter_pass(), "Anna Berg");
    EXPECT_EQ(text(visa.Label_Välkommen), w("Bridgeklubben Hjärter hälsar paret"));
    EXPECT_EQ(text(visa.Label_och), "och");
    EXPECT_EQ(text(visa.Label_spelare2), "Bo Ek");
    EXPECT_FALSE(visa.Label_spelare2->isHidden());
    EXPECT_FALSE(visa.Label_Välksist->isHidden());
    EXPECT_EQ(text(visa.Label_Välksist), w("välkomna till bridgespel!"));
    EXPECT_EQ(platform::från_qs(visa.Frame_välkommen->windowTitle()),
              w("Bridgeklubben Hjärter hälsar nya spelare Anna Berg och Bo Ek välkomna"));
    rubriken_syns(w("Bridgeklubben Hjärter hälsar nya spelare Anna Berg och Bo Ek välkomna"));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(efter_pass(), "Anna Berg");
    EXPECT_EQ(efter_pass(), "");

    // Pairs 2, 3 and 4 register between two passes (3 has no names to show).
    par(5, "Ia", "Jonsson", "Jan", "Karlsson");
    visa.Antal_välkomna = 5;
    std::vector<std::string> sett;
    for (int i = 0; i < 12; ++i) sett.push_back(efter_pass());
    const std::vector<std::string> väntat = {
        "Cilla Dahl",     "Cilla Dahl",     "Cilla Dahl",     "Cilla Dahl", "",
        w("Åsa Öberg"),   w("Åsa Öberg"),   w("Åsa Öberg"),   w("Åsa Öberg"), "",
        "Ia Jonsson",     "Ia Jonsson"};
    EXPECT_EQ(sett, väntat);
    EXPECT_EQ(visa.Senast_välkomnad, 5);
    EXPECT_NE(text(visa.Label_trafik).find("Status:124"), std::string::npos);
}

// The greeting as the room sees it, on a small screen and a projector.
struct Välkomststorlek {
    int bredd, höjd;
};

void PrintTo(const Välkomststorlek& s, std::ostream* os) { *os << s.bredd << "x" << s.höjd; }

class Välkomstbild : public Välkomsten, public ::testing::WithParamInterface<Välkomststorlek> {};

TEST_P(Välkomstbild, TheFrameShowsItsTitleAndItsLinesOnThePage) {
    skärmar.första = {GetParam().bredd, GetParam().höjd};
    visa.Skärmkälla = &skärmar;
    visa.Size_Width = std::to_string(GetParam().bredd);
    visa.Size_Height = std::to_string(GetParam().höjd);
    visa.Layoutpass();
    visa.show();
    visa.Antal_välkomna = 1;
    ASSERT_EQ(efter_pass(), "Anna Berg");
    rubriken_syns(w("Bridgeklubben Hjärter hälsar nya spelare Anna Berg och Bo Ek välkomna"));
    EXPECT_TRUE(visa.Frame[1]->rect().contains(visa.Frame_välkommen->geometry()));
    if (const char* mapp = std::getenv("OMBRASKO_BILDMAPP"))
        visa.grab().save(QString("%1/valkomst_%2x%3.png").arg(mapp).arg(GetParam().bredd).arg(GetParam().höjd));
}

INSTANTIATE_TEST_SUITE_P(Skärmar, Välkomstbild,
                         ::testing::Values(Välkomststorlek{800, 600}, Välkomststorlek{1920, 1080}),
                         [](const ::testing::TestParamInfo<Välkomststorlek>& i) {
                             return std::to_string(i.param.bredd) + "x" + std::to_string(i.param.höjd);
                         });

TEST_F(Välkomsten, AnIndividualCompetitionGreetsOnePlayer) {
    data.tävlingsfil.Tävlingstyp = 4;
    visa.Antal_välkomna = 2;
    EXPECT_EQ(efter_pass(), "Cilla Dahl");
    EXPECT_EQ(text(visa.Label_Välkommen), w("Bridgeklubben Hjärter hälsar spelare"));
    EXPECT_EQ(text(visa.Label_och), w("välkommen!"));
    EXPECT_TRUE(visa.Label_spelare2->isHidden());
    EXPECT_TRUE(visa.Label_Välksist->isHidden());
    EXPECT_EQ(platform::från_qs(visa.Frame_välkommen->windowTitle()),
              w("Bridgeklubben Hjärter hälsar en ny spelare Cilla Dahl välkommen"));
    rubriken_syns(w("Bridgeklubben Hjärter hälsar en ny spelare Cilla Dahl välkommen"));
}

TEST_F(Välkomsten, ANewCompetitionIsGreetedFromItsOwnPairs) {
    visa.filename = "mon.obt";
    ++visa.Utbyte.Antal_uppdateringar;
    EXPECT_EQ(efter_pass(), "");
    visa.Antal_välkomna = 4;  // as the list counts after the reload
    EXPECT_EQ(efter_pass(), w("Åsa Öberg"));
    for (int i = 0; i < 4; ++i) efter_pass();
    // The next evening's competition is taken on while the list still counts the
    // last one: nothing is greeted until the list counts the new one.
    visa.filename = "tis.obt";
    ++visa.Utbyte.Antal_uppdateringar;
    par(1, "Ola", "Lund", "Per", "Mark");
    par(2, "", "", "", "");
    EXPECT_EQ(efter_pass(), "");
    EXPECT_EQ(visa.Senast_välkomnad, 0);
    visa.Antal_välkomna = 1;
    EXPECT_EQ(efter_pass(), "Ola Lund");
    // A pass without pairs in the competition starts the counters again as well.
    data.tävlingsfil.Antal_par = 0;
    efter_pass();
    EXPECT_EQ(visa.Senast_välkomnad, 0);
    EXPECT_EQ(visa.Antal_välkomna, 0);
}

TEST_F(Välkomsten, APairBeyondTheTableIsNotGreetedAndCountsAsGreeted) {
    visa.Antal_välkomna = 9;
    EXPECT_EQ(efter_pass(), "");
    EXPECT_EQ(visa.Senast_välkomnad, 9);
    EXPECT_GE(data.Partabell.övre(), 9);
    EXPECT_EQ(data.Felräknare, 0);
}

}  // namespace
