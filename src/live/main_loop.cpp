// The main loop: one pass per wall-clock second, in a fixed order of steps, with
// a trace of how far the pass has got on the operator strip.
#include <QCheckBox>
#include <QLineEdit>
#include <new>

#include "app/Ombrasko_visa.h"
#include "live/live_state.h"
#include "platform/errors.h"
#include "platform/host.h"
#include "platform/numbers.h"
#include "platform/qt/qstring_text.h"

using platform::host;
using platform::qs;

namespace {

constexpr std::string_view kProc = "Ombrasko_visa:Timer1_Timer";
// The loop's timer ticks several times a second and a pass runs when the second
// has changed, so that a late tick never skips a second.
constexpr int kTickMs = 200;

void sätt_färg(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    w->setPalette(p);
}

}  // namespace

void Ombrasko_visa::Timer1_Visa(std::string text) {
    data.steg("Ombrasko_visa:Timer1_Visa", [&] {
        Loop.Statuskoder += text;
        if (Label_trafik)
            Label_trafik->setText(qs(live::trafiktext(Loop) + live::filtext(data.loggen_skrivs_inte(),
                                                                             data.felrapporten_skrivs_inte())));
    });
    host().kör_händelser();
    host().vänta_ms(20);
}

void Ombrasko_visa::Timer1_Timer() {
    // Events run inside a pass; a tick that comes meanwhile starts nothing, and
    // the next tick after the pass runs the new second.
    if (Loop.pågår) return;
    // The clock is read once: every step of the pass goes by this reading.
    const platform::Tidpunkt nu = host().nu();
    if (!live::ny_sekund(Loop, nu.sekund)) return;
    const live::Klockhändelser klocka = live::klockhändelser(Loop, nu);
    Loop.pågår = true;
    platform::ny_omgång();  // what the file layer keeps for a pass is read again
    struct Slut {
        bool& b;
        ~Slut() { b = false; }
    } slut{Loop.pågår};
    auto steg = [&](auto&& f) { data.steg(kProc, f); };
    // A name looked for in vain in another case in a folder too large to list
    // whole (in the pass before, or the start-up) is said within its bounds.
    steg([&] { data.säg_kapade_sökningar(kProc); });
    // The larger steps, which read and write the shared files and guard their
    // own steps: a failure that still escapes one (a file step that fails, a
    // read that finds no memory) is reported and the pass goes on with the
    // next. The end of the program passes through.
    auto vakta = [&](auto&& f) {
        try {
            f();
        } catch (const platform::Körfel& e) {
            data.rapportera(kProc, e);
        } catch (const std::bad_alloc&) {
            data.rapportera(kProc, 7, platform::felbeskrivning(7));
        }
    };

    live::räkna_drifttid(Loop);
    Loop.Statuskoder.clear();
    Timer1_Visa("1");

    // A restart asked for by the settings: the load handler stops this timer; the
    // rest of the pass still runs.
    if (Omstart) {
        Omstart = false;
        vakta([&] { Form_Load(); });
    }

    // The monitor keep-alive: after a new counter 99 passes with a beep and user
    // activity, then the label goes blank.
    steg([&] {
        const live::Monitorsteg m = live::monitorsteg(data.Monitorstatus, platform::från_qs(Label_Monitor->text()));
        Label_Monitor->setText(qs(m.text));
        if (m.väck) {
            Ljud();
            if (Aktivitet) Aktivitet->väck();
        }
    });
    steg([&] { Timer1.setInterval(kTickMs); });
    if (Vyspärr > 0) --Vyspärr;
    steg([&] { Label_cafe->setText(qs(live::cafetext(data.Antal_smorgas, data.Antal_kaffe, data.Antal_bulle))); });

    vakta([&] { Läs_Filer(); });

    vakta([&] {
        if (Mode != "2") Statusfil_skriv();
        else Statusfil_läs();
    });

    if (klocka.midnatt) data.ny_dag();
    steg([&] {
        const live::Sidfotsval s = live::sidfot(nu.sekund, data.tävlingsfil.Sidfot);
        sätt_färg(footer, s.egen ? QColor(0, 0, 0x80) : QColor(0, 0x80, 0));
        footer->setText(qs(s.text));
    });
    steg([&] {
        if (!klocka.minutrad) return;
        live::Tidskontroll k;
        k.datum = nu.kort_datum();
        k.Klockläge = Klockläge;
        k.Tid = Tid ? platform::från_qs(Tid->text()) : std::string();
        k.Aktuell_rond = Aktuell_rond;
        k.Frame_akt = Frame_akt;
        k.Felräknare = data.Felräknare;
        k.Resultat_ospelade = Resultat_ospelade;
        k.Resultat_klara = Resultat_klara;
        k.Resultat_blinda = Resultat_blinda;
        k.Resultat_totalt = Resultat_totalt;
        data.Logga(live::tidskontrollrad(k));
    });
    steg([&] {
        Label_Fel->setVisible(true);
        Label_Fel->setText(
            qs(live::fel_eller_avgift(data.Felräknare, Spelavgift_belopp, Kaffe_Belopp, Smorgas_Belopp)));
        ställ_avgiftsraden();
    });
    if (data.tävlingsfil.Antal_par == 0) {
        Senast_välkomnad = 0;
        Antal_välkomna = 0;
        data.tävlingsfil.Guidenamn.clear();
    }

    // The start screen counts down its seconds; until then the pass ends here.
    if (!Frame[0]->isHidden()) {
        if (Tid_Startupp1 > INT16_MIN) --Tid_Startupp1;
        if (Tid_Startupp1 > 0) return;
        Frame_Show(1);
    }

    // No registration at the keyboard while a guide card is named or the clock runs.
    // A line held for the players goes with the entry's lines, so the prompts
    // come back when registration opens again.
    if (!data.tävlingsfil.Guidenamn.empty() || Klockläge != 0) {
        KeyPreview = false;
        if (const auto hjälp = incheckning::släpp_raden(Incheckning); hjälp && Text_hjälp)
            steg([&] { Text_hjälp->setText(qs(*hjälp)); });
        for (QWidget* w : {static_cast<QWidget*>(Frame_bak), static_cast<QWidget*>(text_rad),
                           static_cast<QWidget*>(Text_hjälp), static_cast<QWidget*>(text_val)})
            if (w) w->setVisible(false);
        for (int i = 1; i <= 9; ++i)
            if (Frame_namn[i]) Frame_namn[i]->setVisible(false);
    }
    if ((!Frame_namn[1] || Frame_namn[1]->isHidden()) && Frame_bak) Frame_bak->setVisible(false);

    vakta([&] { Välkomna_nya_par(); });

    steg([&] {
        Label_Rond->setVisible(true);
        Label_Rond->setText(QStringLiteral("Rond %1").arg(Aktuell_rond));
    });

    vakta([&] { Klocksteg(); });

    Timer1_Visa("4");
    vakta([&] { Huvud(); });
}

void Ombrasko_visa::ställ_avgiftsraden() {
    // The label takes the width of its text and stands at the page's right edge.
    Label_Fel->adjustSize();
    Label_Fel->move(Frame[1]->width() - Label_Fel->width() - 7, Label_Fel->y());
}
