// The status file on the window: a Master writes its live state for its Slaves
// in every pass and forwards one pending account file; a Slave reads the
// Master's file and takes its clock, round, frame and competition from it.
#include <QLineEdit>

#include "app/Ombrasko_visa.h"
#include "live/alert_rules.h"
#include "live/status_rules.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/qt/qstring_text.h"
#include "platform/text.h"

using platform::qs;

namespace {

constexpr std::string_view kProc = "Ombrasko_visa:Timer1_Timer";

// The fixed show folder of the Master's computer, where Slaves leave their
// account files.
constexpr const char* Kontomapp = "C:\\ombrasko\\show";

std::string som_text(const std::vector<std::string>& rader) {
    std::string ut;
    for (const std::string& r : rader) ut += r + "\r\n";
    return ut;
}

}  // namespace

void Ombrasko_visa::Statusfil_skriv() {
    live::Statusvärden v;
    data.steg(kProc, [&] {
        v.Klockläge = Klockläge;
        v.Tid = Tid ? platform::från_qs(Tid->text()) : std::string();
        v.Aktuell_rond = Aktuell_rond;
        v.Larmvärde = Status.Larmvärde;
        v.klockram = Frame[2] && !Frame[2]->isHidden();
        Frame_akt = v.klockram ? "2" : "1";
        v.filename = filename;
        v.Alert_version = Utbyte.Alert_version;
        v.Alert_ändrad = Utbyte.Alert_ändrad;
        v.Alert_räknare = live::räknare_för_slavar(Utbyte.Alert_räknare, Utbyte.Kopians_räknare);
        v.Antal_kaffe = data.Antal_kaffe;
        v.Antal_smorgas = data.Antal_smorgas;
        v.Antal_bulle = data.Antal_bulle;
    });
    // Written whole beside the file and renamed into place: a Slave reads either
    // the last pass's file or this one, never a part.
    const std::string fil = Show_Mapp + "\\" + live::Statusfilnamn;
    const int e = platform::ersätt_fil(fil, som_text(live::statusrader(v)));
    if (e != 0 && e != Status.skrivfel)
        data.rapportera(kProc, e, platform::felbeskrivning(e) + " (" + fil + ")");
    Status.skrivfel = e;

    vidarebefordra_kontofil();
}

void Ombrasko_visa::vidarebefordra_kontofil() {
    const std::string namn = live::nästa_kontofil(platform::filer_i_mapp(Kontomapp));
    if (namn.empty()) return;
    const std::string källa = std::string(Kontomapp) + "\\" + namn;
    const std::string mål =
        (Mode == "1" ? "\\\\" + Mapp_Dator + "\\ombrasko" : std::string("C:\\ombrasko")) + "\\redovisning\\extern\\" + namn;
    live::Vidarebefordringskrokar krokar;
    krokar.spåra = [&] { Timer1_Visa(".obt.txt"); };
    live::Vidarebefordringsutfall u;
    data.steg(kProc, [&] { u = live::vidarebefordra(källa, mål, krokar); });
    if (u.fel == 0) {
        Status.kontofel.clear();
        return;
    }
    // The lines wait in the claimed file and go on at the first pass that can;
    // a failure that lasts is said once.
    const std::string nyckel = u.felsteg + std::to_string(u.fel) + källa;
    if (Status.kontofel == nyckel) return;
    Status.kontofel = nyckel;
    data.rapportera(kProc, u.fel, platform::felbeskrivning(u.fel) + " (" + u.felsteg + ": " + u.felväg + ")");
}

void Ombrasko_visa::Statusfil_läs() {
    const std::string fil = "\\\\" + Mapp_Dator + "\\ombrasko\\show\\" + live::Statusfilnamn;
    std::vector<std::string> rader;
    // A file far larger than a status file is is not read (as a file that cannot
    // be read: error 75). A read that fails part-way still gives the lines read
    // whole before it.
    const std::optional<std::uintmax_t> storlek = platform::filstorlek(fil);
    const bool för_stor = storlek && *storlek > live::Största_statusfil;
    const int e = !platform::finns_fil(fil) ? int(platform::Fel_fil_saknas)
                  : för_stor                ? int(platform::Fel_åtkomst)
                                            : platform::läs_rader_så_långt(fil, rader, live::Största_statusfil);
    if (e != 0) {
        // The Slave keeps what it has and says so once, not every second.
        if (e != Status.läsfel) {
            if (e == platform::Fel_fil_saknas)
                data.steg(kProc, [&] { data.Logga(platform::w("Statusfil:Filen saknas: ") + fil + platform::w(" - läget behålls")); });
            else if (för_stor)
                data.rapportera(kProc, e,
                                platform::felbeskrivning(e) + " (" + fil + ": " + std::to_string(*storlek) +
                                    " bytes, more than a status file holds)");
            else
                data.rapportera(kProc, e, platform::felbeskrivning(e) + " (" + fil + ")");
        }
    } else if (Status.läsfel != 0) {
        data.steg(kProc, [&] { data.Logga(platform::w("Statusfil:Filen läses igen: ") + fil); });
    }
    Status.läsfel = e;
    if (rader.empty()) return;

    const live::Statusläsning s = live::läs_statusrader(rader);
    if (s.Klockläge) Klockläge = *s.Klockläge;
    if (s.Tid) data.steg(kProc, [&] { Tid->setText(qs(*s.Tid)); });
    if (s.Aktuell_rond) Aktuell_rond = *s.Aktuell_rond;
    if (s.Larmvärde) Status.Larmvärde = *s.Larmvärde;
    if (s.Frame_akt) {
        Frame_akt = *s.Frame_akt;
        // The operator's manual view holds for its seconds.
        if (Vyspärr == 0) Frame_Show(*s.ram());
    }
    if (s.filename) filename = *s.filename;
    if (s.Alert_version) Utbyte.Alert_version = *s.Alert_version;
    if (s.Alert_ändrad) Utbyte.Alert_ändrad = *s.Alert_ändrad;
    if (s.Alert_räknare) Utbyte.Alert_räknare = *s.Alert_räknare;
    if (s.Antal_kaffe) data.Antal_kaffe = *s.Antal_kaffe;
    if (s.Antal_smorgas) data.Antal_smorgas = *s.Antal_smorgas;
    if (s.Antal_bulle) data.Antal_bulle = *s.Antal_bulle;
}
