#pragma once
// The shared data module: the competition record and its tables, the movement,
// the member register, the rank tables, the error reporter and the logger, and
// the module's procedures. One object holds all of it; the main window and the
// dialogs reach it by reference, and a test makes its own.
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/guide_header.h"
#include "data/movement.h"
#include "data/ranking.h"
#include "data/records.h"
#include "data/register.h"
#include "data/table.h"
#include "platform/errors.h"

class Data {
public:
    Data();

    // ---- Work count ------------------------------------------------------------
    // The entries that the loops over the movement have looked at (a table's
    // round, a board of its set) since the start: the seeding of the boards,
    // the board progress and the round clock's open boards count here. It only
    // grows; the work of a pass is its growth across the pass.
    mutable long long Genomgångna_poster = 0;

    // ---- Error reporter and logger -------------------------------------------
    double Felräknare = 0;
    std::string Felrapportflagga;
    std::string Loggflagga;
    int16 Formdjup = 0;
    double Loggradnummer = 0;
    // Shown in the failure box as the address to send a fault description to.
    std::string Supportadress;

    // The error reporter. On return `text` holds the prefixed line.
    void Felrapport(std::string& text, const std::string& nivå);
    void Felrapport(std::string&& text, const std::string& nivå = "0") { Felrapport(text, nivå); }
    // The logger. The depth markers are written into `text`.
    void Logga(std::string& text);
    void Logga(std::string&& text) { Logga(text); }
    // Whether the log or the error report could not be written at their last
    // try. A failure of either shows the failure box, naming the file, without
    // holding the program, once until that file is written again; the program
    // goes on without the file, says so (the log's failure in the error report,
    // once until the log is written again) and tries again at the next line,
    // and says when the file is written again.
    bool loggen_skrivs_inte() const { return loggen_skrivs_inte_; }
    // The most the log of one day holds: when a line would take it past that,
    // one line says so and the day's log is written no more (the next day's
    // file begins anew). A real club's evening logs well under a megabyte.
    static constexpr std::uintmax_t Största_logg_per_dag = 32 * 1024 * 1024;
    bool felrapporten_skrivs_inte() const { return felrapporten_skrivs_inte_; }

    // Whether a report of this kind would reach the reporter now (inside a
    // read: the read passes it).
    bool släpps(std::string_view procedur, int nummer, std::string_view beskrivning);
    // The error guard of a procedure: reports "<procedur> - <number> - <description>"
    // with level "0". `procedur` is "Data-<name>" for the module's procedures and
    // "<window>:<name>" for a window's.
    void rapportera(std::string_view procedur, int nummer, std::string_view beskrivning);
    void rapportera(std::string_view procedur, const platform::Körfel& e) {
        rapportera(procedur, e.nummer(), e.beskrivning());
    }
    // One read of one file. While it lasts the first Rapporter_per_slag reports of
    // each kind (procedure, error number and description), and no more than
    // Rapporter_per_läsning in all, reach the reporter as they come; the others
    // are only counted, and when the read ends one report per kind says how
    // many more there were. So no file, however damaged, can
    // bring the reporter to its limit or hold the program in its pauses. Reads
    // nest (a guide card inside a competition): the innermost counts, and its
    // summaries count in the read around it.
    class Läsning {
    public:
        // `nyckel` and `version` (see innehåll_ska_sägas): when the version is
        // given, the reports of a read are said only when innehåll_ska_sägas
        // says so at the first of them (a version said before, or one past the
        // file's bounds, is only counted, with no summaries). Every report of a
        // read names its file. The version may be given once the bytes are in.
        //
        // A step that works on what a file gave (the standings of the
        // competition, its pages, the seat texts of the guide card) is a read
        // of that file too: `steg` names the step, whose reports are said once
        // for each version of the file, apart from the read's own, within the
        // bounds of the file's key.
        Läsning(Data& d, std::string fil, std::string nyckel = {}, std::string version = {},
                std::string_view steg = {});
        void sätt_version(std::string version) { version_ = std::move(version); }
        ~Läsning() noexcept(false);
        Läsning(const Läsning&) = delete;
        Läsning& operator=(const Läsning&) = delete;

    private:
        friend class Data;
        friend class Felräkning;
        struct Slag {
            std::string procedur;
            int nummer;
            std::string beskrivning;
            long long antal;
            long long släppta;  // of them, those that reached the reporter
        };
        // Whether a report of this kind is to be made now (false: only counted).
        bool släpp(std::string_view procedur, int nummer, std::string_view beskrivning);
        // Whether the reports of this read are said (asked at the first one).
        bool öppen();
        Data& d_;
        std::string fil_;
        std::string plats_;  // the file, or the file and the step: what a version is said for
        std::string nyckel_;
        std::string version_;
        std::optional<bool> öppen_;
        Läsning* yttre_;
        std::vector<Slag> slag_;
        int släppta_ = 0;  // the reports of the read that reached the reporter
    };
    // The faults of a read's line loop, counted cheaply. A fault of a kind
    // that the read still passes to the reporter is reported as rapportera
    // does; once the read passes no more of that kind (its kind or the read's
    // reports spent, or a version said before), the faults of the number are
    // only counted, with no text built and nothing thrown, and the counts join
    // the read's summaries when this ends. So a file of nothing but faults
    // costs about what a file of good lines costs. Made inside the read it
    // counts for, and ended before it.
    class Felräkning {
    public:
        Felräkning(Data& d, std::string_view procedur);
        ~Felräkning();
        Felräkning(const Felräkning&) = delete;
        Felräkning& operator=(const Felräkning&) = delete;
        // A fault with the number's own description.
        void operator()(int nummer) {
            for (Post& p : poster_)
                if (p.nummer == nummer && p.bara_räkna) {
                    ++p.väntande;
                    return;
                }
            ny(nummer);
        }

    private:
        void ny(int nummer);
        struct Post {
            int nummer;
            bool bara_räkna;
            long long väntande;
        };
        Data& d_;
        std::string procedur_;
        Läsning* läsning_;
        std::vector<Post> poster_;
    };
    // While the program lets other events run inside a read or a step (a
    // timer's handler, a key, a box), their reports are their own, not the
    // read's: this sets the read aside for its lifetime.
    class Utanför_läsning {
    public:
        explicit Utanför_läsning(Data& d) : d_(d), läsning_(std::exchange(d.läsning_, nullptr)) {}
        ~Utanför_läsning() { d_.läsning_ = läsning_; }
        Utanför_läsning(const Utanför_läsning&) = delete;
        Utanför_läsning& operator=(const Utanför_läsning&) = delete;

    private:
        Data& d_;
        Läsning* läsning_;
    };
    static constexpr int Rapporter_per_slag = 3;
    // With a report's pause of 100 ms, a read's reports and their summaries
    // hold the program for about a second at the most.
    static constexpr int Rapporter_per_läsning = 6;

    // A step working on what the competition read last gave (its standings,
    // the main and result pages, the start list, the greeting): a read of the
    // competition (see Läsning), its reports said once for each version of
    // the file under the competition's key. Made where the step begins; the
    // step's reports name the competition file.
    Läsning tävlingens_steg(std::string_view steg) {
        return Läsning(*this, tävlingssökväg_.empty() ? std::string(Nyckel_tävlingen) : tävlingssökväg_,
                       std::string(Nyckel_tävlingen), tävlingsversion_, steg);
    }

    // ---- Failing files -----------------------------------------------------------
    // The reports of failing files are bounded by their source, so that nothing
    // a folder holds and nothing another account does can silence the report of
    // a failure of the program's own work, nor bring the reporter to the count
    // at which it ends the program:
    //
    // - A file the program reads or writes by a name of its own (its own files,
    //   the files that carry the players' and the club's data) is said once when
    //   it starts failing, whatever the failure and however often it changes;
    //   while it goes on failing it is said again once an hour. A failure that
    //   comes again after the file worked is said at most Största_antal_per_fil
    //   times a day; after that only once an hour. So swapping what stands at a
    //   name spends that file's own bound, never another's, and never keeps a
    //   failure that lasts from being said within the hour.
    //   A file whose name comes from outside (from a file's content, or from a
    //   folder's listing) is said under a key of its kind (`nyckel`, for
    //   instance the folder it lies in): the bounds are the key's, whatever
    //   the names, and a failure of another file under the key is a new one.
    // - A file found by listing a folder and passed over while it fails (a
    //   picture, a sound) is said once until it works again, at most
    //   Största_antal_per_fil times a day, and at most Största_antal_per_mapp
    //   files of one folder are said a day; past that the folder is said once
    //   (säg_mappsummor) and its files no more that day. No other file counts
    //   in a folder's bound.
    // - What a file holds (rapportera inside a Läsning with a version, or
    //   innehåll_ska_sägas) is said once per version of the file, within the
    //   same bounds as its failures.
    //
    // A failing file: reported under `procedur` as "<description> (<file><tillägg>)"
    // when the rules above say so. Returns whether it reported now.
    bool rapportera_fil(std::string_view procedur, int fel, const std::string& sökväg,
                        std::string_view tillägg = {}, std::string_view nyckel = {});
    // Whether a failure of the file is to be said now (the same rules, for a
    // caller that makes its own report).
    bool filfel_ska_sägas(const std::string& sökväg, std::string_view nyckel = {});
    // The file was read or written: its next failure is a new one.
    void fil_gick_bra(const std::string& sökväg);
    // Whether a failure of the file stands reported (not yet read or written again).
    bool fil_rapporterad(const std::string& sökväg) const;
    // Whether the failure of the file that stands (or stood until now) was said:
    // its "works again" is said only then.
    bool filfel_sades(const std::string& sökväg) const;
    // A file found by listing `mapp` that cannot be used: whether to say it now.
    bool listad_fil_ska_sägas(const std::string& mapp, const std::string& sökväg, int fel);
    // Says once a day, for each folder past its bound, how many more of its
    // files could not be used: "N more files in <folder> cannot be read: not
    // said again today".
    void säg_mappsummor(std::string_view procedur);
    // Whether a fault in what the file holds is to be said now: a version of the
    // file (its bytes, or its size, time and first bytes) is said once, and the
    // versions said count in the file's bounds (under `nyckel` when given).
    // `steg`: the version is that of a step working on what the file gave
    // (see Läsning), kept apart from the file's own.
    bool innehåll_ska_sägas(const std::string& sökväg, const std::string& version, std::string_view nyckel = {},
                            bool steg = false);
    // What the file holds read well: a fault said before (of any file of the
    // key) is said again when it comes back. For a step, only the step's own.
    void innehåll_gick_bra(const std::string& sökväg, std::string_view nyckel = {}, bool steg = false);
    // A version text of a file's bytes: their length and a hash of them.
    static std::string version_av(std::string_view bytes);
    // The keys of the files whose names come from a file's content.
    static constexpr std::string_view Nyckel_tävlingen = "the competition";
    static constexpr std::string_view Nyckel_givfilen = "the deal file";
    static constexpr std::string_view Nyckel_guidekortet = "the guide card";
    static constexpr std::string_view Nyckel_cafefilen = "the cafe file";
    static constexpr std::string_view Nyckel_partnerfilen = "the partner history";
    // The versions of the competition whose unknown keys were written to
    // unknown_function.txt.
    static constexpr std::string_view Nyckel_okända_nycklar = "the competition's unknown keys";
    // Beside the bounds of each key, the reports of the day that what files
    // and folders hold can give (the content of a read or a step, the failures
    // of files whose names come from outside, the files of listed folders) are
    // at most Största_antal_utifrån in all: past that one report says so and
    // the rest are only counted until the next day. The failures of the
    // program's own files are not among them. So whatever the number of files,
    // kinds and keys, what comes from outside stays far below the reporter's
    // end at 5000.
    static constexpr int Största_antal_utifrån = 2500;
    static constexpr int Största_antal_per_fil = 10;
    static constexpr int Största_antal_per_mapp = 100;
    static constexpr std::int64_t Sekunder_mellan_påminnelser = 3600;
    // The searches for a name in another case that a folder of more names than
    // a listing reads cut short since the last call (platform::kapade_sökningar),
    // said under `procedur` as a failing file of the folder's own: once when it
    // starts, and again once an hour while names are looked for there in vain,
    // naming the folder and the names; a folder whose listing ends within the
    // bound again is a failure gone.
    void säg_kapade_sökningar(std::string_view procedur);
    // The key under which a folder's cut searches are said.
    static std::string kapningsnyckel(std::string_view mapp);
    // A new day: the reporter's count and the day's counts of failing files
    // start again.
    void ny_dag();

    // Runs one step of a procedure under its guard: a failing step is reported and
    // skipped. Returns whether the step ran to its end.
    // Writes the lines of a copy for Slave shows, reporting a failure under
    // `procedur` once until the copy is written again.
    void skriv_kopia(std::string_view procedur, const std::string& sökväg,
                     const std::vector<std::string>& rader);
    // The same with the copy's bytes made already (each line ending in CR LF).
    void skriv_kopiebytes(std::string_view procedur, const std::string& sökväg, std::string_view text);

    template <class Steg>
    bool steg(std::string_view procedur, Steg&& s) {
        try {
            std::forward<Steg>(s)();
            return true;
        } catch (const platform::Körfel& e) {
            rapportera(procedur, e);
        } catch (const std::bad_alloc&) {
            rapportera(procedur, 7, "Out of memory");
        } catch (const std::exception& e) {
            rapportera(procedur, 5, e.what());
        }
        return false;
    }

    // ---- Folders and identity -------------------------------------------------
    int16 Programidentitet = 0;
    // Set by the main window's start-up and settings; the module's readers need
    // them too, so they live here and the window reaches them through Data.
    std::string Mode;         // "0" Master here, "1" Master elsewhere, other: Slave
    std::string Mapp_Dator;   // the scoring computer's name in network paths
    std::string Grund_Mapp;   // the club root
    std::string Show_Mapp;    // this program's folder under the club root
    std::string Text_Mapp;    // the club root's text folder

    // ---- The competition record -------------------------------------------------
    Tävlingsfil tävlingsfil;
    Tabell<Tävlingsbricka> Bricktabell;
    Tabell<Parpost> Partabell;
    FastTabell<Lagpost, Max_lag> Lagtabell;
    FastTabell<Matchpost, Max_match> Matchtabell;
    Tabell<Giv> Givtabell;

    std::string Tävlingsnamn;
    std::string Green;
    std::string Briorg;
    int16 Antal_smorgas = 0, Antal_kaffe = 0, Antal_bulle = 0;
    int16 Antal_giv = 0;
    bool Giv_inlästa = false;
    std::string VP_skalval;
    std::string Monitorstatus, Monitorcount;

    // ---- Movement -----------------------------------------------------------------
    Guidehuvudpost Guidehuvud;
    Tabell<Förflyttningspost> Förflyttning;
    FastTabell<int16, Max_rond> Vilande_par;

    // ---- Member register and partner history ----------------------------------------
    // Indexed by Kid (the member's line in the register file, from 0); filled by
    // Läs_medlemsregister and Läs_partnerfil (register_reader.h).
    Tabell<Medlemspost> Medlemsregister;
    int16 Antal_medlemmar = 0;
    Tabell<Partnerlistpost> Partnerlista;

    // ---- Result calculation (src/results/) ------------------------------------------
    double Medelpoäng = 0;  // the 50 % mark of the standings; never 0 after a calculation
    // Ranking column 0..8 by position 1..Antal_par: the pair number at that place.
    Placeringar Placeringstabell;
    // Places of the same pair in another ranking (columns 0..11, see the calculation).
    Placeringar Placeringskorsreferens;
    // The result of Räkna_Särskilj: tie-break points of one pair against another.
    // (GetIMP takes its difference in IMP_värde, declared with the team matches.)
    int16 Särskiljningspoäng = 0;
    // The mean federation handicap, unrounded (handicap mode 3; kept otherwise).
    double Snitthcp_exakt = 0;

    // Puts the record's defaults back and re-creates the board, pair and movement
    // tables empty.
    void Rensa_Allt();

    // ---- Team matches ---------------------------------------------------------------
    // A score difference or match margin in, the IMPs out (GetIMP); the margin
    // for MatchIMP.
    int16 IMP_värde = 0;
    // While a match is scored the two teams' IMP totals; after MatchIMP their
    // victory points.
    float VP_lag1 = 0;
    float VP_lag2 = 0;

    // ---- Readers ----------------------------------------------------------------------
    // ---- Competition reload (competition_reader.cpp) ----
    // The clearing the reload does before it calls Hämta_tävling: the names,
    // texts and decimal texts it sets afresh, the pair and board tables emptied to
    // element 0, and the counts and the movement that point into them.
    void Töm_före_läsning();
    // The competition file into the record (with its guide card, café file and deals).
    void Hämta_tävling();
    // The same when the caller has just read the bytes of the file at `sökväg`:
    // they are taken as the file's when that is the path the reader would open,
    // so that a reload reads the file once; otherwise it reads the file itself.
    void Hämta_tävling(std::string_view sökväg, std::string_view innehåll);
    // The deal file of the current competition (selector 0).
    void Brifil_läs(int16& val);
    // The guide card named by `Guidenamn` (selector 2: read it all and seed the boards).
    void Hämta_Guide(int16& val);
    // The automatic all-play-all card.
    void WG_Skapa_Guidekort_Autogen();
    // Clears the movement and the result rows before a movement is built.
    void Nolla_GuideKort();
    // Writes the pairs of every round into the result rows of the boards they play.
    void Seeda_brickor(int ronder, int bord, bool andra_spelare);

private:
    // The failure box of the reporter and the logger, shown without waiting.
    void visa_felbox(const std::string& text);
    bool loggen_skrivs_inte_ = false, felrapporten_skrivs_inte_ = false;
    // Whether a report from outside may be made now (and counts it).
    bool utifrån_släpps(std::string_view procedur);
    int utifrån_idag_ = 0;
    // The day's log: its path, its size as far as the program knows, and
    // whether it is full.
    std::string loggens_väg_;
    std::uintmax_t loggens_storlek_ = 0;
    bool loggen_full_ = false;
    Läsning* läsning_ = nullptr;  // the innermost read in progress
    // A report of a failing file, straight to the reporter: its bounds are
    // the file's, not a read's.
    void säg_filfel(std::string_view procedur, int fel, std::string text);
    // The failures of one key (a file's path, or a kind of file).
    struct Filfel {
        std::string sökväg;                 // the file whose failure stands or stood last
        bool står = false;                  // a failure stands (not yet read or written again)
        bool sagd = false;                  // ... and it was said
        int nya_idag = 0;                   // new failures and versions said today
        std::optional<std::int64_t> sagt;   // when it was last said (seconds)
        // By file (or file and step) under the key, the version of its content
        // said last; the latest Största_antal_versioner.
        struct Version {
            std::string plats;
            std::string version;
            bool steg;
        };
        std::vector<Version> versioner;
    };
    static constexpr std::size_t Största_antal_versioner = 32;
    // Whether the key's failure or version is to be said now, by the rules
    // above; `ny` is a new failure (or version), not one that stands.
    bool säga_nu(Filfel& f, bool ny);
    Filfel& filfel_för(const std::string& sökväg, std::string_view nyckel);
    std::map<std::string, Filfel, std::less<>> filfel_;          // by key
    // The files of listed folders: those whose failure stands, with their
    // count of the day; per folder the files said today and those not.
    struct Listad {
        bool står = false;
        int sagda_idag = 0;
    };
    struct Mappfel {
        int sagda_idag = 0;
        long long osagda = 0;
        int fel = 0;
        bool summerad = false;
    };
    std::map<std::string, Listad, std::less<>> listade_;
    static constexpr std::size_t Största_antal_listade = 50000;
    std::map<std::string, Mappfel, std::less<>> mappfel_;
    // The bytes of the competition file while it is read. Only the memory is
    // kept from one reload to the next: each read writes the file's bytes over
    // it, and a reload of a file of about the same size neither allocates nor
    // fills a buffer first.
    std::string tävlingsbytes_;
    // The competition read last: its path and its version (version_av).
    std::string tävlingssökväg_;
    std::string tävlingsversion_;
    // The unknown keys of a read of the competition at `sökväg`, into
    // unknown_function.txt.
    void skriv_okända(const std::string& sökväg, const std::string& version,
                      const std::vector<std::pair<std::string, std::string>>& okända, long long fler);
    // What was reported of values that last from one reload to the next, so that
    // each is said once until it changes or reads well again.
    std::optional<std::string> rapporterat_kortnamn_;  // a refused guide-card name
    struct Tävlingsläsare;  // the competition-file reader's state (competition_reader.cpp)
};
