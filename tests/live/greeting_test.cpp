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

TEST(Hälsningsregel, OnlyTheHighestNewPairIsGreeted) {
    struct Fall {
        const char* namn;
        int16 senast, antal;
        std::optional<int16> hälsas;
        int16 senast_efter;
    };
    const Fall fall[] = {
        {"ThreeToFiveGreetsFiveOnly", 3, 5, 5, 5},
        {"FirstPair", 0, 1, 1, 1},
        {"StartInTheMiddleOfAnEvening", 0, 7, 7, 7},
        {"NoNewPair", 5, 5, std::nullopt, 5},
        // A pair removed after its greeting and another registered: the count is
        // back at the last greeted number, which is not greater.
        {"RemovedAndRegisteredAgain", 5, 4, std::nullopt, 5},
    };
    for (const Fall& f : fall) {
        SCOPED_TRACE(f.namn);
        int16 senast = f.senast;
        EXPECT_EQ(live::att_hälsa(f.antal, senast), f.hälsas);
        EXPECT_EQ(senast, f.senast_efter);
    }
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

TEST_F(Välkomsten, TheHighestNewPairIsGreetedAndReplacesTheGreetingOnScreen) {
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
    EXPECT_EQ(efter_pass(), "Anna Berg");

    // Pair 2 registers while pair 1 is greeted: its greeting takes the screen at
    // once and has the whole time again.
    visa.Antal_välkomna = 2;
    std::vector<std::string> sett;
    for (int i = 0; i < 5; ++i) sett.push_back(efter_pass());
    EXPECT_EQ(sett, (std::vector<std::string>{"Cilla Dahl", "Cilla Dahl", "Cilla Dahl", "Cilla Dahl", ""}));
    EXPECT_EQ(visa.Senast_välkomnad, 2);

    // Pairs 3, 4 and 5 register between two passes: only pair 5 is greeted.
    par(5, "Ia", "Jonsson", "Jan", "Karlsson");
    visa.Antal_välkomna = 5;
    sett.clear();
    for (int i = 0; i < 6; ++i) sett.push_back(efter_pass());
    EXPECT_EQ(sett, (std::vector<std::string>{"Ia Jonsson", "Ia Jonsson", "Ia Jonsson", "Ia Jonsson", "", ""}));
    EXPECT_EQ(visa.Senast_välkomnad, 5);
    EXPECT_NE(text(visa.Label_trafik).find("Status:124"), std::string::npos);

    // The highest new pair has no names: nothing shows, and it counts as greeted.
    visa.Senast_välkomnad = 2;
    visa.Antal_välkomna = 3;
    EXPECT_EQ(efter_pass(), "");
    EXPECT_EQ(visa.Senast_välkomnad, 3);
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

// A pair is greeted while another player chooses among proposals: the
// proposals on screen stay above the greeting, the greeting shows beside them.
TEST_F(Välkomsten, AGreetingLeavesTheProposalsOnScreenInSight) {
    visa.show();
    QFrame* förslag = visa.Frame_namn[1];
    QFrame* dold = visa.Frame_namn[2];  // not on screen: stays where it is
    const QRect hälsning = visa.Frame_välkommen->geometry();
    förslag->setGeometry(hälsning.center().x() - 40, hälsning.center().y() - 20, 80, 40);
    förslag->setVisible(true);
    dold->setGeometry(förslag->geometry());
    dold->setVisible(false);
    visa.Antal_välkomna = 1;
    ASSERT_EQ(efter_pass(), "Anna Berg");
    ASSERT_TRUE(visa.Frame_välkommen->isVisible());
    const QWidget* överst = visa.Frame[1]->childAt(förslag->geometry().center());
    ASSERT_NE(överst, nullptr);
    EXPECT_TRUE(överst == förslag || förslag->isAncestorOf(överst)) << överst->objectName().toStdString();
    const QWidget* bredvid = visa.Frame[1]->childAt(hälsning.topLeft() + QPoint(2, hälsning.height() / 2));
    EXPECT_TRUE(bredvid == visa.Frame_välkommen || visa.Frame_välkommen->isAncestorOf(bredvid));
    EXPECT_TRUE(dold->isHidden());
}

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

TEST_F(Välkomsten, AnotherCompetitionFileDoesNotStartTheCountersAgain) {
    par(9, "Ola", "Lund", "Per", "Mark");
    visa.filename = "mon.obt";
    ++visa.Utbyte.Antal_uppdateringar;
    visa.Antal_välkomna = 9;
    EXPECT_EQ(efter_pass(), "Ola Lund");
    for (int i = 0; i < 4; ++i) efter_pass();

    // A switch to a file of 4 pairs and back: neither pair 4 nor pair 9 is
    // greeted, as neither number is beyond the last greeted one.
    visa.filename = "fyra.obt";
    ++visa.Utbyte.Antal_uppdateringar;
    visa.Antal_välkomna = 4;
    EXPECT_EQ(efter_pass(), "");
    EXPECT_EQ(visa.Senast_välkomnad, 9);
    visa.filename = "mon.obt";
    ++visa.Utbyte.Antal_uppdateringar;
    visa.Antal_välkomna = 9;
    EXPECT_EQ(efter_pass(), "");
    EXPECT_EQ(visa.Senast_välkomnad, 9);

    // A pass that finds a competition without pairs starts the counters again,
    // so the next evening's first pair is greeted.
    data.tävlingsfil.Antal_par = 0;
    efter_pass();
    EXPECT_EQ(visa.Senast_välkomnad, 0);
    EXPECT_EQ(visa.Antal_välkomna, 0);
    data.tävlingsfil.Antal_par = 8;
    visa.Antal_välkomna = 1;
    EXPECT_EQ(efter_pass(), "Anna Berg");
}

TEST_F(Välkomsten, APairBeyondTheTableIsNotGreetedAndCountsAsGreeted) {
    visa.Antal_välkomna = 9;
    EXPECT_EQ(efter_pass(), "");
    EXPECT_EQ(visa.Senast_välkomnad, 9);
    EXPECT_GE(data.Partabell.övre(), 9);
    EXPECT_EQ(data.Felräknare, 0);
}

}  // namespace
