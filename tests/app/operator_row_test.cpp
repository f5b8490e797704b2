// The operator row on the real window, offscreen, at the sizes clubs use: every
// control whole, clickable where it stands, in the design's order. With
// OMBRASKO_SCREENSHOTS set to a folder the test leaves a picture of each window
// there, to be looked at.
#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "app/Ombrasko_visa.h"
#include "app/autolabel.h"
#include "app/qt_app.h"
#include "platform/qt/qstring_text.h"
#include "support/fake_serial.h"
#include "support/temp_dir.h"
#include "support/test_host.h"

namespace {

struct Skärm : platform::Skärmar {
    platform::Skärmyta första;
    explicit Skärm(platform::Skärmyta s) : första(s) {}
    platform::Skärmyta första_skärmen() const override { return första; }
};

struct Storlek {
    int bredd, höjd;
};

void PrintTo(const Storlek& f, std::ostream* os) { *os << f.bredd << "x" << f.höjd; }

class Operatörsrad : public ::testing::TestWithParam<Storlek> {
protected:
    void SetUp() override {
        qt_app();
        const Storlek s = GetParam();
        skärm = std::make_unique<Skärm>(platform::Skärmyta{s.bredd, s.höjd});
        data.Show_Mapp = "C:\\ombrasko\\show";
        visa = std::make_unique<Ombrasko_visa>(data);
        visa->Skärmkälla = skärm.get();
        visa->MSComm1 = std::make_unique<FakeSerie>();
        visa->Size_Width = std::to_string(s.bredd);
        visa->Size_Height = std::to_string(s.höjd);
        visa->Start_Screen2 = "0";
        visa->Klubb = "Bridgeklubben Demo";
        visa->Fjärr_Aktiv = 1;
        visa->Fjärr_Auto = 1;  // no remote anywhere: "Port:'Saknas'"
        visa->Uppstart_procedur = "Start_up";
        visa->Layoutpass();
        // What the main loop shows in the row on a club evening.
        visa->Label_medel->setText("Medel: 52,35");
        visa->Label_cafe->setText("(12 o 10 o 3)");
        visa->Label_Monitor->setText("10");
        visa->Label_trafik->setText("Tim:3 Min:05 Sek:09 Status:14");
        visa->Frame_Show(1);
        visa->show();
    }
    void TearDown() override { visa.reset(); }

    TempDir dir;
    TestHost host;
    Data data;
    std::unique_ptr<Skärm> skärm;
    std::unique_ptr<Ombrasko_visa> visa;
};

// The width a control needs to show its caption whole.
int behövd_bredd(QWidget* w) {
    const QFontMetrics fm(w->font());
    if (auto* e = qobject_cast<QLineEdit*>(w)) return fm.horizontalAdvance(e->text()) + 4;
    if (auto* l = qobject_cast<QLabel*>(w)) return fm.horizontalAdvance(l->text());
    auto* b = qobject_cast<QAbstractButton*>(w);
    const int text = fm.horizontalAdvance(b->text());
    if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
        const bool ruta = qobject_cast<QCheckBox*>(w) != nullptr;
        return text + w->style()->pixelMetric(ruta ? QStyle::PM_IndicatorWidth : QStyle::PM_ExclusiveIndicatorWidth) +
               w->style()->pixelMetric(ruta ? QStyle::PM_CheckBoxLabelSpacing : QStyle::PM_RadioButtonLabelSpacing);
    }
    return text + 2;
}

TEST_P(Operatörsrad, EveryControlIsWholeClickableAndInItsOrder) {
    Ombrasko_visa& v = *visa;
    std::vector<QWidget*> rad;
    for (int i : {0, 11, 12, 2, 3, 4, 5}) rad.push_back(v.Knapp[i]);
    rad.push_back(v.Label1);
    rad.push_back(v.Tid);
    for (int i : {6, 7}) rad.push_back(v.Knapp[i]);
    rad.push_back(v.Label6);
    for (int i : {1, 8, 9, 10}) rad.push_back(v.Knapp[i]);
    for (QWidget* w : std::initializer_list<QWidget*>{v.Utan_hcp, v.Check_ljud, v.Label_Fjärroff, v.Label_fjärron,
                                                      v.Option_Remote,
                                                      v.Label_Port, v.Label_medel, v.Label_cafe})
        rad.push_back(w);
    rad.push_back(v.Knapp[13]);
    rad.push_back(v.Label_Monitor);

    const QRect fönster = v.rect();
    int förra_höger = -1;
    for (QWidget* w : rad) {
        SCOPED_TRACE(w->objectName().toStdString());
        const QRect r = w->geometry();
        ASSERT_TRUE(w->isVisibleTo(&v));
        EXPECT_TRUE(fönster.contains(r)) << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
        EXPECT_GE(r.left(), förra_höger);  // in order, touching no neighbour
        förra_höger = r.right() + 1;
        EXPECT_GE(r.width(), behövd_bredd(w));
        // Nothing lies over it: a click at its middle reaches it.
        EXPECT_EQ(v.childAt(r.center()), w);
    }
    // The uptime last, to the right edge.
    EXPECT_GE(v.Label_trafik->x(), förra_höger);
    EXPECT_LE(v.Label_trafik->geometry().right(), fönster.right());
    // In the row's font, never smaller: what it draws is its leading words that
    // fit in its place, the rest left out.
    auto* trafik = static_cast<Autoetikett*>(v.Label_trafik);
    EXPECT_EQ(trafik->font().pointSizeF(), v.Label_medel->font().pointSizeF());
    // In the first hour and after it.
    for (const char* text : {"Tim:3 Min:05 Sek:09 Status:14", "Minuter:25 Sekunder:09 Status:14"}) {
        SCOPED_TRACE(text);
        trafik->setText(text);
        const QString synlig = trafik->synlig_text();
        EXPECT_TRUE(trafik->text().startsWith(synlig)) << synlig.toStdString();
        EXPECT_TRUE(synlig.isEmpty() || synlig.size() == trafik->text().size() || trafik->text()[synlig.size()] == ' ')
            << synlig.toStdString();
        if (!synlig.isEmpty()) {
            EXPECT_LE(QFontMetrics(trafik->font()).horizontalAdvance(synlig), trafik->contentsRect().width());
        }
        // Where the row leaves room, at least the uptime's first word is shown:
        // from 1280 pixels always; at 800 the row's spare room takes the short
        // word of an evening's run ("Tim:3"), not the first hour's.
        const bool kort = QString(text).startsWith("Tim:");
        if (GetParam().bredd >= 1280 || (GetParam().bredd == 800 && kort)) {
            EXPECT_FALSE(synlig.isEmpty());
        }
    }

    if (const char* mapp = std::getenv("OMBRASKO_SCREENSHOTS")) {
        const Storlek s = GetParam();
        v.grab().save(QString("%1/operator_row_%2x%3.png").arg(mapp).arg(s.bredd).arg(s.höjd));
    }
}

INSTANTIATE_TEST_SUITE_P(Skärmar, Operatörsrad,
                         ::testing::Values(Storlek{800, 600}, Storlek{1024, 768}, Storlek{1280, 1024},
                                           Storlek{1920, 1080}),
                         [](const ::testing::TestParamInfo<Storlek>& i) {
                             return std::to_string(i.param.bredd) + "x" + std::to_string(i.param.höjd);
                         });

}  // namespace
