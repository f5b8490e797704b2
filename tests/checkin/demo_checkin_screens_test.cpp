// Check-in on the demo club as the room sees it: the proposals of a name and
// of a number, and the partner proposals, on a projector and on a small screen.
// With OMBRASKO_BILDMAPP set, the pictures are saved there to be looked at.
#include <QApplication>
#include <QKeyEvent>
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/Ombrasko_visa.h"
#include "app/qt_app.h"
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
    for (int i = 0; i < 400 && !visa.Image2->isVisibleTo(&visa); ++i) visa.Timer6_Timer();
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

INSTANTIATE_TEST_SUITE_P(Skärmar, Incheckningsbilder, ::testing::Values(Storlek{1920, 1080}, Storlek{800, 600}),
                         [](const auto& info) {
                             return std::to_string(info.param.bredd) + "x" + std::to_string(info.param.höjd);
                         });

}  // namespace
