// The operator's buttons 0..13: the settings dialog, starting, stopping, pausing
// and adjusting the round clock, the switch between the clock and the main page,
// the layout pass, a fresh main page and the prize-giving screen. The remote
// panel, the serial remote and the clock itself press them through Knapp_Click.
#include <QLineEdit>
#include <cstdio>

#include "app/Ombrasko_visa.h"
#include "platform/host.h"
#include "platform/numbers.h"
#include "platform/qt/qstring_text.h"
#include "platform/text.h"

using platform::från_qs;
using platform::host;
using platform::Körfel;
using platform::qs;
using platform::w;

namespace {

// The board-progress grids hold rounds 0..100: the round buttons keep the round
// inside them.
constexpr int16 Högsta_rond = 100;

// Turns a colour text into a QColor through the number färgtal gives for it. The low byte is red,
// the next green and the next blue; any higher bits are dropped.
QColor färg(const std::string& text) {
    const auto u = static_cast<std::uint32_t>(färgtal(text));
    return QColor(static_cast<int>(u & 0xFF), static_cast<int>((u >> 8) & 0xFF), static_cast<int>((u >> 16) & 0xFF));
}

void sätt_förgrund(QWidget* l, const QColor& c) {
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, c);
    l->setPalette(p);
}

// A fore colour as the decimal text of its colour number (blue, green, red).
std::string färgnummer(const QWidget* l) {
    const QColor c = l->palette().color(QPalette::WindowText);
    // Packs the colour back in the byte order färg unpacks, red + green·256 + blue·65536: red 255,
    // green 0, blue 128 gives "8388863". Pausknapp keeps this text in Pausbild and later hands it
    // to färg again.
    return std::to_string(c.red() + c.green() * 256L + c.blue() * 65536L);
}

}  // namespace

void Ombrasko_visa::Knapp_Click(int16 Index) {
    // An index outside 0..13 does nothing. Each widget action below runs as its own data.steg
    // under a name that carries the index.
    if (Index < 0 || Index > 13) return;
    const std::string proc = "Ombrasko_inst:Knapp_Click(" + std::to_string(Index) + ")";
    auto steg = [&](auto&& s) { return data.steg(proc, s); };
    // Tid read for a button: a text that is not a whole number fails the step.
    auto tid = [&]() -> long {
        // A missing Tid box reads as an empty text, which tid_tal rejects, so the step throws
        // Fel_typ just as it does for a text such as "1.5".
        const auto t = klocka::tid_tal(Tid ? från_qs(Tid->text()) : std::string());
        if (!t) throw Körfel(platform::Fel_typ);
        return *t;
    };
    auto sätt_tid = [&](long n) { Tid->setText(QString::number(n)); };

    switch (Index) {
        case 0:
            // The settings toggle. Opening disables this window before the dialog opens; closing
            // clears the flag first and does not re-enable the window here.
            if (Visa_Inst != 0) {
                Visa_Inst = 0;
                steg([&] { Stäng_Show_Inst(); });
                steg([&] { Knapp[0]->setText(qs(w("Inställningar"))); });
            } else {
                steg([&] { setEnabled(false); });
                Visa_Inst = 1;
                steg([&] { Öppna_Show_Inst(); });
                steg([&] { Knapp[0]->setText("Inst Retur"); });
            }
            break;
        case 1:
            // Sets Tid to the round time (Tid_rond times the boards per round, or times 2 with no
            // boards) and starts the clock playing on the clock frame.
            steg([&] { sätt_tid(klocka::rondtid(*this, data.tävlingsfil.Brickor_per_rond)); });
            Klockläge = klocka::Spelar;
            steg([&] { Frame_Show(2); });
            break;
        case 2:
            // Buttons 2 and 3 change the round only while Klockläge is not 0, and keep it within
            // 1..Högsta_rond: 100 stays 100 and 1 stays 1.
            if (Klockläge != 0 && Aktuell_rond < Högsta_rond) ++Aktuell_rond;
            break;
        case 3:
            if (Klockläge != 0 && Aktuell_rond > 1) --Aktuell_rond;
            break;
        case 4:
            // Buttons 4 to 7 adjust Tid by a minute or a second, and only while Klockläge is not
            // 0.
            if (Klockläge != 0) steg([&] { sätt_tid(tid() + 60); });
            break;
        case 5:
            if (Klockläge != 0) steg([&] { sätt_tid(tid() + 1); });
            break;
        case 6:
            if (Klockläge != 0) steg([&] {
                    const long t = tid();
                    // A second comes off only above 0, so this button never takes Tid below 0.
                    if (t > 0) sätt_tid(t - 1);
                });
            break;
        case 7:
            if (Klockläge != 0) steg([&] {
                    const long t = tid();
                    // A minute comes off only above 60: 90 becomes 30, while 60 stays 60 rather
                    // than turning 0.
                    if (t > 60) sätt_tid(t - 60);
                });
            break;
        case 8: Pausknapp(proc); break;
        case 9: Startknapp(proc); break;
        case 10:
            // Toggles between the clock frame (2) and frame 1. The caption names the view the next
            // press brings. Vyspärr becomes 60 on leaving the clock and 0 on coming back.
            if (!Frame[2]->isHidden()) {
                steg([&] { Frame_Show(1); });
                steg([&] { Knapp[10]->setText("Timer"); });
                Vyspärr = 60;
            } else {
                steg([&] { Frame_Show(2); });
                steg([&] { Knapp[10]->setText("Resultat"); });
                Vyspärr = 0;
            }
            break;
        case 11:
            // Runs the timer's step once with Endast_layout set, then beeps.
            Pip_väntar = -1;
            Endast_layout = 1;
            steg([&] { Timer3_Timer(); });
            steg([&] { host().pip(); });
            break;
        case 12:
            Pip_väntar = -1;
            steg([&] { Huvud(); });
            break;
        case 13:
            // Toggles the prize-giving frame 0. Either way frame 3 is hidden and the caption
            // becomes "Frispel". Prisutdelning_ram remembers which of frames 1 and 2 was up, so
            // that closing frame 0 brings that frame back.
            steg([&] { welcome1->setText("Prisutdelning"); });
            steg([&] { welcome2->setText(qs(w("för"))); });
            steg([&] { Knapp_Visa_Resultat->setVisible(true); });
            steg([&] { Frame[3]->setVisible(false); });
            if (!Frame[0]->isHidden()) {
                steg([&] { Frame[0]->setVisible(false); });
                // Only the remembered frame is shown again; with 0 remembered neither comes back.
                // The memory is then cleared for the next opening.
                if (Prisutdelning_ram == 1) steg([&] { Frame[1]->setVisible(true); });
                if (Prisutdelning_ram == 2) steg([&] { Frame[2]->setVisible(true); });
                Prisutdelning_ram = 0;
            } else {
                if (!Frame[1]->isHidden()) Prisutdelning_ram = 1;
                // With both frames visible, frame 2 wins because it is checked last.
                if (!Frame[2]->isHidden()) Prisutdelning_ram = 2;
                steg([&] { Frame[0]->setVisible(true); });
                steg([&] { Frame[1]->setVisible(false); });
                steg([&] { Frame[2]->setVisible(false); });
            }
            steg([&] { Knapp[13]->setText("Frispel"); });
            break;
        default: break;
    }
}

// Button 8: the Enter key of the name entry while the clock is idle; otherwise
// pause, or resume the paused clock as it was.
void Ombrasko_visa::Pausknapp(const std::string& proc) {
    auto steg = [&](auto&& s) { return data.steg(proc, s); };
    // With the clock idle the button acts as Enter (key code 13, no shift) on the form.
    if (Klockläge == klocka::Vilar) {
        steg([&] {
            int16 KeyCode = 13, Shift = 0;
            Form_KeyDown(KeyCode, Shift);
        });
        return;
    }
    // The captions the button sets are fitted before the window can draw them,
    // as the clock step's are.
    const Klocktexter före = klocktexter();
    if (Klockläge == klocka::Paus) {
        // Resuming restores the state, captions and colours that pausing saved in Pausbild slots
        // 0, 2..6, 9 and 10.
        steg([&] { Klockläge = platform::strikt_int16(Pausbild[0]); });
        steg([&] { Tidtagare->setText(qs(Pausbild[2])); });
        steg([&] { sätt_förgrund(Tidtagare, färg(Pausbild[4])); });
        steg([&] { Tidtagare_Mini1->setText(qs(Pausbild[3])); });
        steg([&] { sätt_förgrund(Tidtagare_Mini1, färg(Pausbild[5])); });
        steg([&] { Tidtagare_Mini2->setText(qs(Pausbild[6])); });
        steg([&] { Rondtext->setText(qs(Pausbild[9])); });
        steg([&] { sätt_förgrund(Rondtext, färg(Pausbild[10])); });
    } else {
        // Pausing saves the current state first, then each caption and fore colour, and only then
        // sets the paused state and the pause captions.
        Pausbild[0] = std::to_string(Klockläge);
        steg([&] { Pausbild[2] = från_qs(Tidtagare->text()); });
        steg([&] { Pausbild[3] = från_qs(Tidtagare_Mini1->text()); });
        steg([&] { Pausbild[4] = färgnummer(Tidtagare); });
        steg([&] { Pausbild[5] = färgnummer(Tidtagare_Mini1); });
        steg([&] { Pausbild[6] = från_qs(Tidtagare_Mini2->text()); });
        steg([&] { Pausbild[9] = från_qs(Rondtext->text()); });
        steg([&] { Pausbild[10] = färgnummer(Rondtext); });
        Klockläge = klocka::Paus;
        steg([&] {
            const platform::Tidpunkt nu = host().nu();
            char b[16];
            // Label_Mode shows the time the pause began, e.g. " 09:05 ".
            std::snprintf(b, sizeof b, " %02d:%02d ", nu.timme, nu.minut);
            Label_Mode->setText(b);
        });
        steg([&] { Tidtagare->setText("Paus"); });
        steg([&] { sätt_förgrund(Tidtagare, färg("&H00FFFF")); });
        steg([&] { Tidtagare_Mini1->setText("Paus"); });
        steg([&] { sätt_förgrund(Tidtagare_Mini1, färg("&H800080")); });
        steg([&] {
            // Rondtext and Tidtagare_Mini2 show the remaining Tid as m:ss, e.g. 125 as "2:05"; a
            // Tid that is not a whole number fails this step.
            const auto t = klocka::tid_tal(från_qs(Tid->text()));
            if (!t) throw Körfel(platform::Fel_typ);
            const std::string mss = klocka::mss(*t);
            Rondtext->setText(qs(mss));
            sätt_förgrund(Rondtext, färg("&H404040"));
            sätt_förgrund(Tidtagare_Mini2, färg("&H800080"));
            Tidtagare_Mini2->setText(qs(mss));
        });
        steg([&] { sätt_förgrund(Tidtagare_Mini3, färg("&H800080")); });
    }
    passa_ändrade_klocktexter(före, proc);
}

// Button 9: start the clock at round 1, or stop it, each after the operator's
// yes. The box lets events run; what it answers acts on the clock as it is then.
void Ombrasko_visa::Startknapp(const std::string& proc) {
    auto steg = [&](auto&& s) { return data.steg(proc, s); };
    // The caption decides between start and stop. Starting asks for a yes unless Tid reads exactly
    // 0; any other number, or an unreadable text, asks.
    if (från_qs(Knapp[9]->text()) == "Start") {
        const auto t = klocka::tid_tal(från_qs(Tid->text()));
        if (!t || *t != 0) {
            const platform::Svar svar = host().meddelande("          Skall timer startas?", "Starta timer!",
                                                          platform::Ikon::Ingen, platform::Knappar::JaNej);
            if (svar != platform::Svar::Ja) return;
        }
        steg([&] {
            const int16 brickor = data.tävlingsfil.Brickor_per_rond;
            // With boards per round, Tid is Tid_rond times the boards, e.g. 420 with 3 boards
            // gives 1260. Without boards it is twice Tid_rond as a 16-bit value.
            const long sekunder = brickor > 0 ? static_cast<long>(Tid_rond) * brickor
                                              : platform::till_int16(Tid_rond * 2.0);
            Tid->setText(QString::number(sekunder));
        });
        steg([&] { Tidtagare->setText(QString()); });
        steg([&] { Rondtext->setText(QString()); });
        steg([&] { Frame_Show(2); });
        steg([&] { Knapp[9]->setText("Stopp"); });
        Aktuell_rond = 1;
        Klockläge = klocka::Spelar;
        return;
    }
    const platform::Svar svar =
        host().meddelande("Avbryta tid?", "STOPPA TIMER?", platform::Ikon::Fel, platform::Knappar::JaNej);
    // Stopping also asks for a yes. On yes, Tid becomes 0 and the clock goes idle on frame 1, with
    // the caption back to "Start".
    if (svar != platform::Svar::Ja) return;
    steg([&] { Tid->setText("0"); });
    steg([&] { Tidtagare->setText("Stopp"); });
    steg([&] { Frame_Show(1); });
    steg([&] { Knapp[9]->setText("Start"); });
    Klockläge = klocka::Vilar;
}

void Ombrasko_visa::Knapp_Visa_Resultat_Click() {
    // The result button does what button 13 does, inside a step under its own name.
    data.steg("Ombrasko_visa:Knapp_Visa_Resultat_Click", [&] { Knapp_Click(13); });
}
