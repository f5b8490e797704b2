#include "checkin/betalning1.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "app/Ombrasko_visa.h"
#include "platform/errors.h"
#include "platform/host.h"
#include "platform/qt/qstring_text.h"
#include "platform/text.h"

using betalning::Färg;
using platform::w;

namespace {

// The window's size as drawn, in twips.
constexpr int Bredd = 15390, Höjd = 6240, Höjd_slut = 3650;

// What each choice picture says, shown in its place when the picture file is missing.
const char* const Bildord[21] = {  // UTF-8: set on the buttons through fromUtf8
    "Väljer själv vad!\nKanske betala för partnern?",
    "Direktval\nEn spelavgift",
    "Direktval\nSpelavgift och kaffe",
    "Direktval\nSpelavgift, kaffe och en smörgås",
    "Vi betalar senare i kassan!\nTrots att det finns konto så väljer vi att betala senare!",
    "Betala spelavgift?",
    "En spelavgift\nBetala en spelavgift till, klicka?",
    "Två spelavgifter beställt\nTryck igen för att ta bort en spelavgift",
    "Betala en kaffe?",
    "En kaffe\nBetala en kaffe till?",
    "Två kaffe beställt\nTryck igen för att ta bort en kaffe",
    "Betala en smörgås?",
    "En smörgås beställt\nBetala en smörgås till?",
    "Två smörgåsar beställda\nTryck igen för att ta bort en smörgås",
    "Klart, jag betalar från mitt konto.",
    "Vi betalar senare i kassan!\nInget konto i klubben :-(",
    "Jag väljer att betala senare!\nDen andras val gäller",
    "Vi betalar senare i kassan!\nTrots att det finns konto så väljer vi att betala senare!",
    "Ångra val börja om igen!\nHar valt fel så jag vill välja igen!",
    "Jag skall betala senare i kassan!\nInget konto i klubben :-(",
    "Jag väljer att betala senare!\nDen andras val gäller",
};

// The column (left edge in twips) of each choice picture; 18 lies on panel 1.
int bildkolumn(int i) {
    switch (i) {
        case 0: case 5: case 6: case 7: return 0;
        case 1: case 8: case 9: case 10: return 3060;
        case 2: case 11: case 12: case 13: return 6120;
        case 3: case 14: return 9180;
        default: return 12240;
    }
}

// A text of the program with its CR and CR LF as line breaks.
QString skärmtext(const std::string& text) {
    std::string t;
    t.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            t += '\n';
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            t += text[i];
        }
    }
    return platform::qs(t);
}

const QColor Knappyta(240, 240, 240);

QColor färg(Färg f, QColor design) {
    switch (f) {
        case Färg::Svart: return Qt::black;
        case Färg::Vit: return Qt::white;
        case Färg::Röd: return QColor(255, 0, 0);
        case Färg::Blå: return QColor(0, 0, 255);
        case Färg::Mörkblå: return QColor(0, 0, 128);
        case Färg::Grön: return QColor(0, 128, 0);
        case Färg::Knappyta: return Knappyta;
        case Färg::Design: break;
    }
    return design;
}

}  // namespace

namespace betalning {

void Bildruta::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && klick) klick();
}

Bildknapp::Bildknapp(QWidget* parent, int bildsida) : QPushButton(parent) {
    setFocusPolicy(Qt::NoFocus);
    auto* lager = new QVBoxLayout(this);
    lager->setContentsMargins(4, 4, 4, 4);
    lager->setSpacing(2);
    bild_ = new QLabel(this);
    bild_->setFixedSize(bildsida, bildsida);
    bild_->setScaledContents(true);
    bild_->setAttribute(Qt::WA_TransparentForMouseEvents);
    text_etikett_ = new QLabel(this);
    text_etikett_->setWordWrap(true);
    text_etikett_->setAlignment(Qt::AlignCenter);
    text_etikett_->setTextFormat(Qt::PlainText);
    text_etikett_->setAttribute(Qt::WA_TransparentForMouseEvents);
    lager->addWidget(bild_, 0, Qt::AlignHCenter);
    lager->addWidget(text_etikett_, 1);
}

void Bildknapp::sätt_bild(const QPixmap& bild) {
    bild_->setPixmap(bild);
    bild_->setVisible(!bild.isNull());
}

void Bildknapp::sätt_text(const QString& text) { text_etikett_->setText(text); }

}  // namespace betalning

QString betalning1::bildmapp() { return QCoreApplication::applicationDirPath() + "/betalning"; }

betalning1::betalning1(Ombrasko_visa& h, double skala) : QWidget(nullptr), huvud(h), skala_(skala) {
    if (skala_ <= 0) {
        // Fit the window to the primary screen, never larger than drawn.
        skala_ = 1.0 / 15;
        if (const QScreen* s = QGuiApplication::primaryScreen()) {
            const QRect yta = s->availableGeometry();
            skala_ = std::min({skala_, (yta.width() - 16) / double(Bredd), (yta.height() - 40) / double(Höjd)});
        }
    }
    setWindowTitle(skärmtext(w("Ombrasko - Kassa Betalning för en spelare")));
    setFixedSize(px(Bredd), px(Höjd));
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Knappyta);
    setPalette(p);

    const QColor mörkblå(0, 0, 128), grön(0, 128, 0);
    auto etikett = [&](QWidget* förälder, QRect r, double pt, bool fet, QColor färg) {
        auto* l = new QLabel(förälder);
        l->setGeometry(r);
        l->setFont(typsnitt(pt, fet));
        l->setAlignment(Qt::AlignCenter);
        l->setWordWrap(true);
        l->setTextFormat(Qt::PlainText);
        sätt_färg(l, Färg::Design, Färg::Design, färg);
        return l;
    };

    Label_Header = etikett(this, ruta(60, 0, 12015, 2355), 18, false, mörkblå);

    Knapp_Felnamn = new betalning::Bildknapp(this, std::max(16, px(32 * 15)));
    Knapp_Felnamn->setGeometry(ruta(12300, 240, 2775, 1335));
    Knapp_Felnamn->setFont(typsnitt(15.75));
    Knapp_Felnamn->setStyleSheet("QPushButton { background-color: #C0FFC0; }");
    Knapp_Felnamn->sätt_bild(QPixmap(bildmapp() + "/felnamn.png"));
    Knapp_Felnamn->sätt_text(skärmtext(w("Om fel namn tryck här!")));
    connect(Knapp_Felnamn, &QPushButton::clicked, this, [this] { Knapp_Felnamn_Click(); });

    const int frame_höjd[3] = {3015, 3555, 3495};
    const int frame_topp[3] = {2640, 2640, 0};
    for (int i = 0; i < 3; ++i) {
        Frame[i] = new QFrame(this);
        Frame[i]->setGeometry(ruta(60, frame_topp[i], 15315, frame_höjd[i]));
        Frame[i]->setVisible(i == 0);
        // Panels are opaque: the result page covers the header.
        Frame[i]->setAutoFillBackground(true);
        Frame[i]->setPalette(p);
    }

    // Panel 0: the choice pictures. Label1 lies under column 0, below the pictures.
    Label1 = etikett(Frame[0], ruta(0, 600, 2535, 1155), 14.25, false, mörkblå);
    Label1->setText(skärmtext(w("Gör ditt direktval här eller betala senare i kassan!")));
    for (int i = 0; i < 21; ++i) {
        auto* b = new betalning::Bildruta(i == 18 ? Frame[1] : Frame[0]);
        if (i == 18) {
            b->setGeometry(ruta(12240, 60, 2955, 2415));
        } else if (i == 9 || i == 10) {
            b->setGeometry(ruta(3120, 60, 3000, 2535));
        } else {
            b->setGeometry(ruta(bildkolumn(i), 60, 3060, 2535));
        }
        const QPixmap pix(bildmapp() + QString::asprintf("/bild%02d.jpg", i));
        if (pix.isNull()) {
            b->setText(QString::fromUtf8(Bildord[i]));
            b->setWordWrap(true);
            b->setAlignment(Qt::AlignCenter);
            b->setFont(typsnitt(11, true));
            b->setFrameShape(QFrame::Box);
        } else {
            b->setPixmap(pix);
            b->setScaledContents(true);
        }
        b->setCursor(Qt::PointingHandCursor);
        b->klick = [this, i] { bild_Click(static_cast<int16>(i)); };
        b->hide();
        bild[i] = b;
    }
    for (int i = 0; i < 5; ++i) {
        auto* l = new betalning::Bildruta(Frame[0]);
        l->setGeometry(ruta(i * 3060, 2580, 3060, 400));
        l->setFont(typsnitt(12, true));
        l->setAlignment(Qt::AlignCenter);
        l->setTextFormat(Qt::PlainText);
        sätt_färg(l, Färg::Design, Färg::Design, grön);
        l->klick = [this, i] { Label_Click(static_cast<int16>(i)); };
        l->setVisible(i == 3);
        Label[i] = l;
    }
    Label_inget_konto = etikett(Frame[0], ruta(60, 240, 12075, 2625), 27.75, false, mörkblå);
    Label_inget_konto->hide();

    // Panel 1: the payer buttons with their silhouettes, the order text.
    const QPixmap kvinna(bildmapp() + "/kvinna.jpg"), man(bildmapp() + "/man.jpg");
    for (int i = 0; i < 8; ++i) {
        auto* k = new betalning::Bildknapp(Frame[1], px(150 * 15));
        k->setGeometry(ruta(i < 4 ? 0 : 7920, 60, 4275, 3435));
        k->setFont(typsnitt(12, true));
        k->sätt_bild(i < 4 ? kvinna : man);
        connect(k, &QPushButton::clicked, this, [this, i] { Knapp_Betala_Click(static_cast<int16>(i)); });
        k->hide();
        Knapp_Betala[i] = k;
    }
    Label_Betalaför = etikett(Frame[1], ruta(4320, 0, 3555, 3555), 18, false, Qt::black);
    Label_Betalaför->setText(QStringLiteral("Betala för"));

    // Panel 2: the result page.
    Label_Slut[0] = etikett(Frame[2], ruta(60, 120, 15195, 1635), 24, false, grön);
    Label_Slut[1] = etikett(Frame[2], ruta(60, 1860, 15195, 1515), 24, false, grön);

    if (const QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect yta = s->availableGeometry();
        move(yta.center() - QPoint(width() / 2, height() / 2));
    }
}

int betalning1::px(int twips) const { return static_cast<int>(twips * skala_ + 0.5); }

QRect betalning1::ruta(int vänster, int topp, int bredd, int höjd) const {
    return QRect(px(vänster), px(topp), px(bredd), px(höjd));
}

QFont betalning1::typsnitt(double punkter, bool fet) const {
    QFont f("Verdana");
    f.setPointSizeF(std::max(4.0, punkter * skala_ * 15));
    f.setBold(fet);
    return f;
}

void betalning1::sätt_rubrik(const std::string& text) {
    // The header is drawn in 18 points; a text that does not fit its label in
    // that size (long names, the long debt advice) is drawn smaller.
    passa_in(Label_Header, skärmtext(text), 18, false);
}

void betalning1::passa_in(QLabel* l, const QString& t, double punkter, bool fet) {
    // The label's own size first; a text that does not show whole in it is
    // drawn smaller, half a point at a time, until every line of it shows.
    const QRect yta = l->contentsRect();
    const int flaggor = Qt::AlignCenter | (l->wordWrap() ? Qt::TextWordWrap : 0);
    QFont f = typsnitt(punkter, fet);
    while (punkter > 8) {
        const QRect behov = QFontMetrics(f).boundingRect(QRect(0, 0, yta.width(), 0), flaggor, t);
        if (behov.height() <= yta.height() && behov.width() <= yta.width()) break;
        punkter -= 0.5;
        f = typsnitt(punkter, fet);
    }
    l->setFont(f);
    l->setText(t);
}

void betalning1::sätt_färg(QWidget* w, Färg text, Färg bakgrund, QColor design) {
    const QColor t = färg(text, design);
    const QColor b = färg(bakgrund, Knappyta);
    w->setStyleSheet(QString("color: %1; background-color: %2;").arg(t.name(), b.name()));
    w->setProperty("designfärg", design);
}

std::string betalning1::procedur(const char* namn) const { return std::string("Betalning1:") + namn; }

betalning::Priser betalning1::priser() const {
    return betalning::Priser::från_texter(huvud.Spelavgift_belopp, huvud.Kaffe_Belopp, huvud.Smorgas_Belopp,
                                          huvud.Bulle_Belopp);
}

void betalning1::Frame_Visa(int n) {
    for (int i = 0; i < 3; ++i) Frame[i]->setVisible(i == n);
}

void betalning1::Bilder_bort() {
    for (auto* b : bild) b->hide();
}

void betalning1::visa_bilder(const std::vector<int>& index) {
    for (int i : index)
        if (i >= 0 && i < static_cast<int>(bild.size())) bild[i]->show();
}

void betalning1::läs_konton() {
    // The account files are read at every opening (picture 18 opens again). A
    // file that cannot be read, a balance that is no amount, or a folder that
    // cannot be reached, is reported once and counts as no account; it is not
    // read again while the window is open.
    auto läs = [&](const std::string& kid, std::string& saldo) {
        saldo.clear();
        if (!nåbar_) return;
        const std::string fil = betalning::kontofil(huvud.Mode, huvud.Mapp_Dator, huvud.Mapp_Speldator, kid);
        if (olästa_.count(fil)) return;
        const auto svar = betalning::läs_konto(fil);
        // Said within the bounds of the account files of the folder, whatever
        // their names (an account file's name is a member's number): a file
        // that cannot be read once while it fails, a balance that is no amount
        // once a balance.
        const std::string mapp = fil.substr(0, fil.rfind('\\') + 1);
        if (svar.fel) {
            huvud.data.rapportera_fil(procedur("Form_Load"), svar.fel, fil, {}, mapp);
            if (svar.fel == platform::Fel_sökväg_saknas) nåbar_ = false;
            olästa_.insert(fil);
            return;
        }
        huvud.data.fil_gick_bra(fil);
        if (!svar.saldo.empty() && !betalning::saldo_värde(svar.saldo)) {
            if (huvud.data.innehåll_ska_sägas(fil, Data::version_av(svar.saldo), mapp))
                huvud.data.rapportera(procedur("Form_Load"), platform::Fel_typ,
                                      platform::felbeskrivning(platform::Fel_typ) + " (" + fil + ")");
            olästa_.insert(fil);
            return;
        }
        huvud.data.innehåll_gick_bra(fil, mapp);
        saldo = svar.saldo;
    };
    if (!läge.individuell) läs(läge.Kid1, saldo1_);
    läs(läge.Kid2, saldo2_);
}

void betalning1::Form_Load() {
    const std::string namn = procedur("Form_Load");
    Data& data = huvud.data;
    Frame_Visa(0);
    Bilder_bort();
    for (auto* k : Knapp_Betala) k->hide();
    Knapp_Felnamn->show();
    const int16 typ = data.tävlingsfil.Tävlingstyp;
    läge.individuell = typ == 4 || typ == 6;
    betalning::nollställ(läge);
    läge.Klubbnamn = huvud.Klubb;
    läge.Kid1 = std::to_string(huvud.Member1);
    läge.Kid2 = std::to_string(huvud.Member);
    läge.Spelarnamn1.clear();
    läge.Spelarnamn2.clear();
    data.steg(namn, [&] {
        const Medlemspost& m = data.Medlemsregister[huvud.Member1];
        läge.Spelarnamn1 = std::string(m.Förnamn()).append(" ").append(m.Efternamn());
    });
    data.steg(namn, [&] {
        const Medlemspost& m = data.Medlemsregister[huvud.Member];
        läge.Spelarnamn2 = std::string(m.Förnamn()).append(" ").append(m.Efternamn());
    });
    läs_konton();
    läge.Saldo1 = saldo1_;
    läge.Saldo2 = saldo2_;

    const betalning::Öppning ö = betalning::öppning(läge);
    läge.Kontoläge = ö.Kontoläge;
    sätt_rubrik(ö.rubrik);
    sätt_färg(Label_Header, ö.text, ö.bakgrund, QColor(0, 0, 128));
    Label1->setVisible(ö.visa_Label1);
    for (int i = 0; i < 5; ++i) Label[i]->setVisible(i == 3 && ö.visa_summarad);
    visa_bilder(ö.bilder);
    Label_inget_konto->setVisible(ö.inget_konto.has_value());
    if (ö.inget_konto) Label_inget_konto->setText(skärmtext(*ö.inget_konto));
}

void betalning1::summasteg() {
    läge.Summa = betalning::summa(läge, priser());
    // Drawn in 12 points bold; a sum of several digits and öre is drawn
    // smaller rather than cut at the column's edges.
    passa_in(Label[3], skärmtext(betalning::summarad(läge.Summa)), 12, true);
    // Nothing to pay, nothing to confirm.
    bild[14]->setVisible(läge.Summa > 0);
}

void betalning1::bild_Click(int16 Index) {
    if (avslutas_ || stängd_) return;
    auto& l = läge;
    auto växla = [&](int16& räknare, int först) {
        // The three pictures of a counter step it 0 -> 1 -> 2 -> 0.
        bild[först + räknare]->hide();
        räknare = static_cast<int16>((räknare + 1) % 3);
        bild[först + räknare]->show();
        summasteg();
    };
    switch (Index) {
        case 0:
            Bilder_bort();
            visa_bilder({6, 8, 11, 17});
            l.Beställt_spelavgift = 1;
            sätt_rubrik(betalning::själv_rubrik());
            summasteg();
            break;
        case 1:
            l.Beställt_spelavgift = 1;
            Betala();
            break;
        case 2:
            l.Beställt_spelavgift = 1;
            l.Beställt_kaffe = 1;
            Betala();
            break;
        case 3:
            l.Beställt_spelavgift = 1;
            l.Beställt_kaffe = 1;
            l.Beställt_smorgas = 1;
            Betala();
            break;
        case 4:
        case 17:
        case 19:
            l.Beställt_kaffe = 0;
            l.Beställt_smorgas = 0;
            l.Kontobelopp1 = 0;
            l.Kontobelopp2 = 0;
            Betala_Klart();
            break;
        case 5: case 6: case 7: växla(l.Beställt_spelavgift, 5); break;
        case 8: case 9: case 10: växla(l.Beställt_kaffe, 8); break;
        case 11: case 12: case 13: växla(l.Beställt_smorgas, 11); break;
        case 14:
            Betala();
            break;
        case 15:
        case 16:
        case 20:
            Betala_Klart();
            break;
        case 18:
            Form_Load();
            summasteg();
            break;
        default:
            break;
    }
}

void betalning1::Label_Click(int16 Index) { bild_Click(Index); }

void betalning1::Betala() {
    if (avslutas_ || stängd_) return;
    const betalning::Priser p = priser();
    const std::string text = betalning::beställningstext(läge, p);
    const betalning::Betalsteg s = betalning::betala(läge, p);
    Label_Betalaför->setText(skärmtext(text));
    Frame_Visa(1);
    if (s.utfall == betalning::Betalsteg::Vägrad) {
        if (s.saldo_ej_tal)
            huvud.data.rapportera(procedur("Betala"), platform::Fel_typ, platform::felbeskrivning(platform::Fel_typ));
        platform::host().meddelande(betalning::vägran_text(), betalning::vägran_rubrik(), platform::Ikon::Information,
                                    platform::Knappar::Ok);
        Knapp_Felnamn_Click();
        return;
    }
    if (s.utfall == betalning::Betalsteg::Opps) {
        platform::host().meddelande("OPPS!", "Ombrasko Show", platform::Ikon::Fel, platform::Knappar::Ok);
        bild[18]->show();  // the way back to the choices
        return;
    }
    for (int i : s.dolda)
        if (i >= 0 && i < 8) Knapp_Betala[i]->hide();
    for (const auto& k : s.knappar) {
        if (k.index < 0 || k.index >= 8) continue;
        betalning::Bildknapp* knapp = Knapp_Betala[k.index];
        knapp->sätt_text(skärmtext(k.text));
        knapp->tagg = k.tagg;
        knapp->move(px(k.vänster), knapp->y());
        knapp->show();
    }
    sätt_rubrik(s.rubrik);
    Label_Betalaför->resize(px(s.betalaför_bredd), Label_Betalaför->height());
    bild[18]->show();
}

void betalning1::Knapp_Betala_Click(int16 Index) {
    if (avslutas_ || stängd_ || Index < 0 || Index >= 8) return;
    std::string rubrik;
    if (betalning::bekräfta(läge, Knapp_Betala[Index]->tagg, rubrik)) {
        Betala_Klart();
        return;
    }
    // The other player's turn: his own choice among the direct choices.
    sätt_rubrik(rubrik);
    Frame_Visa(0);
    Bilder_bort();
    visa_bilder({1, 2, 3, 16});
    Label[3]->clear();  // the first player's sum is not his
}

void betalning1::Form_KeyDown(int16, int16) {
    // Any key completes when the balances add up to 0, with what the players
    // have confirmed. Never during the completion.
    if (avslutas_ || stängd_) return;
    if (!betalning::tangent_avslutar(läge)) return;
    betalning::bara_bekräftat(läge);
    Betala_Klart();
}

void betalning1::Betala_Klart() {
    if (avslutas_ || stängd_) return;
    avslutas_ = true;
    const std::string namn = procedur("Betala_Klart");
    for (auto* l : Label_Slut) l->clear();
    Knapp_Felnamn->hide();
    Frame_Visa(2);

    // The account lines first, in one write: the page and the answer say what
    // really happened to the accounts.
    const std::vector<std::string> rader = betalning::kontorader(läge);
    const auto fil = betalning::journalfil(huvud.Mode, huvud.Mapp_Dator, huvud.filename);
    const int fel = fil ? betalning::skriv_kontorader(*fil, rader) : int(platform::Fel_filnummer);
    std::array<betalning::Slutrad, 2> sida;
    if (fel == 0) {
        sida = betalning::slutsida(läge);
        const std::string debiterat = betalning::debiteringar(läge);
        huvud.Bokförd_betalning = debiterat.empty() ? std::string() : betalning::parbeskrivning(läge) + ": " + debiterat;
    } else {
        // Nothing is debited; the pair, its players and the file are named.
        huvud.data.rapportera(namn, fel,
                              platform::felbeskrivning(fel) + " (" + betalning::parbeskrivning(läge) + ", " +
                                  fil.value_or(huvud.filename + ".txt") + ")");
        for (const std::string& rad : rader)
            huvud.data.Logga(namn + " - not written to '" + fil.value_or(huvud.filename + ".txt") + "': " + rad);
        sida = betalning::slutsida_utan_journal(läge);
    }
    // The counts the players chose go on to the registration line either way:
    // the café needs them even when the payment could not be booked.
    huvud.Retur = betalning::svarskod(läge);
    for (int i = 0; i < 2; ++i) {
        QLabel* l = Label_Slut[i];
        const auto& r = sida[i];
        l->setText(skärmtext(r.text));
        sätt_färg(l, r.färg, Färg::Design, QColor(0, 128, 0));
        l->setVisible(r.synlig);
        if (r.höjd) l->resize(l->width(), px(*r.höjd));
        if (r.topp) l->move(l->x(), px(*r.topp));
    }
    setFixedHeight(px(Höjd_slut));

    // About two seconds to read the page; events run meanwhile, and the window
    // ignores keys and clicks (avslutas_).
    i_väntan_ = true;
    for (int i = 0; i < 200 && !stängd_; ++i) {
        platform::host().kör_händelser();
        platform::host().vänta_ms(10);
    }
    i_väntan_ = false;
    if (stängd_) {
        deleteLater();  // closed by its close box during the wait
    } else {
        Form_Unload();
    }
}

void betalning1::Knapp_Felnamn_Click() {
    if (avslutas_ || stängd_) return;
    huvud.Retur = "A";
    Form_Unload();
}

void betalning1::Form_Unload() {
    if (stängd_) return;
    stängd_ = true;
    if (huvud.Retur.empty()) huvud.Retur = "A";
    huvud.setEnabled(true);
    huvud.show();
    huvud.activateWindow();
    if (huvud.Knapp[3]) huvud.Knapp[3]->setFocus();
    hide();
    // Within the completion's wait the completion deletes the window when the
    // wait ends; it is still running on this object.
    if (!i_väntan_) deleteLater();
}

void betalning1::keyPressEvent(QKeyEvent* e) {
    Form_KeyDown(static_cast<int16>(e->key() & 0x7fff), static_cast<int16>(e->modifiers() >> 25));
    e->accept();
}

void betalning1::closeEvent(QCloseEvent* e) {
    Form_Unload();
    e->accept();
}

void Ombrasko_visa::Visa_betalning1() {
    Bokförd_betalning.clear();
    if (Betalningsfönster) {
        Betalningsfönster->hide();
        Betalningsfönster->deleteLater();
    }
    auto* f = new betalning1(*this);
    Betalningsfönster = f;
    f->Form_Load();
    f->show();
    f->raise();
    f->activateWindow();
    f->setFocus();
}
