// The main page on the real window, offscreen: the rebuild only while its flag
// is set, the welcome line, the start list with its table assignment and the
// clock's start, the result page and the "Utan HCP" box, and a list of 198
// pairs on both window sizes with every row shown and none over another.
#include <QCheckBox>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <memory>

#include "app/Ombrasko_visa.h"
#include "app/qt_app.h"
#include "platform/qt/qstring_text.h"
#include "platform/text.h"
#include "support/fake_serial.h"
#include "support/test_host.h"

using platform::w;

namespace {

struct Skärm : platform::Skärmar {
    platform::Skärmyta yta{1920, 1080};
    platform::Skärmyta första_skärmen() const override { return yta; }
};

std::string text(const QLabel* l) { return platform::från_qs(l->text()); }

class Huvudsida : public ::testing::Test {
protected:
    void SetUp() override { öppna(800, 600); }

    void öppna(int b, int h) {
        qt_app();
        data.Show_Mapp = "C:\\ombrasko\\show";
        data.Felrapportflagga = "0";
        data.Loggflagga = "0";
        data.Rensa_Allt();
        visa = std::make_unique<Ombrasko_visa>(data);
        visa->Skärmkälla = &skärm;
        visa->MSComm1 = std::make_unique<FakeSerie>();
        visa->Size_Width = std::to_string(b);
        visa->Size_Height = std::to_string(h);
        visa->Klubb = "BK Demo";
        visa->Uppstart_procedur = "Start_up";
        visa->Layoutpass();
        visa->Timer8.stop();
        visa->Frame[0]->setVisible(false);
        visa->Frame[1]->setVisible(true);
        visa->show();
    }

    // n pairs of members named by their number; pair p ranks p-th in every
    // column with 100 - p points. No boards: the calculation keeps these.
    void par(int n) {
        Tävlingsfil& t = data.tävlingsfil;
        t.Antal_par = static_cast<int16>(n);
        t.Tävlingstyp = 3;
        for (int i = 1; i <= n; ++i) {
            Parpost& p = data.Partabell[i];
            p.Förnamn1 = "Anna";
            p.Efternamn1 = "Par" + std::to_string(i);
            p.Förnamn2 = w("Örjan");
            p.Efternamn2 = w("Åkesson");
            for (int k = 0; k < 9; ++k) {
                p.Poängkolumn[static_cast<std::size_t>(k)] = 100 - i;
                p.Procenttext[static_cast<std::size_t>(k)] = "50";
            }
            for (int c = 0; c <= 11; ++c) {
                data.Placeringstabell(c, i) = static_cast<int16>(i);
                data.Placeringskorsreferens(c, i) = static_cast<int16>(i);
            }
        }
    }

    void bygg() {
        visa->Pip_väntar = -1;
        visa->Huvud();
    }

    TestHost host;
    Data data;
    Skärm skärm;
    std::unique_ptr<Ombrasko_visa> visa;
};

}  // namespace

TEST_F(Huvudsida, WithoutItsFlagACallChangesNothing) {
    par(4);
    visa->Check_ljud->setChecked(true);
    data.Medelpoäng = 7;
    visa->Label_medel->setText("Medel:x");
    visa->Huvud();
    EXPECT_EQ(host.antal_pip, 0);
    EXPECT_EQ(text(visa->Label_medel), "Medel:x");
    EXPECT_TRUE(visa->Namn[1]->isHidden());
    EXPECT_EQ(visa->Bord_kvar.övre(), -1);

    bygg();
    EXPECT_EQ(host.antal_pip, 1);
    EXPECT_EQ(visa->Pip_väntar, 0);
    EXPECT_EQ(text(visa->Label_medel), "Medel:7");
    EXPECT_EQ(visa->Bord_kvar.övre(), 45);
    EXPECT_EQ(visa->Guide_Brickor, "24");
    EXPECT_TRUE(visa->Knapp[11]->isHidden());
    EXPECT_TRUE(visa->Knapp[12]->isHidden());
}

TEST_F(Huvudsida, NobodyRegisteredGivesTheWelcomeLineOnly) {
    visa->Antal_välkomna = 9;
    bygg();
    EXPECT_EQ(text(visa->Headertxt), w("Välkommen till tävlingen. Inga par ännu anmälda!"));
    EXPECT_FALSE(visa->Headertxt->font().underline());
    EXPECT_EQ(visa->Headertxt->palette().color(QPalette::WindowText), QColor(0, 0x80, 0));
    for (int i = 0; i <= skärm::kopia(4); ++i) ASSERT_TRUE(visa->Namn[i]->isHidden()) << i;
    EXPECT_EQ(visa->Antal_välkomna, 9);  // the start list did not run
    data.tävlingsfil.Tävlingstyp = 6;
    bygg();
    EXPECT_EQ(text(visa->Headertxt), w("Välkommen till tävlingen. Inga spelare ännu anmälda!"));
}

TEST_F(Huvudsida, TheStartListGreetsThePairsAndStartsTheClockWithTheTableAssignment) {
    par(6);
    data.tävlingsfil.Blindpar_nr = 6;
    visa->Auto_Starttimer = 1;
    visa->Tid_Starttid = 120;
    bygg();
    EXPECT_EQ(text(visa->Headertxt), w("Det är nu 5 par som hälsas välkomna till tävlingen på BK Demo"));
    EXPECT_TRUE(visa->Headertxt->font().underline());
    EXPECT_EQ(visa->Antal_välkomna, 5);
    EXPECT_EQ(text(visa->Namn[1]), w("Anna Par1 - Örjan Åkesson"));
    EXPECT_EQ(text(visa->Namn[6]), "Blindpar");
    EXPECT_EQ(text(visa->Placering[0]), "Par");
    EXPECT_TRUE(visa->Placering2[1]->isHidden());
    EXPECT_TRUE(visa->Frame_bordsplacering->isHidden());
    EXPECT_EQ(visa->Klockläge, 0);  // no table assignment yet

    // The guide card comes: seats, the banner, and the clock's countdown.
    visa->Bordsplacering_text = "Tre bord";
    for (int i = 1; i <= 6; ++i) visa->Bordsplats[static_cast<std::size_t>(i)] = std::to_string((i + 1) / 2) + (i % 2 ? " N-S" : w(" Ö-V"));
    bygg();
    EXPECT_EQ(text(visa->Headertxt), w("STARTLISTA Nu finns parnummer och bordsplacering till tävlingen!"));
    EXPECT_FALSE(visa->Frame_bordsplacering->isHidden());
    EXPECT_EQ(text(visa->Placering2[0]), "Bord");
    EXPECT_EQ(text(visa->Placering2[2]), w("1 Ö-V"));
    EXPECT_EQ(visa->Klockläge, 1);
    EXPECT_EQ(visa->Tid->text(), "120");
    // The seat column stands clear of the numbers, the names clear of the seats.
    for (int i = 1; i <= 6; ++i) {
        EXPECT_LT(visa->Placering[i]->geometry().right(), visa->Placering2[i]->x()) << i;
        EXPECT_LT(visa->Placering2[i]->geometry().right(), visa->Namn[i]->x()) << i;
    }
    // A running clock is left alone.
    visa->Klockläge = 2;
    visa->Tid->setText("300");
    bygg();
    EXPECT_EQ(visa->Klockläge, 2);
    EXPECT_EQ(visa->Tid->text(), "300");
}

TEST_F(Huvudsida, TheResultPageAndTheUtanHcpBox) {
    par(5);
    data.tävlingsfil.Hcp_läge = 1;
    // Ranked with handicap (column 5) pair 5 leads; without (column 2) pair 1.
    for (int pos = 1; pos <= 5; ++pos) data.Placeringstabell(5, pos) = static_cast<int16>(6 - pos);
    visa->Resultat_finns = 1;
    visa->Resultat_klara = 10;
    visa->Resultat_totalt = 40;
    data.tävlingsfil.Brickor_klara = 2;
    bygg();
    EXPECT_EQ(visa->Antal_visade, 5);
    EXPECT_FALSE(visa->Utan_hcp->isHidden());
    EXPECT_TRUE(visa->Utan_hcp->isEnabled());
    EXPECT_EQ(text(visa->Namn[1]), w("Anna Par5 - Örjan Åkesson"));
    EXPECT_EQ(text(visa->Handicap1[0]), "Hcp");
    EXPECT_FALSE(visa->Handicap1[1]->isHidden());
    EXPECT_EQ(text(visa->Headertxt),
              "Resultat med handikapp.   Antal brickor klara:2      (10 av 40   25%)");
    EXPECT_TRUE(visa->Frame_bordsplacering->isHidden());

    visa->Utan_hcp->click();  // rebuilds at once
    EXPECT_EQ(visa->Pip_väntar, 0);
    EXPECT_EQ(text(visa->Namn[1]), w("Anna Par1 - Örjan Åkesson"));
    EXPECT_TRUE(visa->Handicap1[1]->isHidden());
    EXPECT_EQ(text(visa->Headertxt).rfind("Resultat utan handikapp.", 0), 0u);
}

TEST_F(Huvudsida, ALargeStartListWithSeatsShowsEveryPairWithoutReports) {
    par(198);
    visa->Bordsplacering_text = "Stor";
    for (int i = 1; i <= 100; ++i) visa->Bordsplats[static_cast<std::size_t>(i)] = std::to_string((i + 1) / 2) + " N-S";
    bygg();
    EXPECT_EQ(data.Felräknare, 0);
    for (int i = 1; i <= 198; ++i) {
        ASSERT_FALSE(visa->Namn[i]->isHidden()) << i;
        EXPECT_LE(visa->Namn[i]->geometry().bottom(), visa->Frame_bordsplacering->y()) << i;
    }
    EXPECT_EQ(text(visa->Placering2[100]), "50 N-S");
    EXPECT_EQ(text(visa->Placering2[101]), "");
    // Four list columns; each row ends before the next column's numbers.
    for (int i = 1; i <= 150; ++i) {
        const int nästa = i + (visa->Listmodell->cell(skärm::Namn, skärm::kopia(2)).synlig ? 50 : 0);
        if (visa->Placering[nästa]->x() > visa->Namn[i]->x()) {
            EXPECT_LT(visa->Namn[i]->geometry().right(), visa->Placering[nästa]->x()) << i;
        }
    }
    EXPECT_FALSE(visa->Namn[skärm::kopia(4)]->isHidden());
}

struct Stor : public Huvudsida, public ::testing::WithParamInterface<std::tuple<int, int, bool, int>> {
    void SetUp() override {}
    static std::string namn(const std::tuple<int, int, bool, int>& p) {
        return std::to_string(std::get<0>(p)) + "x" + std::to_string(std::get<1>(p)) +
               (std::get<2>(p) ? "_result_" : "_start_") + std::to_string(std::get<3>(p));
    }
};

TEST_P(Stor, EveryPairOfALargeListShowsAndNoRowCoversAnother) {
    const auto [b, h, resultat, n] = GetParam();
    skärm.yta = {b, h};
    öppna(b, h);
    par(n);
    visa->Resultat_finns = resultat ? 1 : 0;
    bygg();
    EXPECT_EQ(data.Felräknare, 0);
    const QRect sida = visa->Frame[1]->rect();
    const int fot = visa->footer->y();
    for (int i = 1; i <= n; ++i) {
        const QLabel* namn = visa->Namn[i];
        ASSERT_FALSE(namn->isHidden()) << i;
        EXPECT_EQ(text(namn).substr(0, 4), "Anna") << i;
        EXPECT_TRUE(sida.contains(namn->geometry())) << i;
        EXPECT_LE(namn->geometry().bottom(), fot) << i;
        // The next row of the same list column starts below this one.
        const QLabel* nästa = i < n ? visa->Namn[i + 1] : nullptr;
        if (nästa && nästa->x() == namn->x()) {
            EXPECT_LE(namn->geometry().bottom(), nästa->y() + 1) << i;
        }
        // Nothing of the row reaches the next list column's numbers.
        for (int j = 1; j <= n; j += 7) {
            if (visa->Placering[j]->x() > namn->x()) {
                EXPECT_LT(namn->geometry().right(), visa->Placering[j]->x()) << i;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Storlekar, Stor,
                         testing::Combine(testing::Values(800), testing::Values(600), testing::Bool(),
                                          testing::Values(14, 198)),
                         [](const auto& i) { return Stor::namn(i.param); });
INSTANTIATE_TEST_SUITE_P(Stora, Stor,
                         testing::Combine(testing::Values(1920), testing::Values(1080), testing::Bool(),
                                          testing::Values(14, 198)),
                         [](const auto& i) { return Stor::namn(i.param); });

// While players may register and no table assignment exists, the prompt lines
// of the registration (text_rad, Text_hjälp, text_val) stand at the foot of the
// page over the start list: every registered pair ends above the first of them.
struct Anmälan : public Huvudsida, public ::testing::WithParamInterface<std::tuple<int, int, int>> {
    void SetUp() override {}
    static std::string namn(const std::tuple<int, int, int>& p) {
        return std::to_string(std::get<0>(p)) + "x" + std::to_string(std::get<1>(p)) + "_" +
               std::to_string(std::get<2>(p)) + "_pairs";
    }
};

TEST_P(Anmälan, EveryRegisteredPairStandsAboveThePromptLines) {
    const auto [b, h, n] = GetParam();
    skärm.yta = {b, h};
    öppna(b, h);
    par(n);
    visa->Auto_Namn = 1;
    bygg();
    EXPECT_EQ(data.Felräknare, 0);
    const int prompt = std::min({visa->text_rad->y(), visa->Text_hjälp->y(), visa->text_val->y()});
    EXPECT_LT(prompt, visa->footer->y());
    for (int i = 1; i <= n; ++i) {
        for (const QLabel* l : {visa->Placering[i], visa->Namn[i]}) {
            ASSERT_FALSE(l->isHidden()) << i;
            EXPECT_LE(l->geometry().bottom(), prompt) << i;
        }
    }
    // Without registration the list reaches down to the footer.
    visa->Auto_Namn = 0;
    bygg();
    int nederst = 0;
    for (int i = 1; i <= n; ++i) nederst = std::max(nederst, visa->Namn[i]->geometry().bottom());
    EXPECT_GT(nederst, prompt);
    EXPECT_LE(nederst, visa->footer->y());
}

INSTANTIATE_TEST_SUITE_P(Storlekar, Anmälan,
                         testing::Combine(testing::Values(800), testing::Values(600), testing::Values(14, 40)),
                         [](const auto& i) { return Anmälan::namn(i.param); });
INSTANTIATE_TEST_SUITE_P(Stora, Anmälan,
                         testing::Combine(testing::Values(1920), testing::Values(1080), testing::Values(14, 40)),
                         [](const auto& i) { return Anmälan::namn(i.param); });

// With the font system's measures, halving the range picks the sizes the
// stepwise search picks, for both lists, small and large, on both windows.
TEST_F(Huvudsida, HalvingPicksWhatTheStepwiseSearchPicksWithRealFonts) {
    const platform::Textmätare& m = *visa->Textmätare;
    for (int n : {14, 198}) {
        data.Rensa_Allt();
        par(n);
        for (auto [E, fot, klocka] : {std::tuple{10700.0, 7450.0, 10700.0}, {25970.0, 14650.0, 25970.0}}) {
            auto kör = [&](skärm::Sökning s, bool start) {
                skärm::Etiketter e(m);
                if (start) {
                    skärm::Startlista_in in;
                    in.n = n;
                    in.Headertxt_top = 1065;
                    in.Headertxt_höjd = 495;
                    in.footer_top = in.text_val_top = fot;
                    in.E = E;
                    in.W = klocka;
                    in.sökning = s;
                    return skärm::bygg_startlista(e, data, in, layout::utan_vakt).val;
                }
                skärm::Resultatsida_in in;
                in.n = n;
                in.Headertxt_top = 1065;
                in.Headertxt_höjd = 495;
                in.footer_top = fot;
                in.E = E;
                in.L = klocka;
                in.sökning = s;
                skärm::Spaltinställning spalt;
                return skärm::bygg_resultatsida(e, data, in, spalt, layout::utan_vakt).val;
            };
            for (bool start : {true, false}) {
                const skärm::Storleksval a = kör(skärm::Sökning::Stegvis, start);
                const skärm::Storleksval b = kör(skärm::Sökning::Halvering, start);
                const std::string fall = std::to_string(n) + (start ? " start " : " result ") + std::to_string(E);
                EXPECT_EQ(a.storlek, b.storlek) << fall;
                EXPECT_EQ(a.kolumner, b.kolumner) << fall;
                EXPECT_EQ(a.R, b.R) << fall;
                EXPECT_EQ(a.pitch, b.pitch) << fall;
                EXPECT_FALSE(a.minsta) << fall;
            }
        }
    }
}

namespace {

// A click on "Utan HCP" that comes while the result page lets events run at one
// of its trace steps: the click redraws the page at once, and whatever the page
// shows afterwards (rows, header line, box) agrees with the box.
struct Klickställe {
    const char* namn;
    std::string spår;  // the trace of the rebuild so far when the click comes
};

void PrintTo(const Klickställe& k, std::ostream* os) { *os << k.namn; }

class Klickunderbygget : public Huvudsida, public ::testing::WithParamInterface<Klickställe> {};

TEST_P(Klickunderbygget, RowsHeaderLineAndBoxComeFromOneReading) {
    par(5);
    data.tävlingsfil.Hcp_läge = 1;
    // Ranked with handicap (column 5) pair 5 leads; without (column 2) pair 1.
    for (int pos = 1; pos <= 5; ++pos) data.Placeringstabell(5, pos) = static_cast<int16>(6 - pos);
    visa->Resultat_finns = 1;
    visa->Resultat_klara = 10;
    visa->Resultat_totalt = 40;
    data.tävlingsfil.Brickor_klara = 2;
    bool klickad = false;
    host.under_paus = [&](int) {
        if (klickad || visa->Loop.Statuskoder != GetParam().spår) return;
        klickad = true;
        visa->Utan_hcp->click();
    };
    visa->Loop.Statuskoder.clear();
    bygg();
    host.under_paus = {};
    ASSERT_TRUE(klickad);
    ASSERT_TRUE(visa->Utan_hcp->isChecked());
    EXPECT_EQ(text(visa->Headertxt).rfind("Resultat utan handikapp.", 0), 0u) << text(visa->Headertxt);
    EXPECT_EQ(text(visa->Namn[1]), w("Anna Par1 - Örjan Åkesson"));
    EXPECT_TRUE(visa->Handicap1[1]->isHidden());
    EXPECT_TRUE(visa->Utan_hcp->isEnabled());
    EXPECT_EQ(visa->Pip_väntar, 0);
}

INSTANTIATE_TEST_SUITE_P(Spår, Klickunderbygget,
                         ::testing::Values(Klickställe{"BeforeTheCalculation", "5"},
                                           Klickställe{"AtTheResultPagesStart", "56789"},
                                           Klickställe{"AfterTheRows", "5678910"},
                                           Klickställe{"AtTheEnd", "567891011"}),
                         [](const ::testing::TestParamInfo<Klickställe>& i) { return std::string(i.param.namn); });

}  // namespace
