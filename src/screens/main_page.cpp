// The main page on the main window: the rebuild (standings, average line, board
// progress, welcome line), the start list and the result page drawn through
// the seven label arrays, and the "Utan HCP" box.
#include <QCheckBox>
#include <QLineEdit>
#include <cmath>

#include "app/Ombrasko_visa.h"
#include "platform/errors.h"
#include "platform/numbers.h"
#include "platform/qt/qstring_text.h"
#include "platform/qt/qt_measure.h"
#include "platform/text.h"
#include "results/calculation.h"
#include "screens/board_progress.h"
#include "screens/pictures_widgets.h"

using platform::Körfel;
using platform::qs;
using platform::w;
using skärm::Kolumn;

namespace {

// UTF-8: object names.
constexpr const char* etikettnamn[skärm::Antal_kolumner] = {"Placering", "Placering2", "Namn",     "Poäng",
                                                            "Procent",   "Handicap1",  "Handicap2"};
// Widgets for the header row, the rows and the header copies; the measure row
// is measured in the model only.
constexpr int Sista_widget = skärm::Mätrad - 1;

void textfärg(QWidget* w, std::uint32_t bgr) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, skärm::färg(static_cast<std::int32_t>(bgr)));
    w->setPalette(p);
}

void bakgrund(QWidget* w, std::uint32_t bgr) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, skärm::färg(static_cast<std::int32_t>(bgr)));
    w->setPalette(p);
}

// A step of a procedure under the window's error guard.
layout::Stegvakt vakt(Data& d, std::string proc) {
    return [&d, proc = std::move(proc)](const std::function<void()>& steg) { d.steg(proc, steg); };
}

}  // namespace

Tabell<QLabel*>& Ombrasko_visa::Etikettrad(Kolumn k) {
    switch (k) {
        case skärm::Placering: return Placering;
        case skärm::Placering2: return Placering2;
        case skärm::Namn: return Namn;
        case skärm::Poäng: return Poäng;
        case skärm::Procent: return Procent;
        case skärm::Handicap1: return Handicap1;
        case skärm::Handicap2: return Handicap2;
    }
    throw Körfel(platform::Fel_index);
}

void Ombrasko_visa::skapa_listetiketter() {
    Listmodell = std::make_unique<skärm::Etiketter>(*Textmätare);
    Visade_celler.assign(static_cast<std::size_t>(skärm::Antal_kolumner * (Sista_widget + 1)), skärm::Cell{});
    for (int k = 0; k < skärm::Antal_kolumner; ++k) {
        Tabell<QLabel*>& rad = Etikettrad(static_cast<Kolumn>(k));
        rad.skapa(Sista_widget);
        for (int i = 0; i <= Sista_widget; ++i) {
            auto* l = new QLabel(Frame[1]);
            l->setObjectName(QString::fromUtf8(etikettnamn[k]) + "_" + QString::number(i));
            l->setVisible(false);
            l->setTextFormat(Qt::PlainText);
            l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            const skärm::Cell& c = Listmodell->cell(static_cast<Kolumn>(k), i);
            l->setText(qs(c.text));
            l->setFont(platform::qfont(c.font));
            textfärg(l, c.färg);
            // Under every other control of the page: the greeting, the banner, the
            // pictures and the ticker cover the lists.
            l->lower();
            rad[i] = l;
            Visade_celler[static_cast<std::size_t>(k * (Sista_widget + 1) + i)] = c;
        }
    }
    connect(Utan_hcp, &QCheckBox::toggled, this, [this] { Utan_hcp_Click(); });
}

void Ombrasko_visa::visa_listetiketterna() {
    const skärm::Etiketter& e = *Listmodell;
    for (int k = 0; k < skärm::Antal_kolumner; ++k) {
        const Kolumn kol = static_cast<Kolumn>(k);
        Tabell<QLabel*>& rad = Etikettrad(kol);
        for (int i = 0; i <= Sista_widget; ++i) {
            const skärm::Cell& c = e.cell(kol, i);
            skärm::Cell& visad = Visade_celler[static_cast<std::size_t>(k * (Sista_widget + 1) + i)];
            QLabel* l = rad[i];
            if (!c.synlig) {
                if (visad.synlig) {
                    l->setVisible(false);
                    visad.synlig = false;
                }
                continue;
            }
            if (c.text != visad.text) l->setText(qs(platform::visad_text(c.text)));
            if (!(c.font == visad.font)) l->setFont(platform::qfont(c.font));
            if (c.färg != visad.färg) textfärg(l, c.färg);
            // The label's size is its text's, a pixel wider so that no letter is cut.
            const QRect ruta(skärm::px(c.left), skärm::px(c.top),
                             static_cast<int>(std::ceil(e.bredd(kol, i) / platform::Twips_per_pixel)) + 1,
                             static_cast<int>(std::ceil(e.höjd(kol, i) / platform::Twips_per_pixel)));
            if (l->geometry() != ruta) l->setGeometry(ruta);
            if (!visad.synlig) l->setVisible(true);
            visad = c;
        }
    }
}

void Ombrasko_visa::Utan_hcp_Click() {
    Pip_väntar = -1;
    data.steg("Ombrasko_visa:Utan_hcp_Click", [&] { Huvud(); });
}

void Ombrasko_visa::Huvud() {
    const std::string proc = "Ombrasko_visa:Huvud";
    if (Pip_väntar == 0) return;
    // The standings and the page are worked out of the competition: their
    // faults are said once for each version of it.
    Data::Läsning ur_tävlingen = data.tävlingens_steg("(standings)");
    data.steg(proc, [&] { Ljud(); });
    Pip_väntar = 0;
    Timer1_Visa("5");
    data.steg(proc, [&] { Räkna_Ut_Resultat(data); });
    data.steg(proc, [&] { Label_medel->setText(qs("Medel:" + platform::text_tal(data.Medelpoäng))); });

    // The board progress, created anew.
    if (Guide_Brickor.empty()) Guide_Brickor = "24";
    data.steg(proc, [&] {
        double brickor = 0;
        bool tal = true;
        try {
            brickor = platform::strikt_double(Guide_Brickor);
        } catch (const Körfel&) {
            tal = false;  // counts no board
        }
        skärm::Brickläge b = skärm::räkna_brickläge(data, brickor, Aktuell_rond);
        Resultat_inne = std::move(b.Resultat_inne);
        Resultat_kvar = std::move(b.Resultat_kvar);
        Bord_kvar = std::move(b.Bord_kvar);
        if (!tal) throw Körfel(platform::Fel_typ);
    });

    Timer1_Visa("6");
    Huvudsida_byggd = true;
    rita_huvudsidan(true);
}

void Ombrasko_visa::Huvudsida_ny_storlek() {
    if (!Huvudsida_byggd) return;
    Data::Läsning ur_tävlingen = data.tävlingens_steg("(page)");
    // The page's header line takes its text's size for the page's width.
    if (!data.tävlingsfil.Rubrik.empty()) data.steg("Ombrasko_visa:Huvud", [&] { visa_rubrik(data.tävlingsfil.Rubrik); });
    rita_huvudsidan(false);
}

void Ombrasko_visa::rita_huvudsidan(bool ombyggnad) {
    const std::string proc = "Ombrasko_visa:Huvud";
    if (!Listmodell || &Listmodell->mätare != Textmätare) Listmodell = std::make_unique<skärm::Etiketter>(*Textmätare);
    Listmodell->återställ();
    data.steg(proc, [&] {
        Knapp[11]->setVisible(false);
        Knapp[12]->setVisible(false);
        Frame[1]->setAutoFillBackground(true);
        bakgrund(Frame[1], 0xFFFFFF);
        for (QLabel* l : {Tidtagare_Mini1, Tidtagare_Mini2, Tidtagare_Mini3}) bakgrund(l, 0xFFFFFF);
    });

    data.steg(proc, [&] { Antal_deltagare = skärm::antal_deltagare(data); });
    const int16 typ = data.tävlingsfil.Tävlingstyp;
    QFont f = Headertxt->font();
    if (Antal_deltagare == 0) {
        data.steg(proc, [&] {
            textfärg(Headertxt, skärm::Grön);
            f.setUnderline(false);
            Headertxt->setFont(f);
            Headertxt->setText(QString::fromUtf8(typ == 4 || typ == 6
                                                     ? "Välkommen till tävlingen. Inga spelare ännu anmälda!"
                                                     : "Välkommen till tävlingen. Inga par ännu anmälda!"));
        });
        visa_listetiketterna();
        return;
    }
    data.steg(proc, [&] {
        textfärg(Headertxt, skärm::Textfärg);
        f.setUnderline(true);
        Headertxt->setFont(f);
    });
    if (ombyggnad) Timer1_Visa("7");
    if (Resultat_finns != 0) {
        if (ombyggnad) Timer1_Visa("8");
        Visa_Resultat(ombyggnad);
        return;
    }
    bygg_startlistan(ombyggnad);
}

namespace {

// The right bound of the lists: the list picture's left edge while it shows,
// else the small clock's.
double högerkant(const QLabel* Image2, const layout::Fönstermodell& m) {
    if (Image2 && !Image2->isHidden()) return skärm::twips(Image2->x());
    return m.Tidtagare_Mini1.left;
}

}  // namespace

void Ombrasko_visa::bygg_startlistan(bool ombyggnad) {
    const std::string proc = "Ombrasko_visa:Huvud";
    skärm::Startlista_in in;
    in.n = Antal_deltagare;
    in.tilldelning = !Bordsplacering_text.empty();
    // Seat texts exist for entries 0..100; a larger entry has none (its row
    // shows without a seat rather than a report at every rebuild).
    in.bordsplats = [this](int i) -> std::string {
        if (i < 0 || i >= static_cast<int>(Bordsplats.size())) return {};
        return Bordsplats[static_cast<std::size_t>(i)];
    };
    const layout::Fönstermodell& m = Layout;
    in.header_top = m.header.top;
    in.header_höjd = m.header.height;
    in.Headertxt_top = m.Headertxt.top;
    in.Headertxt_höjd = m.Headertxt.height;
    in.Frame_bordsplacering_top = m.Frame_bordsplacering.top;
    in.footer_top = m.footer.top;
    in.text_val_top = m.text_val.top;
    in.text_rad_top = m.text_rad.top;
    in.Auto_Namn = Auto_Namn;
    in.E = högerkant(Image2, m);
    in.W = m.Tidtagare_Mini1.left;
    in.Klubb = Klubb;
    in.Auto_Starttimer = Auto_Starttimer;
    in.Klockläge = Klockläge;
    in.Tid_Starttid = Tid_Starttid;
    const skärm::Startlista_ut ut = skärm::bygg_startlista(*Listmodell, data, in, vakt(data, proc));
    data.steg(proc, [&] {
        Layout.Headertxt.top = ut.Headertxt_top;
        Headertxt->move(Headertxt->x(), skärm::px(ut.Headertxt_top));
        Antal_välkomna = ut.Antal_välkomna;
        textfärg(Headertxt, ut.Headertxt_färg);
        Headertxt->setText(qs(ut.Headertxt_text));
        Frame_bordsplacering->setVisible(ut.Frame_bordsplacering_synlig);
    });
    if (ut.starta_klockan && ombyggnad) {
        // The round clock's countdown to the tables.
        data.steg(proc, [&] { Tid->setText(QString::number(Tid_Starttid)); });
        Klockläge = 1;
    }
    visa_listetiketterna();
}

void Ombrasko_visa::Visa_Resultat(bool ombyggnad) {
    const std::string proc = "Ombrasko_visa:Visa_Resultat";
    if (ombyggnad) Timer1_Visa("9");
    data.steg(proc, [&] { Frame_bordsplacering->setVisible(false); });
    skärm::Resultatsida_in in;
    const layout::Fönstermodell& m = Layout;
    in.n = Antal_deltagare;
    in.utan_hcp = Utan_hcp->isChecked();
    in.Resultat_klara = Resultat_klara;
    in.Resultat_totalt = Resultat_totalt;
    in.Guide_Brickor = Guide_Brickor;
    in.header_top = m.header.top;
    in.header_höjd = m.header.height;
    in.Headertxt_top = m.Headertxt.top;
    in.Headertxt_höjd = m.Headertxt.height;
    in.footer_top = m.footer.top;
    in.E = högerkant(Image2, m);
    in.L = m.Tidtagare_Mini1.left;
    in.visa_spalt = [this](int16 c, int16 antal) { Visa_Spalt(c, antal); };
    const skärm::Resultatsida_ut ut = skärm::bygg_resultatsida(*Listmodell, data, in, Spalt, vakt(data, proc));
    // The rows, the header line and the box come from the one reading of the box
    // above and are shown together, before the trace lets events run: a click on
    // the box then redraws the whole page anew, and nothing of this pass is
    // written over it afterwards.
    Antal_visade = ut.Antal_visade;
    data.steg(proc, [&] { Utan_hcp->setVisible(ut.Utan_hcp_synlig); });
    visa_listetiketterna();
    data.steg(proc, [&] {
        Layout.Headertxt.top = ut.Headertxt_top;
        Headertxt->move(Headertxt->x(), skärm::px(ut.Headertxt_top));
        Headertxt->setText(qs(ut.Headertxt_text));
        Utan_hcp->setEnabled(ut.Utan_hcp_aktiv);
    });
    if (!ombyggnad) return;
    Timer1_Visa("10");
    Timer1_Visa("11");
}

void Ombrasko_visa::Visa_Spalt(int16 kolumn, int16 antal) {
    data.steg("Ombrasko_visa:Visa_Spalt", [&] { skärm::visa_spalt(*Listmodell, Spalt, kolumn, antal); });
}
