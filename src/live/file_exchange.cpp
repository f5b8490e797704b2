// The file exchange with the scoring program, once a pass: registrations left by
// a Slave go on to the scoring program, the alert file is read, and on a new
// counter the competition is read again, counted, copied for Slaves and shown.
#include <QCheckBox>
#include <algorithm>

#include "app/Ombrasko_visa.h"
#include "data/file_bounds.h"
#include "live/alert_rules.h"
#include "live/forwarding.h"
#include "platform/files.h"
#include "platform/host.h"
#include "platform/numbers.h"
#include "platform/paths.h"
#include "platform/qt/qstring_text.h"
#include "platform/qt/qt_measure.h"
#include "platform/text.h"

using platform::qs;

namespace {

// The start of the open lines of the log.
inline std::string öppna() { return platform::w("Läs filer:Open file "); }

const std::string kProc = platform::w("Ombrasko_visa:Läs_Filer");

// Whether the file has another size or time than at that look.
bool ändrad_sedan(const live::Filutbyte::Filblick& blick) {
    return platform::filstorlek(blick.sökväg).value_or(0) != blick.storlek ||
           platform::ändringstid(blick.sökväg).value_or(0) != blick.tid;
}

// The copy of the competition that a Master keeps for its Slaves.
std::string kopians_väg(const std::string& Show_Mapp) { return Show_Mapp + "\\Tvl_Show.obt"; }

int px(double twips) { return static_cast<int>(twips / platform::Twips_per_pixel + 0.5); }

}  // namespace

void Ombrasko_visa::Läs_Filer() {
    const bool master = Mode == "0" || Mode == "1";
    if (master) {
        if (!Utbyte.kopian_känd) ta_kopians_räknare();
        vidarebefordra_registreringar();
        läs_larmfil();
        skriv_kopian();
    }
    // Numeric value of the counter: its leading number.
    const double räknare = platform::tal(Utbyte.Alert_räknare);
    if (räknare == Utbyte.Senaste_räknare) {
        Utbyte.rapporterad_räknare.clear();
        // A competition taken without its end line is read again when it has
        // changed since: its writer went on after the counter was raised.
        if (!Utbyte.taget_utan_slutrad || !ändrad_sedan(*Utbyte.taget_utan_slutrad)) return;
    } else {
        // Only a whole number that fits 32 bits is a counter: any other starts no
        // reload (a reload would not take it, and would come again every second).
        // Said once while it stands.
        if (!live::heltalsräknare(räknare)) {
            if (Utbyte.rapporterad_räknare != Utbyte.Alert_räknare) {
                Utbyte.rapporterad_räknare = Utbyte.Alert_räknare;
                const int e = räknare == platform::avrunda(räknare) ? platform::Fel_spill : platform::Fel_typ;
                // A fault of what the alert file holds: said once a counter,
                // within the alert file's bounds.
                const std::string larmfil = larmfilens_väg();
                if (data.innehåll_ska_sägas(larmfil, "COUNTER " + Utbyte.Alert_räknare))
                    data.rapportera(kProc, e,
                                    platform::felbeskrivning(e) + " (COUNTER " + Utbyte.Alert_räknare + " in " +
                                        larmfil + ")");
            }
            return;
        }
        Utbyte.rapporterad_räknare.clear();
        data.innehåll_gick_bra(larmfilens_väg());
    }
    if (!läs_om_tävlingen()) return;
    Guidesteg();
}

void Ombrasko_visa::vidarebefordra_registreringar() {
    const std::string mål = (Mode == "0" ? Text_Mapp : "\\\\" + Text_Mapp) + "Bridgeenter.txt";
    const std::string källa = Show_Mapp + "\\Bridgeenter.txt";
    live::Vidarebefordringskrokar krokar;
    krokar.spåra = [&] { Timer1_Visa("Enter"); };
    krokar.logga = [&](const std::string& rad) { data.steg(kProc, [&] { data.Logga(std::string(rad)); }); };
    live::Vidarebefordringsutfall u;
    data.steg(kProc, [&] { u = live::vidarebefordra(källa, mål, krokar); });
    if (u.klar) {
        for (const std::string& f : {källa, live::anspråksnamn(källa), live::märkesnamn(källa), mål})
            data.fil_gick_bra(f);
        return;
    }
    // A failure that lasts (a target that cannot be written) is reported once
    // for its file, whatever the failure and however often it changes, until
    // the lines have gone on; they wait in the claimed file and go on at the
    // first pass that can.
    if (u.fel != 0) data.rapportera_fil(kProc, u.fel, u.felväg, ": " + u.felsteg);
}

std::string Ombrasko_visa::larmfilens_väg() const {
    return (Mode == "0" ? Text_Mapp : "\\\\" + Text_Mapp) + "ombrasko-alert.txt";
}

void Ombrasko_visa::läs_larmfil() {
    const std::string fil = larmfilens_väg();
    platform::Läsfil larm(fil);
    if (!larm.finns()) {
        // Nothing there is no fault (the scoring program writes it anew); a
        // folder, a pipe or a refused name there is one, said once.
        const int e = filgränser::fel_vid_namnet(fil);
        if (e != 0 && e != platform::Fel_fil_saknas) data.rapportera_fil(kProc, e, fil);
        return;
    }
    Timer1_Visa(" Alert:");
    // A fault that lasts (a file that cannot be read, or one far larger than an
    // alert file is) is said once, whatever the fault and however often it
    // changes, until the file is read again; the values of the last good
    // reading stand.
    if (larm.storlek() > live::Största_larmfil) {
        data.rapportera_fil(kProc, platform::Fel_åtkomst, fil,
                            ": " + std::to_string(larm.storlek()) + " bytes, more than an alert file holds");
        return;
    }
    std::vector<std::string> rader;
    if (int e = larm.läs_rader(rader, live::Största_larmfil)) {
        data.rapportera_fil(kProc, e, fil);
        return;
    }
    data.fil_gick_bra(fil);
    const live::Larmvärden v = live::läs_larmfil(rader);
    if (v.filename) filename = *v.filename;
    if (v.version) Utbyte.Alert_version = *v.version;
    if (v.modified) Utbyte.Alert_ändrad = *v.modified;
    if (v.counter) Utbyte.Alert_räknare = *v.counter;
    if (v.kaffe) data.Antal_kaffe = *v.kaffe;
    if (v.smörgås) data.Antal_smorgas = *v.smörgås;
    if (v.bulle) data.Antal_bulle = *v.bulle;
}

bool Ombrasko_visa::läs_om_tävlingen() {
    const bool master = platform::tal(Mode) == 0 || platform::tal(Mode) == 1;
    const std::string slavmapp = "\\\\" + Mapp_Dator + "\\ombrasko\\show\\";
    const std::string sökväg = master ? data.tävlingsfil.Tvl_Mapp + "\\" + filename : slavmapp + "Tvl_Show.obt";

    // The name comes from the alert file (a Slave: the status file) and is joined
    // into a path: anything but a bare file name is refused, said once.
    // An alert file with a counter and no name is said so too; the counter is
    // not taken, and the name is looked for again at every pass.
    if (master && !platform::är_rent_filnamn(filename)) {
        if (Utbyte.rapporterat_namn != filename) {
            Utbyte.rapporterat_namn = filename;
            const std::string larmfil = larmfilens_väg();
            if (data.innehåll_ska_sägas(larmfil, "FILENAME " + filename))
                data.rapportera(kProc, platform::Fel_filnummer,
                                platform::felbeskrivning(platform::Fel_filnummer) + ": '" + filename + "' (" +
                                    larmfil + ")");
        }
        return false;
    }
    if (Utbyte.rapporterat_namn) data.innehåll_gick_bra(larmfilens_väg());
    Utbyte.rapporterat_namn.reset();

    // The competition is read into memory before anything is cleared: a file that
    // is missing or cannot be read leaves the last good record on screen, and the
    // counter is not taken, so that a later pass tries again. That is said once
    // in the log. A missing file is the scoring program saving it (it removes the
    // file and writes it anew) and is no error; a file there that cannot be read
    // is one, reported once.
    // A file larger than a competition is (another account's, in a shared
    // folder) is not read; nor is anything but a plain file: a refused name, a
    // folder or a pipe there is reported as a file that cannot be read, only
    // nothing at the name is a missing file. The read is a step of its own: a
    // failure of it (out of memory) is reported and the pass goes on.
    std::string innehåll = std::move(Utbyte.läsminne);
    // Whatever this reload leaves of it is the next one's.
    struct Tillbaka {
        std::string& från;
        std::string& till;
        ~Tillbaka() {
            if (från.capacity() > till.capacity()) till = std::move(från);
        }
    } tillbaka{innehåll, Utbyte.läsminne};
    int läsfel = 0;
    const bool läst = data.steg(kProc, [&] {
        platform::Läsfil fil(sökväg);
        if (!fil.finns()) {
            läsfel = filgränser::fel_vid_namnet(sökväg);
            if (läsfel == 0) läsfel = platform::Fel_fil_saknas;  // came meanwhile: the next pass reads it
            return;
        }
        läsfel = fil.läs_allt(innehåll, master ? filgränser::Största_tävlingsfil : filgränser::Största_tävlingskopia);
    });
    if (!läst) return false;
    if (läsfel) {
        const std::string nyckel = std::to_string(läsfel) + " " + sökväg;
        // A file there that cannot be read is said as the competition, whatever
        // its name: once, and again once an hour while it lasts.
        if (läsfel != platform::Fel_fil_saknas && data.filfel_ska_sägas(sökväg, Data::Nyckel_tävlingen))
            data.rapportera(kProc, läsfel, platform::felbeskrivning(läsfel) + ": " + sökväg);
        if (Utbyte.rapporterad_tävling != nyckel) {
            Utbyte.rapporterad_tävling = nyckel;
            data.steg(kProc, [&] {
                data.Logga(platform::w("Läs filer:Tävlingsfilen kan inte läsas (") + platform::felbeskrivning(läsfel) +
                           "): " + sökväg + platform::w(" - senaste tävlingen visas"));
            });
        }
        return false;
    }
    Utbyte.rapporterad_tävling.clear();
    data.fil_gick_bra(sökväg);

    // The scoring program may raise the counter before the file is whole (a slow
    // share): a file without its end line is taken only when its size and time
    // have not changed since the last look; otherwise the next pass looks again.
    const bool hel = live::har_slutrad(innehåll);
    const live::Filutbyte::Filblick blick{sökväg, innehåll.size(), platform::ändringstid(sökväg).value_or(0)};
    if (!hel && Utbyte.förra_blicken != blick) {
        Utbyte.förra_blicken = blick;
        return false;
    }
    Utbyte.förra_blicken.reset();
    if (hel) Utbyte.taget_utan_slutrad.reset();
    else Utbyte.taget_utan_slutrad = blick;

    Timer1_Visa("Update");
    Pip_väntar = -1;
    data.steg(kProc, [&] { Alert_text->setText(qs("Filnamn:'" + sökväg + platform::w("' - Räknare:") + Utbyte.Alert_räknare)); });
    data.steg(kProc, [&] {
        Utbyte.Senaste_räknare = platform::till_int32(platform::avrunda(platform::tal(Utbyte.Alert_räknare)));
    });
    ++Utbyte.Antal_uppdateringar;
    data.steg(kProc, [&] { Label_Monitor->setText(QStringLiteral("99")); });
    if (Check_ljud && Check_ljud->isChecked()) PlaySound("Autosave");

    data.steg(kProc, [&] { data.Töm_före_läsning(); });
    Antal_deltagare = 0;
    Resultat_finns = 0;
    Resultat_ospelade = Resultat_blinda = Resultat_klara = Resultat_totalt = 0;

    const std::string kopia = kopians_väg(Show_Mapp);
    if (master) {
        data.Tävlingsnamn = filename.size() >= 4 ? filename.substr(0, filename.size() - 4) : std::string();
        // The bytes just read are the competition's when the name ends in ".obt":
        // the file is then read once.
        data.steg(kProc, [&] { data.Hämta_tävling(sökväg, innehåll); });
        data.steg(kProc, [&] { data.Logga(öppna() + sökväg + " for Input (Master-mode)"); });
        data.steg(kProc, [&] { data.Logga(öppna() + kopia + " for Output (Master-mode)"); });
    } else {
        data.tävlingsfil.Tvl_Mapp = slavmapp;
        data.Tävlingsnamn = "Tvl_Show";
        // The reader names the copy by its folder (which ends in a "\" here)
        // and its name: the bytes just read are the file at that name.
        const std::string läsarens_namn = slavmapp + "\\Tvl_Show.obt";
        data.steg(kProc, [&] { data.Hämta_tävling(läsarens_namn, innehåll); });
        data.steg(kProc, [&] {
            data.Logga(platform::w("Läser fil:Open file ") + slavmapp + "Tvl_Show" + ".obt" + " for Input (Slave-mode)");
        });
    }

    Smorgas_Belopp = data.tävlingsfil.Pris_smorgas;
    Bulle_Belopp = data.tävlingsfil.Pris_bulle;
    Kaffe_Belopp = data.tävlingsfil.Pris_kaffe;
    Spelavgift_belopp = data.tävlingsfil.Pris_avgift;
    Utbyte.tävling_läst = true;

    // The file's own lines: the result counts and the header, and in a Master the
    // copy for Slave shows: every line ended by CR LF, replaced whole (a Slave
    // reading it meanwhile sees the old copy or the new one, never a part).
    // The copy is made from the bytes read here, so it is the competition taken.
    live::Resultatskanning skanning(data.Bricktabell, data.tävlingsfil.Blindpar_nr, Resultat_finns);
    // The copy holds every line of the file as read, each ended by CR LF, so a
    // Slave reads the same competition. While the lines end so already (as the
    // scoring program writes them) the copy is the file's bytes as they stand,
    // taken whole at the end; from the first line that does not, it is made
    // line by line.
    std::string kopiatext;
    bool som_filen = master;
    std::size_t skannat = 0;  // the bytes of the lines scanned
    const bool skannad = data.steg(kProc, [&] {
        while (skannat < innehåll.size()) {
            const std::size_t start = skannat;
            std::size_t slut = innehåll.find('\n', start);
            const bool utan_radslut = slut == std::string::npos;
            if (utan_radslut) slut = innehåll.size();
            std::size_t n = slut - start;
            const bool cr = n > 0 && innehåll[start + n - 1] == '\r';
            if (cr) --n;
            const std::string_view rad(innehåll.data() + start, n);
            if (som_filen && (!cr || utan_radslut)) {
                som_filen = false;
                kopiatext.reserve(innehåll.size() + innehåll.size() / 16);
                kopiatext.assign(innehåll, 0, start);
            }
            if (master && !som_filen) {
                kopiatext += rad;
                kopiatext += "\r\n";
            }
            skanning.rad(rad);
            skannat = slut + 1;
        }
    });
    if (som_filen) {
        if (skannad) kopiatext = std::move(innehåll);
        else kopiatext.assign(innehåll, 0, std::min(skannat, innehåll.size()));
    }
    Resultat_totalt = skanning.antal.totalt;
    Resultat_ospelade = skanning.antal.ospelade;
    Resultat_blinda = skanning.antal.blinda;
    Resultat_klara = skanning.antal.klara;
    Resultat_finns = skanning.antal.finns;
    if (skanning.antal.rubrik) data.steg(kProc, [&] { visa_rubrik(*skanning.antal.rubrik); });
    if (master) {
        Utbyte.väntande_kopia = live::Filutbyte::Kopia{std::move(kopiatext), Utbyte.Senaste_räknare};
        skriv_kopian();
    }

    data.steg(kProc, [&] {
        Alert_text->setText(Alert_text->text() +
                            qs(live::alternativtext(data.tävlingsfil, Mode, Mapp_Dator)));
    });
    data.steg(kProc, [&] {
        const platform::Tidpunkt t = platform::host().nu();
        setWindowTitle(qs(live::fönsterrubrik(Utbyte.Alert_version, data.Tävlingsnamn, Utbyte.Antal_uppdateringar,
                                              t.kort_datum() + " " + t.lång_tid())));
    });
    // The page is rebuilt from the competition now read. The flag was set before
    // the sound, but whatever ran while the sound played (a "Huvud" press, a
    // click on "Utan HCP") may have rebuilt the page from the old record then
    // and cleared it.
    Pip_väntar = -1;
    return true;
}

void Ombrasko_visa::skriv_kopian() {
    if (!Utbyte.väntande_kopia) return;
    // A copy that cannot be written (a share gone for a while, something in the
    // way) waits with its counter: the Slaves are told of a counter only once its
    // copy is in place, and the write is tried again at every pass. Said once
    // until it is written.
    const std::string kopia = kopians_väg(Show_Mapp);
    const int e = platform::ersätt_fil(kopia, Utbyte.väntande_kopia->text);
    if (e != 0) {
        data.rapportera_fil(kProc, e, kopia);
        return;
    }
    data.fil_gick_bra(kopia);
    Utbyte.Kopians_räknare = Utbyte.väntande_kopia->räknare;
    Utbyte.kopian_känd = true;
    // The copy's memory is the next reload's to read into.
    if (Utbyte.väntande_kopia->text.capacity() > Utbyte.läsminne.capacity())
        Utbyte.läsminne = std::move(Utbyte.väntande_kopia->text);
    Utbyte.väntande_kopia.reset();
}

void Ombrasko_visa::ta_kopians_räknare() {
    // The copy an earlier run left stays in place until this run writes its own,
    // which may fail for a while (a full disk, a share gone): until then the
    // Slaves are told the counter of the copy they read, not 0, which would have
    // each of them read the copy again, nor a newer one.
    // A copy that cannot be read (larger than a copy is, refused, no file) is
    // reported once and taken as none; the read is a step of its own.
    Utbyte.kopian_känd = true;
    const std::string kopia = kopians_väg(Show_Mapp);
    data.steg(kProc, [&] {
        std::string innehåll;
        platform::Läsfil fil(kopia);
        const int e = fil.finns() ? fil.läs_allt(innehåll, filgränser::Största_tävlingskopia)
                                  : filgränser::fel_vid_namnet(kopia);
        if (e == platform::Fel_fil_saknas) return;
        if (e == 0 && !fil.finns()) return;  // came meanwhile: the copy of this run replaces it
        if (e) {
            data.rapportera_fil(kProc, e, kopia);
            return;
        }
        if (const auto r = live::tävlingsfilens_räknare(innehåll)) Utbyte.Kopians_räknare = *r;
    });
}

void Ombrasko_visa::visa_rubrik(const std::string& värde) {
    data.tävlingsfil.Rubrik = värde;
    const std::string text = platform::visad_text(live::rubriktext(värde));
    platform::Typsnitt font = Layout.header.font;
    font.storlek = live::rubrikstorlek(text, font, *Textmätare);
    header->setFont(platform::qfont(font));
    header->setText(qs(text));
    // The header keeps its width, centred on the page, and takes its text's height.
    header->resize(header->width(), px(Textmätare->mät(text, font).höjd));
    Headertxt->move(Headertxt->x(), header->y() + header->height());
}
