// The round clock on the window: each second the main loop calls Klocksteg,
// which reads the clock's inputs from the window, runs the step's two parts and
// applies what they ask for to the clock frame and the main page.
#include <QColor>
#include <QFontMetricsF>
#include <QLineEdit>
#include <algorithm>
#include <cmath>

#include "app/Ombrasko_visa.h"
#include "platform/host.h"
#include "platform/qt/qstring_text.h"
#include "platform/qt/qt_measure.h"

using klocka::Etikett;
using klocka::Åtgärd;

namespace {

constexpr std::string_view Procedur = "Ombrasko_visa:Timer1_Timer";

// An &H colour text (blue, green, red) as a colour.
QColor färg(const std::string& text) {
    const auto u = static_cast<std::uint32_t>(färgtal(text));
    return QColor(static_cast<int>(u & 0xFF), static_cast<int>((u >> 8) & 0xFF), static_cast<int>((u >> 16) & 0xFF));
}

void sätt_färg(QWidget* w, QPalette::ColorRole roll, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(roll, c);
    w->setPalette(p);
    if (roll == QPalette::Window) w->setAutoFillBackground(true);
}

// The results line, centred at the bottom of the clock frame, keeps clear of the
// round label at its left and the wall clock at its right: a text too wide for
// the room between them is drawn smaller than the layout's size, with its bottom
// where the layout put it; a text that fits has the layout's size.
void passa_resultatrad(Autoetikett* rad, const QWidget* ram, const platform::Typsnitt& design, int botten,
                       std::initializer_list<const QWidget*> grannar) {
    const int W = ram->width();
    int halv = W / 2;
    QFont f = platform::qfont(design);
    const QFontMetricsF fm(f);
    const int höjd = static_cast<int>(std::lround(fm.height()));
    for (const QWidget* g : grannar) {
        if (!g || g->isHidden() || g->y() >= botten || g->geometry().bottom() < botten - höjd) continue;
        const int luft = 8;
        if (g->geometry().center().x() < W / 2) halv = std::min(halv, W / 2 - (g->geometry().right() + luft));
        else halv = std::min(halv, g->x() - luft - W / 2);
    }
    const double bredd = fm.horizontalAdvance(rad->text());
    const double rum = std::max(2 * halv, 0);
    if (bredd > rum && bredd > 0) f.setPointSizeF(std::max(design.storlek * rum / bredd, 4.0));
    if (rad->font() != f) rad->setFont(f);
    rad->move((W - rad->width()) / 2, botten - rad->height());
}

}  // namespace

void Ombrasko_visa::passa_resultatraden() {
    if (Text_Antal && Text_Antal->autosize())
        passa_resultatrad(Text_Antal, Frame[2], Layout.Text_Antal.font,
                          static_cast<int>(std::lround((Layout.Text_Antal.top + Layout.Text_Antal.height) /
                                                       platform::Twips_per_pixel)),
                          {Label_Rond, Label_Mode});
}

klocka::Klockindata Ombrasko_visa::Klockindata_nu() const {
    klocka::Klockindata in;
    in.inst = this;
    in.Guide_Ronder = Guide_Ronder;
    in.Brickor_per_rond = data.tävlingsfil.Brickor_per_rond;
    in.Resultat_kvar = &Resultat_kvar;
    in.Bord_kvar = Bord_kvar.övre() >= 0 ? &Bord_kvar : nullptr;
    in.Resultat_klara = Resultat_klara;
    in.Prisutdelning_ram = Prisutdelning_ram;
    in.nu = platform::host().nu();
    in.schema = &Tävlingsschema;
    in.Guidenamn = data.tävlingsfil.Guidenamn;
    // A line held for the players keeps the prompt off the entry's lines.
    in.Inmatat_tomt = Inmatat.empty() && !Incheckning.kvarhållen;
    if (text_rad) in.text_rad = platform::från_qs(text_rad->text());
    if (Rondtext) in.Rondtext = platform::från_qs(Rondtext->text());
    in.Klubb = Klubb;
    return in;
}

void Ombrasko_visa::Klocksteg() {
    // The clock works on what the files gave (a Slave's on the Master's status
    // file, a Master's on the competition and its card): its faults are said
    // once for each version of the file.
    const bool slav = Mode != "0" && Mode != "1";
    Data::Läsning ur_filen = slav && !Status.fil.empty()
                                 ? Data::Läsning(data, Status.fil, Status.fil, Status.version, "(round clock)")
                                 : data.tävlingens_steg("(round clock)");
    if (const auto hjälp = incheckning::räkna_ned_raden(Incheckning); hjälp && Text_hjälp)
        data.steg(Procedur, [&] { Text_hjälp->setText(platform::qs(*hjälp)); });
    auto läs = [this] {
        return klocka::Klockvärden{Klockläge, Tid ? platform::från_qs(Tid->text()) : std::string(), Aktuell_rond};
    };
    auto skriv = [this](const klocka::Klockvärden& före, const klocka::Klockvärden& v) {
        Klockläge = v.Klockläge;
        Aktuell_rond = v.Aktuell_rond;
        if (Tid && v.Tid != före.Tid) Tid->setText(platform::qs(v.Tid));
    };

    klocka::Klockvärden före = läs();
    klocka::Klockvärden v = före;
    klocka::Klockutfall ut = klocka::klocksteg_läge(data, v, Klockminne, Klockindata_nu());
    skriv(före, v);
    Klockåtgärder(ut.åtgärder);
    if (!ut.gemensam) return;

    // Pending events run here: a button, the remote or the panel may change the
    // clock, and the common part works with what they leave.
    Timer1_Visa("3");
    före = läs();
    v = före;
    const std::vector<Åtgärd> g = klocka::klocksteg_gemensam(data, v, Klockminne, Klockindata_nu());
    skriv(före, v);
    Klockåtgärder(g);
}

void Ombrasko_visa::Klockåtgärder(const std::vector<Åtgärd>& åtgärder) {
    auto etikett = [this](Etikett e) -> QLabel* {
        switch (e) {
            case Etikett::Tidtagare: return Tidtagare;
            case Etikett::Tidtagare_Mini1: return Tidtagare_Mini1;
            case Etikett::Tidtagare_Mini2: return Tidtagare_Mini2;
            case Etikett::Tidtagare_Mini3: return Tidtagare_Mini3;
            case Etikett::Rondtext: return Rondtext;
            case Etikett::Text_Antal: return Text_Antal;
            case Etikett::Label_Mode: return Label_Mode;
            case Etikett::Label_Rond: return Label_Rond;
            case Etikett::Label_Bordsplacering: return Label_Bordsplacering;
            case Etikett::text_rad: return text_rad;
            case Etikett::Text_hjälp: return Text_hjälp;
            case Etikett::text_val: return text_val;
            default: return nullptr;
        }
    };
    // The self-sizing labels take a new caption through their own setText.
    auto självstorlek = [this](Etikett e) -> Autoetikett* {
        switch (e) {
            case Etikett::Tidtagare: return Tidtagare;
            case Etikett::Rondtext: return Rondtext;
            case Etikett::Text_Antal: return Text_Antal;
            case Etikett::Label_Mode: return Label_Mode;
            case Etikett::Label_Rond: return Label_Rond;
            case Etikett::Label_Bordsplacering: return Label_Bordsplacering;
            default: return nullptr;
        }
    };
    auto kontroller = [&](Etikett e) {
        std::vector<QWidget*> w;
        if (e == Etikett::Frame_delete) w.push_back(Frame_delete);
        else if (e == Etikett::Klockram) w.push_back(Frame[2]);
        else if (e == Etikett::Frame_namn)
            for (int i = 1; i <= 9; ++i) w.push_back(Frame_namn[i]);
        else w.push_back(etikett(e));
        std::erase(w, nullptr);
        return w;
    };

    // The clock labels' captions before the step's requests.
    const Klocktexter före = klocktexter();

    for (const Åtgärd& a : åtgärder) {
        data.steg(Procedur, [&] {
            switch (a.typ) {
                case Åtgärd::Typ::Text:
                    if (Autoetikett* s = självstorlek(a.etikett)) s->setText(platform::qs(a.text));
                    else if (QLabel* l = etikett(a.etikett)) l->setText(platform::qs(a.text));
                    // The results line sizes itself to its text: it stays centred
                    // on the clock frame, as the layout pass placed it, rather
                    // than growing off the frame's right edge.
                    if (a.etikett == Etikett::Text_Antal) passa_resultatraden();
                    break;
                case Åtgärd::Typ::Förgrund:
                    for (QWidget* w : kontroller(a.etikett)) sätt_färg(w, QPalette::WindowText, färg(a.text));
                    break;
                case Åtgärd::Typ::Bakgrund:
                    for (QWidget* w : kontroller(a.etikett)) sätt_färg(w, QPalette::Window, färg(a.text));
                    break;
                case Åtgärd::Typ::Synlig:
                    for (QWidget* w : kontroller(a.etikett)) w->setVisible(a.på);
                    break;
                case Åtgärd::Typ::Frame_Show: Frame_Show(a.tal); break;
                case Åtgärd::Typ::Ram:
                    if (a.tal >= 0 && a.tal < 4) Frame[a.tal]->setVisible(a.på);
                    break;
                case Åtgärd::Typ::Prisutdelning: Knapp_Click(13); break;
                case Åtgärd::Typ::Reklam_av: Reklam = 0; break;
                case Åtgärd::Typ::KeyPreview: KeyPreview = a.på; break;
                case Åtgärd::Typ::SHOW_Funktion: SHOW_Funktion = static_cast<int16>(a.tal); break;
            }
        });
    }

    // Pending events run right after the step's parts.
    passa_ändrade_klocktexter(före, Procedur);
}

Ombrasko_visa::Klocktexter Ombrasko_visa::klocktexter() const {
    auto text = [](const QLabel* l) { return l ? l->text() : QString(); };
    return {{text(Tidtagare), text(Rondtext)}, {text(Tidtagare_Mini1), text(Tidtagare_Mini2), text(Tidtagare_Mini3)}};
}

// A clock label whose caption has changed since `före` is fitted to it now,
// before the window can draw it, rather than showing the new caption at the size
// fitted to the old one until the picture timer's tick. The big clock's fit here
// goes by no remembered captions, so it runs whenever either label has a
// caption; the tick's own memory is left as it was, so the tick still fits the
// big clock after its channels have shown or hidden the round picture beside it.
// The small clock's fit, which does not depend on the pictures, keeps its one
// memory: a caption fitted here is not fitted again by the tick.
void Ombrasko_visa::passa_ändrade_klocktexter(const Klocktexter& före, std::string_view proc) {
    if (!Textmätare) return;
    const Klocktexter nu = klocktexter();
    if (nu.stora != före.stora) {
        klocka::Klockpassning ingen;
        passa_stora_klocktexter(ingen, proc);
    }
    if (nu.små != före.små) passa_småklockor(proc);
}
