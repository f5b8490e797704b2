/*
 * Builds and runs the window for one café question. The constructor lays out pictures, texts and a
 * row of buttons from the design of its Sort, with sizes turned from twips into pixels. A key,
 * caught on the window or by the event filter on each button, or a button click writes an answer
 * code into the main window's Retur and closes the window. closeEvent then runs Form_Unload, which
 * turns a missing answer into "A", gives the focus back to the main window and deletes the window
 * later. stängd_ makes that closing run once and silences later keys and clicks.
 */
#include "checkin/cafe_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPixmap>
#include <QScreen>

#include "app/Ombrasko_visa.h"
#include "platform/qt/keys.h"
#include "platform/qt/qstring_text.h"
#include "platform/qt/qt_measure.h"

using platform::qs;

namespace cafe {

namespace {

// Fifteen twips to a pixel, rounded to the nearest: 600 twips gives 607/15 = 40 pixels, and 8595
// gives 573.
int px(int twips) { return (twips + 7) / 15; }
QRect ruta(int vänster, int topp, int bredd, int höjd) { return QRect(px(vänster), px(topp), px(bredd), px(höjd)); }

// &H00BBGGRR colours of the design.
const QColor Grön(0, 128, 0);
const QColor Mörkblå(0, 0, 128);

// The drawing in twips: the picture column at the left, the texts beside it,
// the help lines over the row of buttons at the bottom.
constexpr int Marginal = 120;
constexpr int Textvänster = 1080;
constexpr int Knapptopp = 2130, Knapphöjd = 615;
constexpr int Hjälptopp = 1650, Hjälphöjd = 450;
constexpr int Avbrytbredd = 1275, Avbrytlucka = 300, Knapplucka = 90;

// Makes a centred, wrapping label in the given font and text colour; plain text keeps characters
// in the design texts from being read as markup.
QLabel* etikett(QWidget* förälder, const char* namn, QRect r, const platform::Typsnitt& t, QColor färg) {
    auto* l = new QLabel(förälder);
    l->setObjectName(namn);
    l->setGeometry(r);
    l->setFont(platform::qfont(t));
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    l->setTextFormat(Qt::PlainText);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, färg);
    l->setPalette(p);
    return l;
}

// Scales the picture file from bildmapp into the rectangle with its proportions kept; a missing or
// unreadable file leaves the label empty.
QLabel* bild(QWidget* förälder, const char* namn, QRect r, const QString& fil) {
    auto* l = new QLabel(förälder);
    l->setObjectName(namn);
    l->setGeometry(r);
    l->setAlignment(Qt::AlignCenter);
    const QPixmap p(Frågefönster::bildmapp() + "/" + fil);
    if (!p.isNull()) l->setPixmap(p.scaled(r.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    return l;
}

}  // namespace

QString Frågefönster::bildmapp() { return QCoreApplication::applicationDirPath() + "/incheckning"; }

Frågefönster::Frågefönster(Ombrasko_visa& h, Sort s) : QWidget(nullptr), huvud(h), sort(s) {
    const Design& d = design(sort);
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(qs(d.rubrik));
    setFixedSize(px(d.bredd), px(d.höjd));

    Picture1 = bild(this, "Picture1", ruta(Marginal, Marginal, 600, 600), "cafe.png");
    Picture2 = bild(this, "Picture2", ruta(60, 780, 900, 780), sort == Sort::Smörgåsar ? "smorgas.png" : "kaffe.png");

    const platform::Typsnitt rubrik{"Arial", 15.75, true, false};
    const platform::Typsnitt hjälp{"Arial", 9.75, false, false};
    const int textbredd = d.bredd - Textvänster - Marginal;
    Text_header = etikett(this, "Text_header", ruta(Textvänster, 60, textbredd, 435), rubrik, Grön);
    Text_header->setText(qs(d.Text_header));
    Text_namn = etikett(this, "Text_namn", ruta(Textvänster, 495, textbredd, 1125), rubrik, Grön);
    Text_namn->setText(qs(d.Text_namn));

    // The cancel button stands apart at the left; the answer buttons share the rest.
    const int n = static_cast<int>(d.knappar.size()) - 1;
    // The answer buttons start after the cancel button and its gap: 120 + 1275 + 300 = 1695 twips.
    const int första = Marginal + Avbrytbredd + Avbrytlucka;
    // Each answer button gets an equal share of the width left after the right margin and the gaps
    // between them. For the sandwich question n = 5 and (8595 − 120 − 1695 − 4·90) / 5 = 1284
    // twips; for coffee n = 3 gives 1515. n counts every button but cancel, so the design's list
    // must hold the cancel button.
    const int bredd = (d.bredd - Marginal - första - (n - 1) * Knapplucka) / n;
    int vänster = första;
    for (const Knappdesign& k : d.knappar) {
        auto* b = new QPushButton(qs(k.text), this);
        b->setObjectName(QStringLiteral("Knapp_%1").arg(k.index));
        b->setFocusPolicy(Qt::StrongFocus);
        if (k.index == 5) {
            b->setGeometry(ruta(Marginal, Knapptopp, Avbrytbredd, Knapphöjd));
        } else {
            b->setGeometry(ruta(vänster, Knapptopp, bredd, Knapphöjd));
            vänster += bredd + Knapplucka;
        }
        // Only the default button's caption is bold.
        QFont f = platform::qfont({"MS Sans Serif", 8.25, k.index == d.standardknapp, false});
        b->setFont(f);
        if (k.index == d.standardknapp) b->setDefault(true);
        const auto index = static_cast<int16>(k.index);
        // The index is copied into the lambda, so each button reports its design index and not its
        // place in the row.
        connect(b, &QPushButton::clicked, this, [this, index] { Knapp_Click(index); });
        // The window sees every key before the button that has the focus.
        b->installEventFilter(this);
        // Knapp is indexed by design index, not row position, so for the coffee question slots 3
        // and 4 get no button; the Enter loop in tangent checks each slot before using it.
        Knapp[static_cast<std::size_t>(k.index)] = b;
    }
    Label2 = etikett(this, "Label2", ruta(Marginal, Hjälptopp, Avbrytbredd, Hjälphöjd), hjälp, Mörkblå);
    Label2->setText(qs(d.Label2));
    Label1 = etikett(this, "Label1", ruta(första, Hjälptopp, d.bredd - Marginal - första, Hjälphöjd), hjälp, Mörkblå);
    Label1->setText(qs(d.Label1));

    // Tab goes along the row from the left; the default button has the focus.
    QWidget* förra = nullptr;
    for (const Knappdesign& k : d.knappar) {
        QWidget* b = Knapp[static_cast<std::size_t>(k.index)];
        if (förra) setTabOrder(förra, b);
        förra = b;
    }
    Knapp[static_cast<std::size_t>(d.standardknapp)]->setFocus();

    // Centred on the screen of the main window.
    const QScreen* skärm = huvud.screen() ? huvud.screen() : QGuiApplication::primaryScreen();
    if (skärm) move(skärm->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

std::string Frågefönster::procedur(const char* namn) const {
    return std::string(sort == Sort::Smörgåsar ? "Ombrasko_Show_Cafe:" : "Ombrasko_Show_Kaffe:") + namn;
}

void Frågefönster::Form_Load() {
    huvud.data.steg(procedur("Form_Load"), [&] { huvud.data.Logga(std::string(design(sort).laddtext)); });
}

void Frågefönster::sätt_fråga(const std::string& text) {
    Text_namn->setText(qs(text));
    QFont f = platform::qfont({"Arial", 15.75, true, false});
    // Shrinks the bold Arial text by 0.75 point at a time until the wrapped question fits the
    // label. If it never fits, the font stays at the last size tried, 8.25 point.
    for (double pt = f.pointSizeF(); pt >= 8; pt -= 0.75) {
        f.setPointSizeF(pt);
        const QRect behov = QFontMetrics(f).boundingRect(QRect(0, 0, Text_namn->width(), 100000),
                                                        Qt::TextWordWrap | Qt::AlignHCenter, Text_namn->text());
        if (behov.height() <= Text_namn->height() && behov.width() <= Text_namn->width()) break;
    }
    Text_namn->setFont(f);
}

void Frågefönster::Form_KeyDown(int16 KeyCode, int16 /*Shift*/) {
    huvud.data.steg(procedur("Form_KeyDown"), [&] {
        // Keys that arrive after the closing steps have run give no answer.
        if (stängd_) return;
        if (const auto svar = svar_för_tangent(sort, KeyCode)) {
            // Retur is set before close, so Form_Unload, run from closeEvent, finds an answer and
            // keeps it instead of writing "A".
            huvud.Retur = *svar;
            close();
        }
    });
}

void Frågefönster::Knapp_Click(int16 Index) {
    const std::string proc = procedur("Knapp_Click");
    // A click after the closing steps is ignored and logs nothing.
    if (stängd_) return;
    huvud.data.steg(proc, [&] { huvud.data.Loggflagga = "1"; });
    huvud.data.steg(proc, [&] { huvud.Retur = svar_för_knapp(Index); });
    close();
}

void Frågefönster::Form_Unload() {
    // closeEvent can come more than once; the flag lets the steps run only once, and it also
    // blocks keys and clicks.
    if (stängd_) return;
    stängd_ = true;
    const std::string proc = procedur("Form_Unload");
    Data& data = huvud.data;
    data.steg(proc, [&] { data.Loggflagga = "1"; });
    // A window closed from its frame has no answer yet, so it leaves "A".
    data.steg(proc, [&] { huvud.Retur = svar_vid_stängning(huvud.Retur); });
    data.steg(proc, [&] {
        huvud.setEnabled(true);
        huvud.raise();
        huvud.activateWindow();
    });
    // Only the coffee question hands the focus to the main window's button 3; when that button is
    // missing, the step throws Körfel with Fel_ogiltigt_anrop.
    if (sort == Sort::Kaffe)
        data.steg(proc, [&] {
            if (!huvud.Knapp[3]) throw platform::Körfel(platform::Fel_ogiltigt_anrop);
            huvud.Knapp[3]->setFocus();
        });
    data.steg(proc, [&] { data.Logga(std::string(design(sort).stängtext)); });
    hide();
    // Deletion waits for the event loop, so handlers still running in this window, such as
    // Form_KeyDown around close(), return first.
    deleteLater();
}

bool Frågefönster::tangent(QKeyEvent* e) {
    const auto k = platform::windowstangent(*e);
    // Keys that the platform layer cannot map to a Windows code are left to Qt.
    if (!k) return false;
    if (k->KeyCode == 13) {
        // Enter presses the button that has the focus, the default button when
        // none of them has it.
        QWidget* f = focusWidget();
        for (QPushButton* b : Knapp)
            if (b && b == f) {
                b->click();
                return true;
            }
        Knapp[static_cast<std::size_t>(design(sort).standardknapp)]->click();
        return true;
    }
    Form_KeyDown(k->KeyCode, k->Shift);
    // Only the listed keys answer: the blank, which would press the button that
    // has the focus, is taken here and does nothing.
    if (k->KeyCode == 32) return true;
    // After a key has closed the window, the event is consumed and goes no further; keys with no
    // answer pass on to Qt.
    return stängd_;
}

void Frågefönster::keyPressEvent(QKeyEvent* e) {
    if (tangent(e)) e->accept();
    else QWidget::keyPressEvent(e);
}

bool Frågefönster::eventFilter(QObject* objekt, QEvent* händelse) {
    // Keys sent to the buttons come here first; returning true stops them before the button sees
    // them.
    if (händelse->type() == QEvent::KeyPress) return tangent(static_cast<QKeyEvent*>(händelse));
    return QWidget::eventFilter(objekt, händelse);
}

void Frågefönster::closeEvent(QCloseEvent* e) {
    Form_Unload();
    e->accept();
}

}  // namespace cafe

// The check-in sets the question first: that creates the window and runs its
// opening; then the window shows without waiting.
namespace {

template <class Fönster>
void visa_fråga(Ombrasko_visa& v, QPointer<Fönster>& fönster, const std::string& fråga) {
    if (fönster) {
        // An earlier question still open gives way; its closing answer is not this one's.
        const std::string Retur = v.Retur;
        fönster->close();
        // Closing the earlier window writes "A" into an empty Retur, so the value saved before
        // closing is put back.
        v.Retur = Retur;
    }
    auto* f = new Fönster(v);
    // The QPointer turns null once the window deletes itself, so a question already closed is not
    // closed again.
    fönster = f;
    f->Form_Load();
    // The opening steps and their log run before the question text is set and the window shows.
    f->sätt_fråga(fråga);
    f->show();
    f->raise();
    f->activateWindow();
}

}  // namespace

void Ombrasko_visa::Visa_Show_Cafe(const std::string& fråga) { visa_fråga(*this, Cafefönster, fråga); }

void Ombrasko_visa::Visa_Show_Kaffe(const std::string& fråga) { visa_fråga(*this, Kaffefönster, fråga); }
