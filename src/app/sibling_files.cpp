#include "app/sibling_files.h"

#include "data/file_bounds.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/host.h"
#include "platform/numbers.h"
#include "platform/paths.h"
#include "platform/text.h"

using platform::w;

namespace {

bool läs_fil(Data& d, std::string_view procedur, const std::string& sökväg, std::vector<std::string>& rader,
             std::uint64_t gräns) {
    if (int e = platform::läs_rader(sökväg, rader, gräns)) {
        // A file that is there but cannot be read (larger than its kind of file
        // is, refused, a folder or a pipe) is reported once and taken as missing.
        d.rapportera(procedur, e, platform::filfel(e, sökväg));
        return false;
    }
    return true;
}

std::string nätverkstext(const std::string& sökväg) {
    return w("Varning! Kan inte hitta sökvägen '") + sökväg +
           w("'.\r\n            Nätverket kanske inte fungerar?\r\n\n        Fortsätta programmet eller avbryta?");
}

}  // namespace

std::string Ombraskofil(const Data& d, std::string_view namn) {
    if (d.Mode == "0") return d.Text_Mapp + std::string(namn);
    if (d.Mode == "1") return "\\\\" + d.Mapp_Dator + "\\ombrasko\\txt\\" + std::string(namn);
    return "\\\\" + d.Mapp_Dator + "\\ombrasko\\show\\" + std::string(namn);
}

std::string Mapp_för_mode(std::string_view text, std::string_view Mode, std::string_view Mapp_Dator) {
    const std::string värde = platform::windows_sökväg(text);
    if (Mode == "1") return "\\\\" + std::string(Mapp_Dator) + std::string(värde.substr(std::min<std::size_t>(2, värde.size())));
    if (Mode == "2") return "\\\\" + std::string(Mapp_Dator) + "\\ombrasko\\show";
    return värde;
}

bool dela_nyckelrad(std::string_view rad, std::string& nyckel, std::string& värde) {
    const std::size_t p = rad.find(']');
    if (p == std::string_view::npos || p < 1) return false;
    nyckel = platform::to_upper(rad.substr(1, p - 1));
    värde.assign(rad.substr(p + 1));
    return true;
}

void Tolka_ombraskoinställningar(const std::vector<std::string>& rader, Data& d, std::string& Klubb) {
    // The keys in the case that to_upper gives them (Windows-1252 letters folded too).
    static const std::string kTävlingsmapp = w("TÄVLINGS_MAPP");
    auto& t = d.tävlingsfil;
    std::string nyckel, värde;
    for (const std::string& rad : rader) {
        if (!dela_nyckelrad(rad, nyckel, värde)) continue;
        std::string* mapp = nullptr;
        if (nyckel == "KLUBBNAMN") Klubb = värde;
        else if (nyckel == "REGISTER") t.Registernamn = värde;
        else if (nyckel == kTävlingsmapp) mapp = &t.Tvl_Mapp;
        else if (nyckel == "REGISTER_MAPP") mapp = &t.Register_Sökväg;
        else if (nyckel == "GUIDE_MAPP") mapp = &t.Guidekort;
        else if (nyckel == "GUIDE_BIBLIOTEK") mapp = &t.Guidekort_biblio;
        if (mapp) *mapp = Mapp_för_mode(värde, d.Mode, d.Mapp_Dator);
    }
}

void Nätverkskontroll(const Data& d) {
    const std::string& M = d.Mapp_Dator;
    const std::string rubrik = w("Ombrasko - Ej kontakt med nätverk eller mapp");
    struct Kontroll {
        std::string mapp, visad;
    };
    const Kontroll kontroller[] = {
        {"\\\\" + M + "\\ombrasko", "//" + M + "/ombrasko/"},
        {"\\\\" + M + "\\ombrasko_tvl", "\\\\" + M + "\\ombrasko_tvl"},
    };
    for (const auto& k : kontroller) {
        if (platform::finns_mapp(k.mapp)) continue;
        const platform::Svar svar = platform::host().meddelande(nätverkstext(k.visad), rubrik, platform::Ikon::Fel,
                                                                platform::Knappar::OkAvbryt);
        if (svar != platform::Svar::Ok) platform::host().avsluta(0);
    }
}

void Läs_ombraskoinställningar(Data& d, std::string_view procedur, std::string& Klubb) {
    Klubb = "Bridgeklubben";
    d.tävlingsfil.Registernamn = "obmedlem.txt";
    if (d.Mode > "0") Nätverkskontroll(d);

    const std::string sökväg = Ombraskofil(d, "ombrasko_inst.txt");
    d.Logga((d.Mode == "0"   ? "Start-up:Master mode "
             : d.Mode == "1" ? "Start-up:Mastermode "
                             : "Start-up:Slavemode ") +
            sökväg + " (Preset)");
    // Only nothing at the name is a missing file; anything else is read.
    if (platform::vid_namnet(sökväg) == platform::Vid_namnet::Inget) {
        d.Logga("Start-up:**** No Open file " + sökväg + " for Input found ***");
        return;
    }
    d.Logga("Start-up:Open file " + sökväg + " for Input (Reading settings)");
    Data::Läsning läsning(d, sökväg);
    std::vector<std::string> rader;
    if (!läs_fil(d, procedur, sökväg, rader, filgränser::Största_ombraskoinställningar)) return;
    if (d.Mode != "2") {
        const std::string kopia = d.Show_Mapp + "\\ombrasko_inst.txt";
        d.Logga("Start-up:Open file " + kopia + " for Output (Saving settings-Master mode");
        d.skriv_kopia(procedur, kopia, rader);
    }
    Tolka_ombraskoinställningar(rader, d, Klubb);
}

void Tolka_tävlingsschema(const std::vector<std::string>& rader, Schematabell& schema, Data& d,
                          std::string_view procedur) {
    // The day, hour and minute parts carry over from line to line: a second
    // STARTTIME for the same day replaces that entry's start.
    double dag = 0, timme = 0, minut = 0;
    int i = 0;
    // A value out of its range, or an entry past the table, is a fault of its
    // line (counted, the first few reported), and the entry stays as it was.
    Data::Felräkning fel(d, procedur);
    auto post = [&]() -> Schemapost* {
        if (!schema.inom(i)) {
            fel(platform::Fel_index);
            return nullptr;
        }
        return &schema[i];
    };
    std::string nyckel, värde;
    for (const std::string& rad : rader) {
        if (!dela_nyckelrad(rad, nyckel, värde)) continue;
        if (nyckel == "DAY") {
            dag = (platform::tal(värde) - 1) * 86400;
            ++i;
        } else if (nyckel == "STARTTIME") {
            timme = platform::tal(värde) * 3600;
            const std::size_t kolon = värde.find(':');
            minut = kolon == std::string::npos ? 0 : 60 * platform::tal(std::string_view(värde).substr(kolon + 1));
            int32 start = 0;
            if (const int e = platform::prova_int32(dag + timme + minut, start)) fel(e);
            else if (Schemapost* p = post()) p->Start = start;
        } else if (nyckel == "SHOW") {
            int16 kod = 0;
            if (const int e = platform::prova_int16(platform::tal(värde), kod)) fel(e);
            else if (Schemapost* p = post()) p->Kod = kod;
        }
    }
}

void Standardschema(Schematabell& schema) {
    constexpr int32 kTider[] = {34200, 45000, 66600};  // 09:30, 12:30, 18:30
    int i = 0;
    for (int dag = 1; dag <= 7; ++dag)
        for (int32 tid : kTider) schema[++i].Start = tid + (dag - 1) * 86400;
}

void Läs_tävlingsschema(Data& d, std::string_view procedur, Schematabell& schema) {
    // Emptied first, so that a restart keeps nothing of an earlier, longer schedule.
    schema.töm();
    const std::string sökväg = Ombraskofil(d, "ombrasko_tvl.txt");
    if (platform::vid_namnet(sökväg) == platform::Vid_namnet::Inget) {
        d.Logga("Start-up:*** No Open file " + sökväg + " for Input found *** (Default turnaments)");
        Standardschema(schema);
        return;
    }
    d.Logga("Start-up:Open file " + sökväg + " for Input (Reading turnaments)");
    Data::Läsning läsning(d, sökväg);
    std::vector<std::string> rader;
    if (!läs_fil(d, procedur, sökväg, rader, filgränser::Största_tävlingsschema)) {
        // Reported once and taken as missing: the default week rather than none.
        Standardschema(schema);
        return;
    }
    if (d.Mode != "2") {
        const std::string kopia = d.Show_Mapp + "\\ombrasko_tvl.txt";
        d.Logga("Start-up:Open file " + kopia + " for Output (Saving turnaments-Master Mode)");
        d.skriv_kopia(procedur, kopia, rader);
    }
    Tolka_tävlingsschema(rader, schema, d, procedur);
}

bool Hämta_klubbild(Data& d, std::string_view procedur, const std::function<void(const std::string&)>& ladda) {
    const std::string sökväg = Ombraskofil(d, "klubb_bild.jpg");
    if (platform::vid_namnet(sökväg) == platform::Vid_namnet::Inget) {
        d.Logga("Start-up:*** No picture from file " + sökväg + " found ***");
        return false;
    }
    // The picture's bytes, for its copy: a file larger than a picture is, a
    // refused name, a folder or a pipe is reported and neither shown nor copied.
    std::string bytes;
    int läsfel = 0;
    if (!d.steg(procedur, [&] { läsfel = platform::läs_allt(sökväg, bytes, filgränser::Största_bild); })) return false;
    // Said by the failing-file rules, and a picture that cannot be shown once
    // for each version of it: a start-up may come again and again.
    if (läsfel) {
        d.rapportera_fil(procedur, läsfel, sökväg);
        return false;
    }
    d.fil_gick_bra(sökväg);
    d.Logga("Start-up:Using picture from file " + sökväg);
    {
        Data::Läsning läsning(d, sökväg, sökväg, Data::version_av(bytes), "(picture)");
        d.steg(procedur, [&] { ladda(sökväg); });
    }
    std::string kopia;
    if (d.Mode == "0") kopia = d.Show_Mapp + "\\klubb_bild.jpg";
    else if (d.Mode == "1") kopia = "C:\\ombrasko\\show\\klubb_bild.jpg";
    if (!kopia.empty()) {
        d.Logga("Start-up:Copy picture from file " + sökväg + " to file " + kopia);
        // Written whole from the bytes read: the copy holds the whole picture or
        // is not made (an older copy stays as it was).
        if (int e = platform::ersätt_fil(kopia, bytes)) d.rapportera_fil(procedur, e, kopia);
        else d.fil_gick_bra(kopia);
    }
    return true;
}

std::string Välkomsttext(const std::string& Klubb) { return w("Välkommen till ") + Klubb; }

std::string Anmälningsrubrik(const std::string& Klubb, int Tävlingstyp) {
    if (Tävlingstyp == 4 || Tävlingstyp == 6) return w("Anmälda spelare som hälsas välkomna till ") + Klubb;
    return w("Anmälda par som hälsas välkomna till ") + Klubb;
}
