#include "live/remote_panel.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "app/Ombrasko_visa.h"
#include "platform/host.h"
#include "platform/measure.h"
#include "platform/qt/qstring_text.h"
#include "platform/qt/qt_measure.h"
#include "platform/text.h"

using platform::host;
using platform::qs;
using platform::w;

namespace {

constexpr std::int32_t Knappyta = -1;         // the system's button face
constexpr std::int32_t Ljusblå = 0xFF8080;     // button 13 while the start screen shows
constexpr std::int32_t Mörkgrön = 0x008000;    // the minute buttons
constexpr std::int32_t Grön = 0x00FF00;        // the second buttons
constexpr std::int32_t Gul = 0x00C0C0;         // "Update" off
constexpr std::int32_t Röd = 0x0000FF;         // "Update" on
constexpr std::int32_t Textgrön = 0x004000;    // the heading and the clock copies

int px(double twips) { return static_cast<int>(std::lround(twips / platform::Twips_per_pixel)); }

void plats(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(px(left), px(top), px(width), px(height));
}

// A colour number as the settings keep it: red in the lowest byte, then green and blue.
QColor qfärg(std::int32_t nummer) {
    const auto u = static_cast<std::uint32_t>(nummer);
    return QColor(static_cast<int>(u & 0xFF), static_cast<int>((u >> 8) & 0xFF), static_cast<int>((u >> 16) & 0xFF));
}

void sätt_bakfärg(QPushButton* k, std::int32_t nummer) {
    k->setProperty("bakfärg", nummer);
    if (nummer == Knappyta) {
        k->setStyleSheet(QString());
        return;
    }
    const QColor c = qfärg(nummer);
    const QColor text = c.lightness() < 110 ? Qt::white : Qt::black;
    k->setStyleSheet(QString("QPushButton { background-color: %1; color: %2; border: 1px solid #404040; }"
                             "QPushButton:pressed { background-color: %3; }")
                         .arg(c.name(), text.name(), c.darker(130).name()));
}

QFont typsnitt(double storlek, bool fet = false) {
    return platform::qfont(platform::Typsnitt{"MS Sans Serif", storlek, fet, false});
}

QLabel* etikett(QWidget* förälder, const char* namn, const char* text, int l, int t, int b, int h, double storlek,
                bool fet) {
    auto* e = new QLabel(qs(w(text)), förälder);
    e->setObjectName(QString::fromUtf8(namn));
    plats(e, l, t, b, h);
    e->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    e->setFont(typsnitt(storlek, fet));
    QPalette p = e->palette();
    p.setColor(QPalette::WindowText, qfärg(Textgrön));
    e->setPalette(p);
    return e;
}

QCheckBox* kryss(QWidget* förälder, const char* namn, const char* text, int l, int t, int b, int h) {
    auto* c = new QCheckBox(qs(w(text)), förälder);
    c->setObjectName(QString::fromUtf8(namn));
    plats(c, l, t, b, h);
    return c;
}

// The panel's places are small: a caption wider than its control is shown in a
// smaller font (down to 6 points) rather than cut; a check box whose control
// has room for two lines breaks its caption after its first words.
void passa(QWidget* w, const QString& text) {
    const int ram = qobject_cast<QCheckBox*>(w) ? 22 : qobject_cast<QPushButton*>(w) ? 6 : 0;
    QFont f = w->font();
    for (;;) {
        const QFontMetrics fm(f);
        int bredast = 0;
        for (const QString& rad : text.split('\n')) bredast = std::max(bredast, fm.horizontalAdvance(rad));
        if (bredast + ram <= w->width() || f.pointSizeF() <= 6) break;
        f.setPointSizeF(f.pointSizeF() - 0.25);
    }
    w->setFont(f);
}

// The small copy of the results line: its designed place holds one line. A line
// too long for it at a readable size takes two lines (broken between words)
// and, if need be, the whole width between the picture boxes and the right
// column of buttons, in the room under the round line's text and above the row
// of round buttons; the font goes down to 6 points. Only a line that does not
// fit even so is cut.
void passa_resultatrad(QLabel* l, const QLabel* rondtext) {
    const QString text = l->text();
    const QRect design(px(1140), px(1860), px(1452), px(192));
    const QRect bred(px(1110), design.y(), px(1875), design.height());  // Frame1 .. the right column
    const int rum_topp = rondtext->y() + QFontMetrics(rondtext->font()).height();
    const int rum_botten = px(2100);  // the row of round buttons (the room ends above it)
    auto behov = [&](const QFont& f, int bredd, bool radbrytning) {
        const int flaggor = Qt::AlignHCenter | Qt::AlignTop | (radbrytning ? Qt::TextWordWrap : 0);
        return QFontMetrics(f).boundingRect(QRect(0, 0, bredd, 10000), flaggor, text);
    };
    auto två_rader_höjd = [](const QFont& f) {
        return QFontMetrics(f).boundingRect(QRect(0, 0, 10000, 10000), Qt::AlignTop, QStringLiteral("\u00C5g\n\u00C5g")).height();
    };
    auto sätt = [&](const QFont& f, const QRect& plats, bool två_rader) {
        l->setFont(f);
        l->setWordWrap(två_rader);
        if (!två_rader) {
            l->setGeometry(plats);
            return;
        }
        const int topp = std::max(rum_topp, rum_botten - två_rader_höjd(f));
        l->setGeometry(plats.x(), topp, plats.width(), rum_botten - topp);
    };
    for (const QRect& plats : {design, bred}) {
        for (double storlek = 8.25; storlek >= 6; storlek -= 0.25) {
            const QFont f = typsnitt(storlek, true);
            if (plats == design && behov(f, plats.width(), false).width() <= plats.width()) {
                sätt(f, plats, false);
                return;
            }
            const QRect två = behov(f, plats.width(), true);
            if (två.width() <= plats.width() && två.height() <= två_rader_höjd(f) &&
                två.height() <= rum_botten - rum_topp) {
                sätt(f, plats, true);
                return;
            }
        }
    }
    sätt(typsnitt(6, true), bred, true);
}

void passa_kryss(QCheckBox* c) {
    QString t = c->text();
    const QFontMetrics fm(c->font());
    if (fm.horizontalAdvance(t) + 22 > c->width() && c->height() >= 2 * fm.height() - 6) {
        const int mellanrum = t.lastIndexOf(' ');
        if (mellanrum > 0) t = t.left(mellanrum) + '\n' + t.mid(mellanrum + 1);
        c->setText(t);
    }
    passa(c, t);
}

// The panel's little picture: a hand-held remote.
QPixmap fjärrbild() {
    QPixmap bild(48, 47);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(30, 30, 30), 1.5));
    p.setBrush(QColor(70, 70, 80));
    p.drawRoundedRect(QRectF(14, 2, 20, 43), 5, 5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 40, 40));
    p.drawEllipse(QPointF(24, 9), 3.2, 3.2);
    const QColor färger[] = {QColor(0, 160, 0), QColor(0, 230, 0), QColor(230, 230, 230)};
    for (int rad = 0; rad < 3; ++rad)
        for (int kol = 0; kol < 2; ++kol) {
            p.setBrush(färger[rad]);
            p.drawRoundedRect(QRectF(18 + kol * 7, 17 + rad * 8, 5, 5), 1.5, 1.5);
        }
    return bild;
}

}  // namespace

Remote::Remote(Ombrasko_visa& h) : QWidget(nullptr), huvud(h) {
    setObjectName("Remote");
    setWindowTitle(QStringLiteral("  Ombrasko_visa.Knapp_Click (0)"));
    // No maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(px(3945), px(2955));
    setFont(typsnitt(8.25));

    Bild = new QLabel(this);
    Bild->setObjectName("Bild");
    Bild->setGeometry(0, 0, 48, 47);
    Bild->setPixmap(fjärrbild());

    Label1 = etikett(this, "Label1", "Fjärrkontroll till Ombrasko-Show", 660, 0, 3312, 312, 9.75, false);

    struct Knappdesign {
        int index;
        const char* text;
        int l, t, b, h;
        std::int32_t färg;
    };
    static const Knappdesign knappar[] = {
        {10, "Rondtimer - Resultat", 840, 300, 2052, 432, Knappyta},
        {8, "Paus", 1200, 780, 1332, 432, Knappyta},
        {9, "Start tid", 3000, 840, 912, 252, Knappyta},
        {1, "Slut Cafe", 3000, 1140, 912, 252, Knappyta},
        {13, "Prisutdeln.", 3000, 1440, 912, 492, Ljusblå},
        {2, "Rond öka", 0, 2100, 972, 252, Knappyta},  // UTF-8: the captions are converted with w()
        {4, "+", 1020, 2100, 252, 252, Mörkgrön},
        {5, "+", 1320, 2100, 252, 252, Grön},
        {6, "-", 2220, 2100, 252, 252, Grön},
        {7, "-", 2520, 2100, 252, 252, Mörkgrön},
        {3, "Rond minska", 2820, 2100, 1092, 252, Knappyta},
        {0, "Inställningar tider mm", 0, 2520, 1812, 312, Knappyta},  // UTF-8, as above
    };
    for (const Knappdesign& d : knappar) {
        auto* k = new QPushButton(qs(w(d.text)), this);
        k->setObjectName(QStringLiteral("Knapp_%1").arg(d.index));
        plats(k, d.l, d.t, d.b, d.h);
        sätt_bakfärg(k, d.färg);
        const auto index = static_cast<int16>(d.index);
        connect(k, &QPushButton::clicked, this, [this, index] { Knapp_Click(index); });
        Knapp[static_cast<std::size_t>(d.index)] = k;
    }

    Check_HCP = kryss(this, "Check_HCP", "Utan HCP", 2940, 420, 1032, 192);
    connect(Check_HCP, &QCheckBox::toggled, this, [this] { Check_HCP_Click(); });

    Frame1 = new QFrame(this);
    Frame1->setObjectName("Frame1");
    plats(Frame1, 60, 780, 1032, 1212);
    Frame1->setFrameShape(QFrame::Box);
    Frame1->setFrameShadow(QFrame::Sunken);
    auto* rubrik = new QLabel(qs(w("Visa bilder")), Frame1);
    rubrik->setObjectName("Frame1_rubrik");
    rubrik->move(px(90), 0);
    rubrik->adjustSize();
    Check_Reklam = kryss(Frame1, "Check_Reklam", "Reklam", 60, 180, 912, 192);
    Check_Resultat = kryss(Frame1, "Check_Resultat", "Visa i resultat", 60, 480, 912, 312);
    Check_Rond = kryss(Frame1, "Check_Rond", "Visa  i rondtid", 60, 840, 912, 312);
    connect(Check_Reklam, &QCheckBox::toggled, this, [this] { Check_Reklam_Click(); });
    connect(Check_Resultat, &QCheckBox::toggled, this, [this] { Check_Resultat_Click(); });
    connect(Check_Rond, &QCheckBox::toggled, this, [this] { Check_Rond_Click(); });

    Tidtagare = etikett(this, "Tidtagare", "Tidtagare", 1140, 1260, 1452, 312, 12, true);
    Rondtext = etikett(this, "Rondtext", "Rondtext", 1140, 1560, 1452, 312, 9.75, true);
    Text_Antal = etikett(this, "Text_Antal", "Text_Antal", 1140, 1860, 1452, 192, 8.25, true);
    Tid = new QLabel(QStringLiteral("Tid"), this);
    Tid->setObjectName("Tid");
    plats(Tid, 1620, 2160, 552, 252);
    Tid->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    Command_Update = new QPushButton(QStringLiteral("Update"), this);
    Command_Update->setObjectName("Command_Update");
    plats(Command_Update, 1860, 2460, 792, 432);
    sätt_bakfärg(Command_Update, Gul);
    connect(Command_Update, &QPushButton::clicked, this, [this] { Command_Update_Click(); });

    Knapp_Avsluta = new QPushButton(QStringLiteral("Avsluta Programmet"), this);
    Knapp_Avsluta->setObjectName("Knapp_Avsluta");
    plats(Knapp_Avsluta, 2700, 2460, 1215, 432);
    connect(Knapp_Avsluta, &QPushButton::clicked, this, [this] { Knapp_Avsluta_Click(); });

    for (QPushButton* k : findChildren<QPushButton*>()) {
        k->setFocusPolicy(Qt::NoFocus);
        passa(k, k->text());
    }
    for (QCheckBox* c : {Check_HCP, Check_Reklam, Check_Resultat, Check_Rond}) passa_kryss(c);

    Timer1.setInterval(100);
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });

    // The system's first place for a new window, on the primary screen.
    if (const QScreen* s = QGuiApplication::primaryScreen()) move(s->availableGeometry().topLeft() + QPoint(24, 24));
}

std::int32_t Remote::bakfärg(const QPushButton* knapp) {
    const QVariant v = knapp->property("bakfärg");
    return v.isValid() ? v.toInt() : Knappyta;
}

void Remote::Form_Load() {
    Laddning_klar = 0;
    Check_Reklam->setChecked(huvud.Reklam == 1);
    Check_Rond->setChecked(huvud.Bildrond == 1);
    Check_Resultat->setChecked(huvud.ReklamStart == 1);
    Laddning_klar = -1;
}

void Remote::Knapp_Click(int16 Index) { huvud.Knapp_Click(Index); }

namespace {
// A picture member flips from its own value, whatever the box shows.
void växla(int16& v) { v = v == 0 ? 1 : 0; }
}  // namespace

void Remote::Check_Reklam_Click() {
    if (Laddning_klar == -1) växla(huvud.Reklam);
}

void Remote::Check_Rond_Click() {
    if (Laddning_klar == -1) växla(huvud.Bildrond);
}

void Remote::Check_Resultat_Click() {
    if (Laddning_klar == -1) växla(huvud.ReklamStart);
}

// The main window's box changes, and its own handling redraws the main page.
void Remote::Check_HCP_Click() { huvud.Utan_hcp->setChecked(!huvud.Utan_hcp->isChecked()); }

void Remote::Command_Update_Click() {
    if (huvud.Update == 0) {
        huvud.Update = 1;
        sätt_bakfärg(Command_Update, Röd);
    } else {
        huvud.Update = 0;
        sätt_bakfärg(Command_Update, Gul);
    }
}

void Remote::Timer1_Timer() {
    sätt_bakfärg(Knapp[13], huvud.Frame[0]->isHidden() ? Knappyta : Ljusblå);
    Tidtagare->setText(huvud.Tidtagare->text());
    Rondtext->setText(huvud.Rondtext->text());
    if (Text_Antal->text() != huvud.Text_Antal->text()) {
        Text_Antal->setText(huvud.Text_Antal->text());
        passa_resultatrad(Text_Antal, Rondtext);
    }
    Tid->setText(huvud.Tid->text());
}

void Remote::Knapp_Avsluta_Click() {
    const std::string rubrik = "Ombrasko_Show - Avsluta program";
    const std::string början = "Stopp! Stopp! Stopp!\r\nDenna funktion avslutar HELA programmet!\r\n\n";
    const std::string ja = w("Ja = Avslutar Ombrasko_Show helt och hållet!\r\n");
    const std::string nej = w("Nej = Avslutar fjärrkontrollern!\r\n");
    const std::string avbryt = w("Avbryt = Återgå till Fjärrkontollen!");
    const platform::Svar svar = host().meddelande(början + ja + nej + avbryt, rubrik, platform::Ikon::Fråga,
                                                  platform::Knappar::JaNejAvbrytStandardAvbryt);
    if (svar == platform::Svar::Ja) {
        if (host().meddelande(början + ja + avbryt, rubrik, platform::Ikon::Fråga,
                              platform::Knappar::OkAvbrytStandardAvbryt) == platform::Svar::Ok)
            host().avsluta(0);
    } else if (svar == platform::Svar::Nej) {
        close();
    }
}

void Remote::Form_Unload(int16& Cancel) {
    if (Borttagning_bekräftad == 1) return;
    if (host().meddelande(w("Skall Fjärrkontrollen tas bort?"), "Ombrasko - Avslut program", platform::Ikon::Fel,
                          platform::Knappar::JaNejStandardNej) == platform::Svar::Ja) {
        Borttagning_bekräftad = 1;
        return;
    }
    Cancel = 1;
}

void Remote::closeEvent(QCloseEvent* e) {
    int16 Cancel = 0;
    Form_Unload(Cancel);
    if (Cancel) {
        e->ignore();
        return;
    }
    Timer1.stop();
    e->accept();
}

Fjärrpanel::~Fjärrpanel() { delete fönster; }

// Shows the panel: an open one stays as it is; a closed one is loaded anew, as a
// fresh window ("Utan HCP" unticked, "Update" in its first colour, at the
// system's first place), which keeps only whether a removal was confirmed.
void Ombrasko_visa::Visa_Remote() {
    Remote* gammal = Fjärrpanelen.fönster;
    if (gammal && gammal->isVisible()) return;
    Fjärrpanelen.fönster = new Remote(*this);
    if (gammal) {
        Fjärrpanelen.fönster->Borttagning_bekräftad = gammal->Borttagning_bekräftad;
        delete gammal;
    }
    Remote& r = *Fjärrpanelen.fönster;
    r.Form_Load();
    r.show();
    r.Timer1.start();
}
