// The guide-card step at the end of a reload: when the competition names another
// card, its seat texts, header values and movement, and in a Master the copy
// guidefil.txt for Slave shows.
#include "app/Ombrasko_visa.h"
#include "data/file_bounds.h"
#include "live/guide_step.h"
#include "platform/files.h"
#include "platform/text.h"
#include "platform/paths.h"

namespace {

// The start of the open lines of the log.
inline std::string öppna() { return platform::w("Läs filer:Open file "); }
const std::string kProc = platform::w("Ombrasko_visa:Läs_Filer");
}  // namespace

void Ombrasko_visa::Guidesteg() {
    Tävlingsfil& t = data.tävlingsfil;
    if (Bordsplacering_text == t.Guidenamn) return;
    const std::string namn = t.Guidenamn;
    Bordsplacering_text = namn;
    // A new card gives the seats anew: a seat text of the card before would show a
    // pair at a table where it does not sit tonight.
    for (auto& s : Bordsplats) s.clear();
    if (namn.empty()) return;

    live::Guidetexter g{Guide_nr,      Guide_Brickor, Guide_Ronder, Guide_Perrond, Guide_Nummer,
                        Guide_Version, Guide_Frirondspar, Guide_Datum, Guide_Sign, Guide_Text};
    const live::Guidemål mål{Bordsplats, g, t, data.Förflyttning};
    struct Tillbaka {
        Ombrasko_visa& v;
        live::Guidetexter& g;
        ~Tillbaka() {
            v.Guide_nr = g.nr;
            v.Guide_Brickor = g.brickor;
            v.Guide_Ronder = g.ronder;
            v.Guide_Perrond = g.perrond;
            v.Guide_Nummer = g.nummer;
            v.Guide_Version = g.version;
            v.Guide_Frirondspar = g.frirondspar;
            v.Guide_Datum = g.datum;
            v.Guide_Sign = g.sign;
            v.Guide_Text = g.text;
        }
    } tillbaka{*this, g};

    const bool master = Mode == "0" || Mode == "1";
    std::string kort;
    if (!master) {
        const std::string kopia = "\\\\" + Mapp_Dator + "\\ombrasko\\show\\guidefil.txt";
        if (!live::är_genererad(namn) && platform::vid_namnet(kopia) != platform::Vid_namnet::Inget) {
            kort = kopia;
            data.steg(kProc, [&] { data.Logga(öppna() + kort + " for Input (Slave-mode)"); });
        }
    } else if (!platform::stannar_i_mappen(namn)) {
        // The name comes from the competition file and is joined into a path: it
        // may name a folder under the card folder ("egna\Kort"), nothing outside.
        // The card reader of the same reload has already said so.
        return;
    } else {
        const std::string mapp =
            Mode == "0" ? t.Guidekort + "\\" : "\\\\" + Mapp_Dator + "\\ombrasko\\guidekort\\";
        for (const std::string& väg : {mapp + namn + ".txt", mapp + "biblio\\" + namn + ".txt"}) {
            // Only nothing at the name is no card there: anything else is read,
            // and reported when it cannot be.
            if (platform::vid_namnet(väg) == platform::Vid_namnet::Inget) continue;
            kort = väg;
            data.steg(kProc, [&] { data.Logga(öppna() + kort + " for Input"); });
            break;
        }
    }

    if (kort.empty()) {
        if (live::är_genererad(namn)) data.steg(kProc, [&] { live::generera_platser(t.Antal_par, namn, mål); });
        return;
    }
    std::vector<std::string> rader;
    if (int e = platform::läs_rader(kort, rader, filgränser::Största_guidekort)) {
        // Found but unreadable (larger than a card is, refused, a folder or a
        // pipe): as missing, reported once (the name is taken).
        data.rapportera_fil(kProc, e, kort, {}, Data::Nyckel_guidekortet);
        return;
    }
    data.fil_gick_bra(kort);
    std::vector<std::string> kopia;
    {
        // What the card holds is said once for each version of it, within the
        // bounds of the guide card.
        std::string bytes;
        for (const std::string& rad : rader) bytes.append(rad).push_back('\n');
        Data::Läsning ur_kortet(data, kort, std::string(Data::Nyckel_guidekortet), Data::version_av(bytes),
                                "(seat texts)");
        data.steg(kProc, [&] { kopia = live::läs_platskort(rader, mål, [this] { Ljud(); }); });
    }
    if (master) {
        const std::string väg = Show_Mapp + "\\guidefil.txt";
        data.steg(kProc, [&] { data.Logga(öppna() + "'" + väg + "'" + " for Output"); });
        data.skriv_kopia(kProc, väg, kopia);
    }
}
