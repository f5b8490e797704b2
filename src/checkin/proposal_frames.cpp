// The nine proposal frames of the main page: made with their labels, placed in
// rows above the guidance line, chosen by a click, and the selectors' blink.
#include <QCoreApplication>
#include <QMouseEvent>
#include <array>
#include <cmath>
#include <functional>

#include "app/Ombrasko_visa.h"
#include "checkin/frame_rules.h"
#include "platform/errors.h"
#include "platform/qt/qstring_text.h"
#include "platform/qt/qt_measure.h"

using platform::Körfel;

namespace {

int px(double twips) { return static_cast<int>(std::lround(twips / platform::Twips_per_pixel)); }

// A proposal frame: a click on it, or on any of its labels (which leave the
// mouse to their frame), chooses it.
class Förslagsram : public QFrame {
public:
    Förslagsram(QWidget* förälder, std::function<void()> klick) : QFrame(förälder), klick_(std::move(klick)) {}

protected:
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton) e->accept();
        else QFrame::mousePressEvent(e);
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) {
            e->accept();
            klick_();
            return;
        }
        QFrame::mouseReleaseEvent(e);
    }

private:
    std::function<void()> klick_;
};

// &H00BBGGRR colours of the design.
const QColor Grön(0, 128, 0);
const QColor Mörkblå(0, 0, 128);

// The design of a proposal frame's labels, in twips at scale 1.
struct Etikettdesign {
    const char* namn;
    double left, top, bredd, höjd;
    platform::Typsnitt typsnitt;
    const QColor* färg;
    bool höger;
};

std::array<Etikettdesign, 6> etikettdesign(int i) {
    const platform::Typsnitt stor{"Arial", 39, true, false};
    const platform::Typsnitt namn{"Arial", 15.75, true, false};
    const platform::Typsnitt adress{"Arial", 9.75, false, false};
    // The postal line has the window's standard font.
    const platform::Typsnitt ort{"MS Sans Serif", 8.25, false, false};
    const bool kid_vänster = i == 4 || i == 7 || i == 8 || i == 9;
    return {{
        {"text_siffra", 60, 0, 555, 735, stor, &Grön, false},
        {"Text_Namn", 660, 60, i == 8 ? 4395.0 : 4275.0, 375, namn, &Mörkblå, false},
        {"Text_Kid", kid_vänster ? 3180.0 : 3210.0, 480, 735, 315, namn, &Grön, true},
        {"Text_Mid", i >= 7 ? 3960.0 : 3975.0, 480, 915, i == 3 ? 315.0 : 375.0, namn, &Mörkblå, true},
        {"Text_Adress", 660, 420, 2475, 255, adress, nullptr, false},
        {"Text_ort", 660, 660, 3000, 195, ort, nullptr, false},
    }};
}

QLabel* etikett(QWidget* ram, const Etikettdesign& d, int i) {
    auto* l = new QLabel(ram);
    l->setObjectName(QStringLiteral("%1_%2").arg(QString::fromUtf8(d.namn)).arg(i));
    if (d.färg) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, *d.färg);
        l->setPalette(p);
    }
    l->setAlignment((d.höger ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
    return l;
}

// Frame i and its labels at scale f of the design: a page too narrow for a row
// of three designed frames gets smaller frames, so that no selector is cut off.
void skala_ram(QFrame* ram, const std::array<QLabel*, 6>& etiketter, int i, double f) {
    ram->resize(px(incheckning::Ram_bredd * f), px(incheckning::Ram_höjd * f));
    const auto design = etikettdesign(i);
    for (std::size_t k = 0; k < design.size(); ++k) {
        const Etikettdesign& d = design[k];
        etiketter[k]->setGeometry(px(d.left * f), px(d.top * f), px(d.bredd * f), px(d.höjd * f));
        platform::Typsnitt t = d.typsnitt;
        t.storlek *= f;
        etiketter[k]->setFont(platform::qfont(t));
    }
}

}  // namespace

void Ombrasko_visa::skapa_förslagsramar() {
    for (int i = 1; i <= 9; ++i) {
        const auto k = static_cast<std::size_t>(i);
        auto* ram = new Förslagsram(Frame[1], [this, i] { Frame_namn_Click(static_cast<int16>(i)); });
        ram->setObjectName(QStringLiteral("Frame_namn_%1").arg(i));
        ram->setFrameShape(QFrame::NoFrame);
        // The frame has the system's ordinary control background, not the
        // page's: it is drawn whole, over the lists and pictures of the page.
        ram->setAutoFillBackground(true);
        QPalette p = ram->palette();
        p.setColor(QPalette::Window, palette().color(QPalette::Button));
        ram->setPalette(p);
        ram->setVisible(false);
        Frame_namn[k] = ram;
        const auto design = etikettdesign(i);
        text_siffra[k] = etikett(ram, design[0], i);
        text_siffra[k]->setText(QString::number(i));
        Text_Namn[k] = etikett(ram, design[1], i);
        Text_Kid[k] = etikett(ram, design[2], i);
        Text_Mid[k] = etikett(ram, design[3], i);
        Text_Adress[k] = etikett(ram, design[4], i);
        Text_ort[k] = etikett(ram, design[5], i);
        skala_ram(ram, {text_siffra[k], Text_Namn[k], Text_Kid[k], Text_Mid[k], Text_Adress[k], Text_ort[k]}, i, 1);
    }
    // Key preview sees the keys of every control of the window.
    if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
}

void Ombrasko_visa::Frame_namn_flytta(int16 n) {
    constexpr std::string_view proc = "Ombrasko_visa:Frame_namn_flytta";
    incheckning::Förslagslayout l;
    const double f = incheckning::förslagsskala(Layout.Frame[1].width);
    // The frames take the page's scale when it has changed (a new layout pass).
    if (Frame_namn[1] && Frame_namn[1]->width() != px(incheckning::Ram_bredd * f))
        for (int i = 1; i <= 9; ++i) {
            const auto k = static_cast<std::size_t>(i);
            data.steg(proc, [&] {
                skala_ram(Frame_namn[k], {text_siffra[k], Text_Namn[k], Text_Kid[k], Text_Mid[k], Text_Adress[k],
                                          Text_ort[k]},
                          i, f);
            });
        }
    data.steg(proc, [&] {
        l = incheckning::förslagslayout(n, incheckning::Ram_bredd * f, incheckning::Ram_höjd * f,
                                        Layout.Frame[1].width, Layout.text_rad.top, Layout.text_val.height, f);
    });
    for (int i = 1; i <= 9; ++i) {
        const auto k = static_cast<std::size_t>(i);
        data.steg(proc, [&] {
            if (l.dölj_alla) Frame_namn[k]->setVisible(false);
            else if (l.ram[k]) {
                Frame_namn[k]->move(px(l.ram[k]->left), px(l.ram[k]->top));
                // Above whatever the page has put up since the last layout.
                Frame_namn[k]->raise();
            }
        });
    }
    data.steg(proc, [&] { text_val->move(text_val->x(), px(l.text_val_top)); });
    Pip_väntar = -1;
}

void Ombrasko_visa::Frame_namn_Click(int16 Index) {
    data.steg("Ombrasko_visa:Frame_namn_Click", [&] {
        if (Index < 1 || Index > 9) throw Körfel(platform::Fel_index);
        const std::string väljare = platform::från_qs(text_siffra[static_cast<std::size_t>(Index)]->text());
        if (väljare.empty()) throw Körfel(platform::Fel_ogiltigt_anrop);
        int16 KeyCode = static_cast<unsigned char>(väljare.front());
        int16 Shift = 0;
        Form_KeyDown(KeyCode, Shift);
    });
}

void Ombrasko_visa::Timer2_Timer() {
    constexpr std::string_view proc = "Ombrasko_visa:Timer2_Timer";
    const incheckning::Blinksteg b = incheckning::blinksteg(Incheckning.Blinkräknare);
    Incheckning.Blinkräknare = b.räknare;
    if (b.synlig)
        for (int i = 1; i <= 9; ++i)
            data.steg(proc, [&] { text_siffra[static_cast<std::size_t>(i)]->setVisible(*b.synlig); });
    data.steg(proc, [&] { Timer2.setInterval(incheckning::Blink_intervall_ms); });
}
