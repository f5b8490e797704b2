// The remote contact's tick on the main window: shows the countdowns and the
// level of the last sample, samples the CTS line of the port that the layout
// pass left open, and presses the buttons that the sample asks for.
#include <QLabel>
#include <QRadioButton>

#include "app/Ombrasko_visa.h"
#include "live/remote_contact.h"

namespace {

// The classic communications control's error for a port that is not open.
constexpr int Fel_port_stängd = 8018;

}  // namespace

void Ombrasko_visa::Timer5_Timer() {
    constexpr std::string_view proc = "Ombrasko_visa:Timer5_Timer";
    auto steg = [&](auto&& s) { return data.steg(proc, s); };
    fjärr::Kontaktläge& k = Fjärrkontakt;
    if (Fjärr_Aktiv == 0) return;

    // What the previous sample left.
    steg([&] {
        Label_Fjärroff->setText(QString::number(k.Fjärr_högtid));
        Label_fjärron->setText(QString::number(k.Fjärr_lågtid));
    });
    steg([&] {
        // A lone option button could not be cleared while it is exclusive.
        Option_Remote->setAutoExclusive(false);
        Option_Remote->setChecked(k.Fjärrläge == 0);
    });

    // The line can be read only while the port is open. A port never opened, or
    // closed under the program (its device gone), takes no sample: the contact
    // reads as untouched and no button is pressed. That is said once, and said
    // again when a layout pass has opened the port anew.
    bool hög = false;
    bool öppen = false;
    steg([&] {
        if (!MSComm1 || !MSComm1->är_öppen()) return;
        hög = MSComm1->cts();
        öppen = MSComm1->är_öppen();  // a read that found the device gone closes the port
    });
    // Before the first layout pass of the program no port is open yet.
    const int port = MSComm1 ? MSComm1->port() : Fjärr_Port;
    const fjärr::Portbesked besked = fjärr::portbesked(k, öppen, Uppstart_klar == -1, port);
    if (besked.slag == fjärr::Portbesked::Slag::Saknas) {
        data.rapportera(proc, Fel_port_stängd, besked.text);
    } else if (besked.slag == fjärr::Portbesked::Slag::Tillbaka) {
        steg([&] { data.Felrapport(std::string(proc) + " - 0 - " + besked.text, "2"); });
    }
    if (!öppen) return;

    // A press is reported by the button's own handler; the tick has no more steps.
    if (const int16 knapp = fjärr::sampel(k, hög)) Knapp_Click(knapp);
}
