// The status file on the window: a Master writes its live state for its Slaves
// in every pass and forwards one pending account file; a Slave reads the
// Master's file and takes its clock, round, frame and competition from it.
#include <QLineEdit>

#include "app/Ombrasko_visa.h"
#include "data/file_bounds.h"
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
    // A write that fails is said once, whatever the failure and however often
    // it changes, until the file is written again.
    const int e = platform::ersätt_fil(fil, som_text(live::statusrader(v)));
    if (e != 0) data.rapportera_fil(kProc, e, fil);
    else data.fil_gick_bra(fil);

    vidarebefordra_kontofil();
}

void Ombrasko_visa::vidarebefordra_kontofil() {
    // The folder is listed no further than a listing's bound of names: an
    // account file past them waits until the folder holds fewer, and that is
    // said (once, and again once an hour while it lasts).
    const platform::Namnlistning listning = platform::lista_filer(Kontomapp);
    const std::string mapp = std::string(Kontomapp) + "\\";
    const std::string listningen = mapp + "*.obt.txt";  // said apart from the account files themselves
    if (!listning.fler) {
        data.fil_gick_bra(listningen);
    } else if (data.filfel_ska_sägas(listningen)) {
        data.rapportera(kProc, platform::Fel_åtkomst,
                        mapp + " holds more than " + std::to_string(platform::Största_antal_namn) +
                            " names: account files are looked for among the first " +
                            std::to_string(platform::Största_antal_namn) + " only");
    }
    const std::string namn = live::nästa_kontofil(listning.namn);
    if (namn.empty()) return;
    const std::string källa = std::string(Kontomapp) + "\\" + namn;
    const std::string mål =
        (Mode == "1" ? "\\\\" + Mapp_Dator + "\\ombrasko" : std::string("C:\\ombrasko")) + "\\redovisning\\extern\\" + namn;
    live::Vidarebefordringskrokar krokar;
    krokar.spåra = [&] { Timer1_Visa(".obt.txt"); };
    live::Vidarebefordringsutfall u;
    data.steg(kProc, [&] { u = live::vidarebefordra(källa, mål, krokar); });
    if (u.klar) {
        for (const std::string& f : {källa, live::anspråksnamn(källa), live::märkesnamn(källa), mål})
            data.fil_gick_bra(f);
        return;
    }
    // The lines wait in the claimed file and go on at the first pass that can;
    // a failing file is said once, whatever its failure and however often it
    // changes, until the lines have gone on.
    // Said under the folder of the failing file: the account files' names come
    // from the folder's listing.
    if (u.fel != 0)
        data.rapportera_fil(kProc, u.fel, u.felväg, ": " + u.felsteg, u.felväg.substr(0, u.felväg.rfind('\\') + 1));
}

void Ombrasko_visa::Statusfil_läs() {
    const std::string fil = "\\\\" + Mapp_Dator + "\\ombrasko\\show\\" + live::Statusfilnamn;
    std::vector<std::string> rader;
    // A file far larger than a status file is is not read (as a file that cannot
    // be read: error 75). A read that fails part-way still gives the lines read
    // whole before it.
    const std::optional<std::uintmax_t> storlek = platform::filstorlek(fil);
    const bool för_stor = storlek && *storlek > live::Största_statusfil;
    // Only nothing at the name is a missing file: a folder, a pipe or a refused
    // name there is a file that cannot be read.
    const int vid_namnet = filgränser::fel_vid_namnet(fil);
    const int e = vid_namnet != 0 ? vid_namnet
                  : för_stor      ? int(platform::Fel_åtkomst)
                                  : platform::läs_rader_så_långt(fil, rader, live::Största_statusfil);
    if (e != 0) {
        // The Slave keeps what it has and says so once, not every second: a
        // missing file in the log when it was read at the last pass, a file
        // that cannot be read in the report, once whatever the failure and
        // however often it changes (or the file goes missing in between),
        // until the file is read again.
        if (e == platform::Fel_fil_saknas) {
            if (Status.läsfel == 0)
                data.steg(kProc, [&] { data.Logga(platform::w("Statusfil:Filen saknas: ") + fil + platform::w(" - läget behålls")); });
        } else {
            data.rapportera_fil(kProc, e, fil,
                                för_stor ? ": " + std::to_string(*storlek) + " bytes, more than a status file holds"
                                         : std::string());
        }
    } else {
        if (Status.läsfel != 0)
            data.steg(kProc, [&] { data.Logga(platform::w("Statusfil:Filen läses igen: ") + fil); });
        data.fil_gick_bra(fil);
    }
    Status.läsfel = e;
    if (rader.empty()) return;
    {
        std::string bytes;
        for (const std::string& rad : rader) bytes.append(rad).push_back('\n');
        Status.fil = fil;
        Status.version = Data::version_av(bytes);
    }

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
