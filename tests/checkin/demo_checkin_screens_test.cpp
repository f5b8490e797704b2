// Check-in on the demo club as the room sees it: the proposals of a name and
// of a number, and the partner proposals, on a projector and on a small screen.
// With OMBRASKO_BILDMAPP set, the pictures are saved there to be looked at.
#include <QApplication>
#include <QKeyEvent>
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/Ombrasko_visa.h"
#include "app/qt_app.h"
#include "platform/files.h"
#include "platform/qt/qstring_text.h"
#include "platform/text.h"
#include "support/demo_club.h"
#include "support/fake_screens.h"
#include "support/temp_dir.h"
#include "support/test_host.h"

using platform::w;

namespace {

struct Storlek {
    int bredd, höjd;
};

void PrintTo(const Storlek& f, std::ostream* os) { *os << f.bredd << "x" << f.höjd; }

class Incheckningsbilder : public ::testing::TestWithParam<Storlek> {
protected:
    void SetUp() override {
        kopiera_demoklubb(dir, GetParam().bredd, GetParam().höjd);
        skärmar.första = {GetParam().bredd, GetParam().höjd};
        visa.Programmapp = "C:\\ombrasko\\show";
        visa.Skärmkälla = &skärmar;
        visa.Form_Load();
        visa.Timer7_Timer();
        visa.Timer3_Timer();  // the start-up: settings, register and partner history
        visa.show();
        visa.Frame_Show(1);
        visa.KeyPreview = true;
    }

    void skriv(const std::string& tangenter) {
        for (char c : tangenter) {
            const int qt = c >= 'a' && c <= 'z' ? Qt::Key_A + (c - 'a') : c;
            QKeyEvent e(QEvent::KeyPress, qt, Qt::NoModifier);
            QApplication::sendEvent(&visa, &e);
        }
    }
    QImage bild(const char* namn) {
        visa.Huvud();
        QImage b = visa.grab().toImage();
        if (const char* mapp = std::getenv("OMBRASKO_BILDMAPP"))
            b.save(QString::fromUtf8(mapp) + QString("/incheckning_%1_%2.png").arg(GetParam().bredd).arg(namn));
        return b;
    }
    std::vector<std::string> namn() const {
        std::vector<std::string> n;
        for (int i = 1; i <= 9; ++i)
            if (visa.Frame_namn[static_cast<std::size_t>(i)]->isVisibleTo(&visa))
                n.push_back(platform::från_qs(visa.Text_Namn[static_cast<std::size_t>(i)]->text()));
        return n;
    }
    // Every visible proposal, its selector with it, lies inside the main page and
    // between the status line above and the guidance line below.
    void står_på_sidan() const {
        const QRect sida = visa.Frame[1]->rect();
        for (int i = 1; i <= 9; ++i) {
            QWidget* ram = visa.Frame_namn[static_cast<std::size_t>(i)];
            if (!ram->isVisibleTo(&visa)) continue;
            EXPECT_TRUE(sida.contains(ram->geometry())) << "frame " << i;
            EXPECT_LT(ram->geometry().bottom(), visa.text_rad->y()) << "frame " << i;
            EXPECT_GT(ram->y(), visa.text_val->geometry().bottom()) << "frame " << i;
        }
    }

    QApplication& app = qt_app();
    TempDir dir;
    TestHost host;
    Data data;
    Testskärmar skärmar;
    Ombrasko_visa visa{data};
};

TEST_P(Incheckningsbilder, NameProposals) {
    ASSERT_EQ(visa.Uppstart_klar, -1);
    skriv("s");
    EXPECT_EQ(namn(), (std::vector<std::string>{w("Sven Rosén"), w("Tove Sjöberg"), "Gun Sandberg", "Stig Strand"}));
    EXPECT_EQ(platform::från_qs(visa.text_val->text()),
              w("Just nu inmatat 'S' - Visar att Du har fyra olika val! Välj med GRÖN SIFFRA!"));
    står_på_sidan();
    bild("namn_S");
    skriv("t");
    EXPECT_EQ(namn(), (std::vector<std::string>{"Stig Strand"}));
    står_på_sidan();
    bild("namn_ST");
}

TEST_P(Incheckningsbilder, NumberProposals) {
    skriv("47");
    EXPECT_EQ(namn().size(), 9u);
    EXPECT_EQ(platform::från_qs(visa.text_val->text()),
              "'47' - Det \xE4r tyv\xE4rr f\xF6r m\xE5nga val, alla kan inte visas. Forts\xE4tt att mata in siffror!");
    står_på_sidan();
    bild("nummer_47");
    skriv("2");
    EXPECT_EQ(namn().size(), 9u);  // 4720 .. 4729 but the barred Kid 29
    EXPECT_EQ(platform::från_qs(visa.text_val->text()),
              "'472' - Just nu finns nio olika val! V\xE4lj namnet med den stora GR\xD6NA BOKSTAVEN!");
    står_på_sidan();
    bild("nummer_472");
}

TEST_P(Incheckningsbilder, PartnerProposals) {
    skriv("dav1");  // David Dahl has played with four members
    EXPECT_EQ(visa.Member1, 4);
    EXPECT_EQ(namn().size(), 4u);
    EXPECT_EQ(platform::från_qs(visa.text_rad->text()), w("Förslag på partner! Ange 'GRÖN SIFFRA'"));
    står_på_sidan();
    bild("partner");
}

// While nobody is registered the list picture stands centred under the title;
// the proposals of a check-in come up above the guidance line on the same page.
// The picture leaves the proposals' rows free, so no proposal is drawn over it.
TEST_P(Incheckningsbilder, ListPictureClearOfProposals) {
    ASSERT_EQ(visa.Uppstart_klar, -1);
    ASSERT_EQ(data.tävlingsfil.Antal_par, 0);
    for (int i = 0; i < 400 && !visa.Image2->isVisibleTo(&visa); ++i) {
        visa.Timer6_Timer();
        visa.vänta_på_bilder();
    }
    ASSERT_TRUE(visa.Image2->isVisibleTo(&visa)) << "the list picture never came up";
    EXPECT_GE(visa.Image2->y(), visa.Headertxt->geometry().bottom()) << "the picture reaches into the title";
    for (const char* tangenter : {"s", "47"}) {
        skriv(tangenter);
        ASSERT_FALSE(namn().empty()) << tangenter;
        står_på_sidan();
        for (int i = 1; i <= 9; ++i) {
            QWidget* ram = visa.Frame_namn[static_cast<std::size_t>(i)];
            if (!ram->isVisibleTo(&visa)) continue;
            EXPECT_FALSE(visa.Image2->geometry().intersects(ram->geometry()))
                << "'" << tangenter << "': proposal " << i << " lies over the list picture";
        }
        bild((std::string("lista_") + tangenter).c_str());
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&visa, &esc);
    }
}

// ---- The check-in over a start list, with the box that removes a pair ---------------

// Seven pairs registered (Tage Lundin and Göran Åkesson first), the start list
// on the page and the removal box shown, as during a club's check-in.
class Startlistebilder : public Incheckningsbilder {
protected:
    void SetUp() override {
        Incheckningsbilder::SetUp();
        const int par[][2] = {{30, 24}, {20, 21}, {22, 23}, {25, 26}, {27, 28}, {31, 32}, {33, 34}};
        data.Partabell.skapa(7);
        for (int i = 0; i < 7; ++i) {
            Parpost& p = data.Partabell[i + 1];
            const Medlemspost& a = data.Medlemsregister[par[i][0]];
            const Medlemspost& b = data.Medlemsregister[par[i][1]];
            p.Medlem1 = par[i][0];
            p.Förnamn1 = a.Förnamn();
            p.Efternamn1 = a.Efternamn();
            p.Medlem2 = par[i][1];
            p.Förnamn2 = b.Förnamn();
            p.Efternamn2 = b.Efternamn();
        }
        data.tävlingsfil.Antal_par = 7;
        visa.SHOW_Funktion = 4;
        visa.Pip_väntar = -1;
        visa.Huvud();
        visa.Frame_delete->setVisible(true);
    }
    void TearDown() override { platform::sätt_felinjektion({}); }

    std::vector<QWidget*> synliga_ramar() const {
        std::vector<QWidget*> r;
        for (int i = 1; i <= 9; ++i)
            if (visa.Frame_namn[static_cast<std::size_t>(i)]->isVisibleTo(&visa))
                r.push_back(visa.Frame_namn[static_cast<std::size_t>(i)]);
        return r;
    }
    // The rows of the start list on the page.
    std::vector<QLabel*> listrader() const {
        std::vector<QLabel*> r;
        for (QLabel* l : visa.Frame[1]->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
            if (l->objectName().startsWith("Namn_") && l->isVisibleTo(&visa) && !l->text().isEmpty()) r.push_back(l);
        return r;
    }
    // What a player reads or clicks lies under nothing else: the proposals, the
    // three lines of the entry and the removal box stand apart.
    void står_fritt() const {
        std::vector<std::pair<std::string, QWidget*>> delar = {
            {"text_rad", visa.text_rad}, {"Text_hjälp", visa.Text_hjälp}, {"Frame_delete", visa.Frame_delete}};
        if (visa.text_val->isVisibleTo(&visa) && !visa.text_val->text().isEmpty())
            delar.push_back({"text_val", visa.text_val});
        int i = 0;
        for (QWidget* r : synliga_ramar()) delar.push_back({"proposal " + std::to_string(++i), r});
        const QRect sida = visa.Frame[1]->rect();
        for (std::size_t a = 0; a < delar.size(); ++a) {
            EXPECT_TRUE(sida.contains(delar[a].second->geometry())) << delar[a].first << " leaves the page";
            for (std::size_t b = a + 1; b < delar.size(); ++b)
                EXPECT_FALSE(delar[a].second->geometry().intersects(delar[b].second->geometry()))
                    << delar[a].first << " and " << delar[b].first << " overlap";
        }
    }
    // Every proposal is drawn whole: the corners of a frame, which none of its
    // labels covers, show the frame's own background wherever the list lies.
    void ogenomskinliga() {
        const QImage sida = visa.Frame[1]->grab().toImage();
        const QColor bakgrund = visa.palette().color(QPalette::Button);
        int i = 0;
        for (QWidget* ram : synliga_ramar()) {
            ++i;
            EXPECT_EQ(ram->palette().color(QPalette::Window), bakgrund);
            const QRect g = ram->geometry();
            for (QPoint p : {g.topLeft() + QPoint(1, 1), g.topRight() + QPoint(-1, 1), g.bottomLeft() + QPoint(1, -1),
                             g.bottomRight() + QPoint(-1, -1)})
                EXPECT_EQ(sida.pixelColor(p), bakgrund) << "proposal " << i << " at " << p.x() << "," << p.y();
        }
    }
};

TEST_P(Startlistebilder, NineProposalsStandWholeOverTheStartList) {
    ASSERT_EQ(visa.Uppstart_klar, -1);
    const std::vector<QLabel*> rader = listrader();
    ASSERT_EQ(rader.size(), 8u) << "the header and seven pairs";
    skriv("47");
    ASSERT_EQ(synliga_ramar().size(), 9u);
    // The list lies where the proposals come up: they are drawn over it.
    bool över_listan = false;
    for (QWidget* ram : synliga_ramar())
        for (QLabel* l : rader) över_listan |= ram->geometry().intersects(l->geometry());
    EXPECT_TRUE(över_listan);
    ogenomskinliga();
    står_fritt();
    bild("startlista_nio");
}

TEST_P(Startlistebilder, APartnerProposalStandsWholeBesideTheRemovalBox) {
    skriv("dav1");
    ASSERT_EQ(visa.Member1, 4);
    ASSERT_FALSE(synliga_ramar().empty());
    ogenomskinliga();
    står_fritt();
    bild("startlista_partner");
}

TEST_P(Startlistebilder, AFailedWriteIsSaidWhereNothingCoversIt) {
    platform::sätt_felinjektion([](platform::Filoperation op, std::string_view sökväg) {
        return op == platform::Filoperation::Lägg_till && sökväg.find("bridgeenter") != std::string_view::npos ? 75 : 0;
    });
    skriv("dav1");
    skriv("1");
    ASSERT_EQ(platform::från_qs(visa.text_val->text()),
              w("Anmälan kunde inte sparas! Tryck Enter för att försöka igen eller Esc för att börja om."));
    EXPECT_TRUE(visa.text_val->isVisibleTo(&visa));
    står_fritt();
    bild("startlista_sparfel");
}

INSTANTIATE_TEST_SUITE_P(Skärmar, Startlistebilder, ::testing::Values(Storlek{1920, 1080}, Storlek{800, 600}),
                         [](const auto& info) {
                             return std::to_string(info.param.bredd) + "x" + std::to_string(info.param.höjd);
                         });

INSTANTIATE_TEST_SUITE_P(Skärmar, Incheckningsbilder, ::testing::Values(Storlek{1920, 1080}, Storlek{800, 600}),
                         [](const auto& info) {
                             return std::to_string(info.param.bredd) + "x" + std::to_string(info.param.höjd);
                         });

}  // namespace
