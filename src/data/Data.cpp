#include "data/Data.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <functional>
#include <filesystem>

#include "platform/files.h"
#include "platform/host.h"
#include "platform/numbers.h"
#include "platform/paths.h"
#include "platform/text.h"

using platform::host;
using platform::str_tal;
using platform::tal;
using platform::w;

namespace {

const char* const kRubrik = "Ombrasko Show";

// The opening of both failure boxes, up to the report text.
std::string box_head() {
    return w("Ett fel har inträffat! Beklagar, ber om ursäkt!\r\n"
             "Programmet har utfört något som Ej var tänkt\r\n"
             "\r\n"
             "För att hjälpa till med att ta bort dessa fel:\r\n"
             "Snälla skriv ner felbeskrivningen och skicka ett mail\r\n");
}

std::string mail_line(const std::string& adress) {
    if (adress.empty()) return w("med texten till programmets support, och skriv\r\n");
    return w("med texten till ") + adress + w(", och skriv\r\n");
}

// A line of the log or the error report holds at most this many bytes: a text
// from a file (a card name, a value) may be as long as the file, and the
// program's own files grow by a bounded amount a day whatever the folders hold.
constexpr std::size_t Längsta_rad = 4096;
std::string kapad(const std::string& rad) {
    if (rad.size() <= Längsta_rad) return rad;
    return rad.substr(0, Längsta_rad) + " ... (" + std::to_string(rad.size() - Längsta_rad) + " more bytes)";
}

// A drive is a folder on Linux: when the folder of the drive a path lies on is
// missing (a share not mounted, a mistyped folder), the box says which folder
// that is, as the Windows path alone cannot.
std::string saknad_enhet(const std::string& sökväg) {
    const std::filesystem::path mapp = platform::saknad_enhetsmapp(sökväg);
    if (mapp.empty()) return {};
    return w("\r\n\r\nEnhet ") + platform::to_upper(sökväg.substr(0, 2)) + w(" är Linux-mappen '") +
           platform::cp1252_from_utf8(mapp.string()) + w("', och den finns INTE!");
}

}  // namespace

// Everything starts at zero or empty, the tables without elements until a
// competition read creates them.
Data::Data() = default;

void Data::Felrapport(std::string& text, const std::string& nivå) {
    int progress = 0;
    const std::string path = Show_Mapp + "\\logg\\Ombrasko-Show_felrapport.txt";
    try {
        Felräknare += 1;
        const std::string count = str_tal(Felräknare);
        const char* word = nivå == "0"   ? "!FEL ("
                           : nivå == "1" ? "Fel ("
                           : nivå == "2" ? "Info ("
                                         : "\xD6vr (";
        text = std::string(word) + count + ") " + text;
        progress = 1;
        if (Felräknare >= 5000) {
            progress = 2;
            host().avsluta_med_meddelande(w("Massor av fel har inträffat! Beklagar, ber om ursäkt!\r\n"
                                            "Programmet kommer att avslutas!"),
                                          kRubrik, platform::Ikon::Fel);
        }
        progress = 2;
        if (tal(Felrapportflagga) > 0) {
            const platform::Tidpunkt t = host().nu();
            text = t.kort_datum() + " " + t.lång_tid() + " - " + text;
            Logga("Open Append file " + path);
            Logga(text + " *** ERROR " + count + " ***");
            if (int e = platform::lägg_till_rad(path, kapad(text))) throw platform::Körfel(e);
            fil_gick_bra(path);
            if (felrapporten_skrivs_inte_) {
                felrapporten_skrivs_inte_ = false;
                Logga(w("Felrapporten skrivs igen: ") + path);
            }
        }
        progress = 3;
    } catch (const platform::Körfel& e) {
        // The box once until the file is written again; after it the reports
        // only count (and the operator's row says that the report is not
        // written) until the file can be written.
        felrapporten_skrivs_inte_ = true;
        if (!filfel_ska_sägas(path)) return;
        const std::string box = box_head() + mail_line(Supportadress) +
                                w("en kort beskrivning när det inträffade.\r\n"
                                  "\r\n"
                                  "Felbeskrivning (Modul-Rutin-Felnummer-Felbeskrivning:Felnivå/Version)\r\n"
                                  "\r\n") +
                                text + ":" + str_tal(tal(nivå)) + "/" + "\r\n" + platform::filfel(e.nummer(), path) +
                                saknad_enhet(path) + "\r\n" +
                                w("\r\nOBS! Kanske kan Du av feltexten se vad som orsakade felet.\r\n"
                                  "Kanske fattas någon fil, mapp finns ej..........(Eget error:") +
                                std::to_string(progress) + ")";
        visa_felbox(box);
        return;
    }
    host().vänta_ms(100);
}

void Data::Logga(std::string& text) {
    // Both marks hold a "_", which no other character folds to: a text
    // without one is searched no further.
    const bool understreck = text.find('_') != std::string::npos;
    if (understreck && platform::icontains(text, "FORM_LOAD")) {
        Formdjup += 1;
        text = " >>>>> START FORM " + str_tal(Formdjup) + " >>>>> " + text;
    }
    if (understreck && platform::icontains(text, "FORM_UNLOAD")) {
        Formdjup -= 1;
        text = " <<<<< END FORM   " + str_tal(Formdjup) + " <<<<< " + text;
    }
    Loggradnummer += 1;
    // The line is made only for a log that is kept: a reload logs on every
    // save of the scoring program.
    if (!(tal(Loggflagga) > 0)) return;
    const platform::Tidpunkt t = host().nu();
    const std::string line =
        t.kort_datum() + " " + t.lång_tid() + " [Log " + str_tal(Loggradnummer) + "] " + text;
    const std::string path = Show_Mapp + "\\logg\\Ombrasko-logg_" + t.kort_datum() + ".txt";
    if (path != loggens_väg_) {
        loggens_väg_ = path;
        loggens_storlek_ = platform::filstorlek(path).value_or(0);
        loggen_full_ = false;
    }
    if (loggen_full_) return;
    std::string rad = kapad(line);
    if (loggens_storlek_ + rad.size() + 2 > Största_logg_per_dag) {
        rad = t.kort_datum() + " " + t.lång_tid() + " [Log " + str_tal(Loggradnummer) + "] The log holds " +
              std::to_string(loggens_storlek_) + " bytes today: no more lines are written to it today";
        loggen_full_ = true;
    }
    const int fel = platform::lägg_till_rad(path, rad);
    if (fel == 0) loggens_storlek_ += rad.size() + 2;
    if (fel == 0) {
        fil_gick_bra(path);
        if (loggen_skrivs_inte_) {
            loggen_skrivs_inte_ = false;
            const std::string igen = w("Loggen skrivs igen: ") + path;
            Logga(std::string(igen));
            if (tal(Felrapportflagga) > 0 && filfel_sades(path)) Felrapport(std::string(igen), "2");
        }
        return;
    }
    // A log that cannot be written (a folder that cannot be written, a file in
    // its place, a full disk, something another account put at its name) shows
    // the box once, without holding the program; then the program goes on
    // without its log, says so in the error report, and tries again at every
    // line. Whatever the failure, and however often it changes, it is said
    // once until the log is written again, and again once an hour while it
    // lasts.
    loggen_skrivs_inte_ = true;
    if (!filfel_ska_sägas(path)) return;
    visa_felbox(box_head() + mail_line(Supportadress) +
                w("en kort beskrivning när det inträffade.\r\n"
                  "\r\n"
                  "Felbeskrivning (Modul-Rutin-Felnummer-Felbeskrivning:Felnivå/Version)\r\n"
                  "\r\n") +
                text + "\r\n" + platform::filfel(fel, path) + saknad_enhet(path) +
                w("\r\n\r\nOBS! Kanske kan Du av feltexten se vad som orsakade felet.\r\n"
                  "Kanske fattas någon fil, mapp finns ej.........."));
    säg_filfel("Data-Logga", fel, platform::felbeskrivning(fel) + " (" + path + w(") - loggen skrivs inte"));
}

void Data::visa_felbox(const std::string& text) {
    // The program goes on behind the box: the pass that met the failure, the
    // timers and the check-in are not held until it is answered.
    host().meddelande_utan_väntan(text, kRubrik, platform::Ikon::Fel);
}

Data::Läsning::Läsning(Data& d, std::string fil, std::string nyckel, std::string version, std::string_view steg)
    : d_(d),
      fil_(std::move(fil)),
      plats_(steg.empty() ? fil_ : fil_ + " " + std::string(steg)),
      nyckel_(std::move(nyckel)),
      version_(std::move(version)),
      yttre_(d.läsning_) {
    d_.läsning_ = this;
}

Data::Läsning::~Läsning() noexcept(false) {
    d_.läsning_ = yttre_;
    // Leaving by an exception (the program ends): no summaries. A read whose
    // reports were not said has none either. A read without a fault reads well:
    // a fault said before is said again when it comes back.
    if (std::uncaught_exceptions() > 0) return;
    if (slag_.empty() && !öppen_) {
        d_.innehåll_gick_bra(plats_, nyckel_, plats_ != fil_);
        return;
    }
    if (!öppen_.value_or(true)) return;
    for (const Slag& s : slag_) {
        if (s.antal <= s.släppta) continue;
        // Inside another read the summary is that read's report.
        if (!yttre_ && !d_.utifrån_släpps(s.procedur)) continue;
        d_.rapportera(s.procedur, s.nummer,
                      s.beskrivning + " (and " + std::to_string(s.antal - s.släppta) +
                          " more while reading " + fil_ + ")");
    }
}

bool Data::Läsning::öppen() {
    if (!öppen_) öppen_ = d_.innehåll_ska_sägas(plats_, version_, nyckel_, plats_ != fil_);
    return *öppen_;
}

bool Data::Läsning::släpp(std::string_view procedur, int nummer, std::string_view beskrivning) {
    Slag* slag = nullptr;
    for (Slag& s : slag_)
        if (s.nummer == nummer && s.procedur == procedur && s.beskrivning == beskrivning) slag = &s;
    if (!slag) slag = &slag_.emplace_back(Slag{std::string(procedur), nummer, std::string(beskrivning), 0, 0});
    ++slag->antal;
    if (slag->släppta >= Rapporter_per_slag || släppta_ >= Rapporter_per_läsning) return false;
    ++slag->släppta;
    ++släppta_;
    return true;
}

bool Data::släpps(std::string_view procedur, int nummer, std::string_view beskrivning) {
    if (!läsning_) return true;
    if (!läsning_->öppen()) return false;
    for (const Läsning* l = läsning_; l; l = l->yttre_) {
        if (l->släppta_ >= Rapporter_per_läsning) return false;
        for (const Läsning::Slag& s : l->slag_)
            if (s.nummer == nummer && s.procedur == procedur && s.beskrivning == beskrivning &&
                s.släppta >= Rapporter_per_slag)
                return false;
    }
    return true;
}

Data::Felräkning::Felräkning(Data& d, std::string_view procedur)
    : d_(d), procedur_(procedur), läsning_(d.läsning_) {}

void Data::Felräkning::ny(int nummer) {
    const std::string beskrivning = platform::felbeskrivning(nummer);
    Post* post = nullptr;
    for (Post& p : poster_)
        if (p.nummer == nummer) post = &p;
    if (!post) post = &poster_.emplace_back(Post{nummer, false, 0});
    d_.rapportera(procedur_, nummer, beskrivning);
    // Outside a read every fault is reported; inside one, once the read holds
    // this kind back it holds back every later one too (its counts only grow).
    post->bara_räkna = läsning_ && !d_.släpps(procedur_, nummer, beskrivning);
}

Data::Felräkning::~Felräkning() {
    // The counted faults join the kinds of the read (and of the reads around
    // it, up to the one that held them back), as rapportera counts them.
    for (const Post& p : poster_) {
        if (p.väntande == 0 || !läsning_) continue;
        const std::string beskrivning = platform::felbeskrivning(p.nummer);
        for (Läsning* l = läsning_; l; l = l->yttre_) {
            Läsning::Slag* slag = nullptr;
            for (Läsning::Slag& s : l->slag_)
                if (s.nummer == p.nummer && s.procedur == procedur_ && s.beskrivning == beskrivning) slag = &s;
            if (!slag) slag = &l->slag_.emplace_back(Läsning::Slag{procedur_, p.nummer, beskrivning, 0, 0});
            slag->antal += p.väntande;
            if (slag->släppta >= Rapporter_per_slag || l->släppta_ >= Rapporter_per_läsning) break;
        }
    }
}

void Data::rapportera(std::string_view procedur, int nummer, std::string_view beskrivning) {
    std::string text = std::string(procedur) + " - " + str_tal(nummer) + " - " + std::string(beskrivning);
    if (läsning_) {
        // A read whose faults are not to be said (a version said before, or
        // one past its file's bounds) only counts them.
        if (!läsning_->öppen()) return;
        // Every read around the report counts it; the first that has seen
        // enough of its kind holds it back.
        for (Läsning* l = läsning_; l; l = l->yttre_)
            if (!l->släpp(procedur, nummer, beskrivning)) return;
        // What a file holds is said naming the file.
        if (beskrivning.find(läsning_->fil_) == std::string_view::npos) text += " (" + läsning_->fil_ + ")";
        if (!utifrån_släpps(procedur)) return;
    }
    Felrapport(text, "0");
}

void Data::säg_filfel(std::string_view procedur, int fel, std::string text) {
    std::string rad = std::string(procedur) + " - " + str_tal(fel) + " - " + text;
    Felrapport(rad, "0");
}

Data::Filfel& Data::filfel_för(const std::string& sökväg, std::string_view nyckel) {
    const std::string_view k = nyckel.empty() ? std::string_view(sökväg) : nyckel;
    auto it = filfel_.find(k);
    if (it == filfel_.end()) it = filfel_.emplace(std::string(k), Filfel{}).first;
    return it->second;
}

bool Data::säga_nu(Filfel& f, bool ny) {
    const std::int64_t nu = host().nu().sekunder_sedan_epok();
    if (ny && f.nya_idag < Största_antal_per_fil) {
        ++f.nya_idag;
        f.sagt = nu;
        return true;
    }
    // Past the day's bound, or a failure that stands: once an hour (and at
    // once when the clock was set back past the last saying).
    if (f.sagt && nu >= *f.sagt && nu - *f.sagt < Sekunder_mellan_påminnelser) return false;
    f.sagt = nu;
    return true;
}

bool Data::filfel_ska_sägas(const std::string& sökväg, std::string_view nyckel) {
    Filfel& f = filfel_för(sökväg, nyckel);
    const bool ny = !f.står || f.sökväg != sökväg;
    if (ny) {
        f.står = true;
        f.sagd = false;
        f.sökväg = sökväg;
    }
    if (!säga_nu(f, ny)) return false;
    f.sagd = true;
    return true;
}

bool Data::utifrån_släpps(std::string_view procedur) {
    if (utifrån_idag_ > Största_antal_utifrån) return false;
    if (++utifrån_idag_ <= Största_antal_utifrån) return true;
    säg_filfel(procedur, platform::Fel_ogiltigt_anrop,
               std::to_string(Största_antal_utifrån) +
                   " reports of what files and folders hold have been made today: the rest are not said today");
    return false;
}

bool Data::rapportera_fil(std::string_view procedur, int fel, const std::string& sökväg, std::string_view tillägg,
                          std::string_view nyckel) {
    if (!filfel_ska_sägas(sökväg, nyckel)) return false;
    // A file whose name comes from outside counts among what comes from outside.
    if (!nyckel.empty() && !utifrån_släpps(procedur)) return false;
    säg_filfel(procedur, fel, platform::felbeskrivning(fel) + " (" + sökväg + std::string(tillägg) + ")");
    return true;
}

void Data::fil_gick_bra(const std::string& sökväg) {
    // Called for every file read or written well: most have never failed.
    if (filfel_.empty() && listade_.empty()) return;
    if (const auto it = filfel_.find(sökväg); it != filfel_.end()) it->second.står = false;
    for (auto& [nyckel, f] : filfel_)
        if (f.står && f.sökväg == sökväg) f.står = false;
    if (const auto it = listade_.find(sökväg); it != listade_.end()) it->second.står = false;
}

bool Data::fil_rapporterad(const std::string& sökväg) const {
    for (const auto& [nyckel, f] : filfel_)
        if (f.står && f.sökväg == sökväg) return true;
    const auto it = listade_.find(sökväg);
    return it != listade_.end() && it->second.står;
}

bool Data::filfel_sades(const std::string& sökväg) const {
    for (const auto& [nyckel, f] : filfel_)
        if (f.sökväg == sökväg && f.sagd) return true;
    return false;
}

bool Data::listad_fil_ska_sägas(const std::string& mapp, const std::string& sökväg, int fel) {
    const auto it = listade_.find(sökväg);
    if (it != listade_.end() && it->second.står) return false;
    Mappfel& m = mappfel_[mapp];
    if (m.sagda_idag >= Största_antal_per_mapp) {
        if (m.osagda++ == 0) m.fel = fel;
        // Kept, so that it is counted once, as far as a few folders' listings go.
        if (it != listade_.end()) it->second.står = true;
        else if (listade_.size() < Största_antal_listade) listade_[sökväg].står = true;
        return false;
    }
    Listad& l = it != listade_.end() ? it->second : listade_[sökväg];
    l.står = true;
    if (l.sagda_idag >= Största_antal_per_fil) return false;
    if (!utifrån_släpps("Data-Listad_fil")) return false;
    ++l.sagda_idag;
    ++m.sagda_idag;
    return true;
}

void Data::säg_mappsummor(std::string_view procedur) {
    for (auto& [mapp, m] : mappfel_) {
        if (m.osagda == 0 || m.summerad) continue;
        m.summerad = true;
        if (!utifrån_släpps(procedur)) continue;
        säg_filfel(procedur, m.fel,
                   std::to_string(m.osagda) + " more files in " + mapp + " cannot be read: not said again today");
    }
}

bool Data::innehåll_ska_sägas(const std::string& sökväg, const std::string& version, std::string_view nyckel,
                              bool steg) {
    Filfel& f = filfel_för(sökväg, nyckel);
    // A read without a version is a new one each time, within the bounds.
    if (!version.empty()) {
        auto it = std::find_if(f.versioner.begin(), f.versioner.end(),
                               [&](const Filfel::Version& v) { return v.plats == sökväg; });
        if (it != f.versioner.end() && it->version == version) return false;
        if (it != f.versioner.end()) {
            it->version = version;
        } else {
            if (f.versioner.size() >= Största_antal_versioner) f.versioner.erase(f.versioner.begin());
            f.versioner.push_back({sökväg, version, steg});
        }
    }
    return säga_nu(f, true);
}

void Data::innehåll_gick_bra(const std::string& sökväg, std::string_view nyckel, bool steg) {
    const auto it = filfel_.find(nyckel.empty() ? std::string_view(sökväg) : nyckel);
    if (it == filfel_.end()) return;
    std::erase_if(it->second.versioner,
                  [&](const Filfel::Version& v) { return steg ? v.plats == sökväg : !v.steg; });
}

std::string Data::version_av(std::string_view bytes) {
    char hash[17];
    std::snprintf(hash, sizeof hash, "%016zx", std::hash<std::string_view>{}(bytes));
    return std::to_string(bytes.size()) + ":" + hash;
}

std::string Data::kapningsnyckel(std::string_view mapp) {
    return std::string(mapp) + "\\ (a name in another case)";
}

void Data::säg_kapade_sökningar(std::string_view procedur) {
    for (const platform::Kapad_sökning& k : platform::kapade_sökningar()) {
        const std::string nyckel = kapningsnyckel(k.mapp);
        if (!k.kapad) {
            fil_gick_bra(nyckel);
            continue;
        }
        if (!filfel_ska_sägas(nyckel)) continue;
        if (!utifrån_släpps(procedur)) continue;
        std::string namn;
        for (const std::string& n : k.namn) namn += (namn.empty() ? "" : ", ") + n;
        const std::string gräns = std::to_string(platform::Största_antal_namn);
        rapportera(procedur, platform::Fel_åtkomst,
                   k.mapp + " holds more than " + gräns + " names: " + namn +
                       " looked for in another letter case among the first " + gräns + " only, and not found");
    }
}

void Data::ny_dag() {
    Felräknare = 0;
    utifrån_idag_ = 0;
    for (auto& [nyckel, f] : filfel_) f.nya_idag = 0;
    listade_.clear();
    mappfel_.clear();
}

void Data::skriv_kopia(std::string_view procedur, const std::string& sökväg,
                       const std::vector<std::string>& rader) {
    // A Slave may start and read a copy at any moment: the copy is replaced
    // whole, so a reader finds the former copy or the new one, and a write that
    // fails leaves the former copy as it was.
    std::string text;
    std::size_t n = 0;
    for (const std::string& rad : rader) n += rad.size() + 2;
    text.reserve(n);
    for (const std::string& rad : rader) text.append(rad).append("\r\n");
    skriv_kopiebytes(procedur, sökväg, text);
}

void Data::skriv_kopiebytes(std::string_view procedur, const std::string& sökväg, std::string_view text) {
    if (int e = platform::ersätt_fil(sökväg, text)) rapportera_fil(procedur, e, sökväg);
    else fil_gick_bra(sökväg);
}

void Data::Rensa_Allt() {
    constexpr std::string_view proc = "Data-Rensa_Allt";
    auto& t = tävlingsfil;
    steg(proc, [&] {
        Medelpoäng = 0;
        t.Tävlingstyp = 3;
        t.Extrem = 0;
        t.Antal_brickor = 0;
        t.Brickor_klara = 0;
        t.Brickor_per_rond = 0;
        t.Halvlek_per_rond = 2;
        t.Protokoll = 1;
        t.Hcp_läge = 2;
        t.Blindpar_nr = 0;
        t.Resultat_per_bricka = 0;
        t.Specialpoäng = "1";
        t.Beräkna = "1";
        t.Register_Sökväg.clear();
        t.Registernamn.clear();
        t.Specialfunktion = 1;
        t.Decimaler_total = t.Standard_decimaler_total;
        t.Decimaler_extra1 = t.Standard_decimaler_extra1;
        t.Decimaler_procent = t.Standard_decimaler_procent;
        t.Decimaler_extra2 = t.Standard_decimaler_extra2;
        t.Nästa_rond = 2;
        t.Greenlift = "1";
        t.Barometer = 1;
        t.Neuberg = 0;
        t.Nivellering = 0;
        t.Räkna_under_tvl = 0;
        t.Medel_justeras = 0;
        t.Toppoäng = "0";
        t.Medelvärde.clear();
        t.Antal_par = 0;
        t.Antal_ronder = 1;
    });
    steg(proc, [&] {
        const platform::Tidpunkt nu = host().nu();
        t.Skapad = nu.kort_datum() + " " + nu.lång_tid();
        t.Ändrad = t.Skapad;
    });
    steg(proc, [&] {
        t.TL_nummer = 0;
        t.Tvl_räknare = "0";
        Green = "No";
        t.TL_namn.clear();
        t.Filversion.clear();
        t.Guidenamn.clear();
        for (auto& m : t.TL_mid) m.clear();
    });
    steg(proc, [&] { Bricktabell.skapa(Max_bricka); });
    steg(proc, [&] { Partabell.skapa(Max_par); });
    steg(proc, [&] { Förflyttning.skapa(50); });
    // The teams, the matches, the blind-round rule and the sit-out list belong
    // to one competition: kept across a reload, a file without them would be
    // scored with the previous competition's teams, matches and rules.
    steg(proc, [&] {
        Lagtabell.töm();
        Matchtabell.töm();
        t.Antal_lag = 0;
        t.Antal_matcher = 0;
        t.Blindrond_regel = 0;
        Vilande_par.töm();
    });
    Antal_smorgas = 0;
    Antal_kaffe = 0;
    Antal_bulle = 0;
    Giv_inlästa = false;
    Antal_giv = 0;
    VP_skalval = "0";
}
