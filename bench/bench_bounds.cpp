// Every kind of file the program reads, at its size bound and filled with the
// worst that kind can hold, read through the function the program reads it
// with, on this thread as the window does. A file of its kind must never hold
// the window for much more than the reports it makes: each entry's time is the
// work of one read (the pauses after the reports, 100 ms each and a second at
// the most a read, are counted, not waited for).
//
// The counters of each entry, per read: "reports" made, "pauses" after them,
// "beeps", "throws" (exceptions thrown) and "MB" (the file's size).
//
// Each fixture is written once; every read is of a new version of the file on
// a new day, so that its faults are said as at a first read.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/Ombrasko_visa.h"
#include "app/settings_file.h"
#include "app/sibling_files.h"
#include "checkin/payment_rules.h"
#include "data/Data.h"
#include "data/file_bounds.h"
#include "data/register_reader.h"
#include "live/alert_rules.h"
#include "platform/host.h"
#include "platform/paths.h"
#include "platform/sound.h"
#include "platform/text.h"
#include "support/throw_count.h"

namespace fs = std::filesystem;

namespace {

// ---- The machine ---------------------------------------------------------------------

// Pauses, beeps and boxes are counted and return at once; the clock moves only
// when the benchmark moves it.
struct Bänkvärd : platform::Host {
    platform::Tidpunkt tid{2026, 12, 14, 19, 0, 0, 0};
    long long pauser = 0, pip_antal = 0, boxar = 0;
    platform::Tidpunkt nu() override { return tid; }
    void vänta_ms(int) override { ++pauser; }
    void kör_händelser() override {}
    platform::Svar meddelande(const std::string&, const std::string&, platform::Ikon, platform::Knappar) override {
        ++boxar;
        return platform::Svar::Ok;
    }
    void meddelande_utan_väntan(const std::string&, const std::string&, platform::Ikon) override { ++boxar; }
    void pip() override { ++pip_antal; }
    [[noreturn]] void avsluta(int) override { throw std::runtime_error("the program would end"); }
    [[noreturn]] void avsluta_med_meddelande(const std::string&, const std::string&, platform::Ikon, int) override {
        throw std::runtime_error("the program would end");
    }
    // The next second of the next day.
    void nästa_dag() { tid = platform::Tidpunkt::från_sekunder(tid.sekunder_sedan_epok() + 86401); }
};

struct Tyst : platform::Ljudutgång {
    platform::Uppspelning spela_wav(std::string_view) override { return platform::Uppspelning::Spelad; }
};

// The one application, made before the first window.
QApplication& program() {
    static int argc = 1;
    static char namn[] = "bench_bounds";
    static char* argv[] = {namn, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

// ---- Fixtures -------------------------------------------------------------------------

// `början`, then `rad` again and again, then `slut`: no more than `gräns` bytes,
// the last `rad` that would pass the bound cut to fit it exactly when `kapa`.
std::string fylld(std::string_view början, std::string_view rad, std::string_view slut, std::uint64_t gräns) {
    std::string t;
    t.reserve(gräns);
    t += början;
    while (t.size() + rad.size() + slut.size() <= gräns) t += rad;
    t += slut;
    return t;
}

// Lines of "[KEY]value" for each key and each value.
std::string nyckelrader(const std::vector<std::string_view>& nycklar, const std::vector<std::string_view>& värden,
                        std::string_view radslut = "\r\n") {
    std::string t;
    for (std::string_view n : nycklar)
        for (std::string_view v : värden) t.append("[").append(n).append("]").append(v).append(radslut);
    return t;
}

// The competition file's keys.
const std::vector<std::string_view> Tävlingsnycklar = {
    "VERSION", "CREATED", "MODIFIED", "COUNTER", "TL", "TLNUMBER", "TL_ORGIN", "TLNUMBER_ORGIN", "TLMID", "TLMID1",
    "TLMID8", "BRIDGEMATE", "OMBRASKOINPUT", "OMBRASKOSHOW", "BRIORG", "HEADER", "COMMENT", "FOOTER", "FEE",
    "COFFEE", "SANDWICH", "BUN", "TOURNAMENTFORM", "EXTREME", "BOARDSPERROUND", "HALFPERROUND", "PROTOCOLL",
    "DATUMSCORE", "HANDICAP", "MISSINGPAIR", "BLINDROUND", "RESULTSPERBOARD", "SPECIALPOINTS", "MAXPOINTS",
    "AVERAGE", "CALCULATE", "REGISTERPATH", "REGISTERFILE", "ROUNDDATAPATH", "GREEN", "SPECIALFUNC",
    "DECIMALSTOTAL", "DECIMALSPROCENT", "NEXTROUND", "GREENLIFT", "BAROMETER", "NEUBERGS", "EQUALIZING", "COUNTING",
    "ADJUST", "TOPSCORE", "TOURNAMENTNUMBER", "CLUBH", "CLUBG", "NAMELIST", "PLAYER", "MEMBER1", "MEMBER2",
    "LASTNAME1", "LASTNAME2", "FORNAME1", "FORNAME2", "HANDICAP1", "HCPFSB1", "HANDICAP2", "HCPFSB2", "CLUB1",
    "CLUB2", "TOTALHCP", "ALTERNATE", "TOURNAMENT", "TEAM", "NAME", "MEMBER", "LEADER", "POINTS", "IMP", "MATCH",
    "TEAM1", "TEAM2", "MATCHRESULT", "HALFRESULT", "IMPRESULT", "BOARD", "FUNCTION", "REMARKS", "SPECIAL",
    "MAXSCORE", "ROW", "PAIRNS", "PAIREW", "INDNS", "INDEW", "SCORENS", "SCOREEW", "POINTSNS", "POINTSEW",
    "CONTRACT", "DECLARER", "PLAYED", "RESULT", "LEADCARD", "BRIFILE", "BRICONTENT", "FILENAME"};
// Values that fail each conversion: no number, too large for 16 and 32 bits, a
// position past 32 bits, an index past every table.
const std::vector<std::string_view> Dåliga_värden = {"xx", "99999", "1e12", "-1", "201", ""};

// The competition: the stamp line (the version), every key with every bad value
// in each list mode, unknown keys, positions past the tables, then the line
// that costs the reader most per byte again and again up to the bound.
std::string tävling(std::uint64_t gräns, std::string_view radslut, std::string_view fyllnad = "[PAIRNS]x") {
    std::string t = "[COMMENT]00000000" + std::string(radslut);
    t += "[ROUNDDATAFILE]Kort" + std::string(radslut);
    for (std::string_view läge : {"[NAMELIST]", "[TOURNAMENT]", "[RESULTLIST]", "[MATCH]1"}) {
        t.append(läge).append(radslut);
        t += nyckelrader(Tävlingsnycklar, Dåliga_värden, radslut);
    }
    for (int i = 0; i < 1000; ++i) t += "[QQ" + std::to_string(i) + platform::w("]okänd") + std::string(radslut);
    t += "[BRIFILE]10" + std::string(radslut);
    for (int i = 0; i < 20; ++i) t += "[BRICONTENT]" + std::string(78, 'x') + std::string(radslut);
    t += "[RESULTLIST]" + std::string(radslut) + "[BOARD]1" + std::string(radslut) + "[ROW]1" + std::string(radslut);
    // The pair of a row, a number that does not convert: the row's keys are
    // taken straight, each one a fault.
    const std::string rad = std::string(fyllnad) + std::string(radslut);
    std::string slut = "[END]" + std::string(radslut);
    return fylld(t, rad, slut, gräns);
}

// The guide card: a header of every key with bad values, then the line that
// costs the readers most again and again.
std::string guidekort(std::uint64_t gräns, std::string_view fyllnad = "Perrond:x\r\n") {
    std::string t = "Text:00000000\r\n";
    for (std::string_view k : {"Guide", "Brickor", "Ronder", "Perrond", "Frirondspar", "Version", "Nummer", "Datum",
                               "Sign", "Anm"})
        for (std::string_view v : Dåliga_värden) t.append(k).append(":").append(v).append("\r\n");
    t += "Ronder:100\r\n";
    return fylld(t, fyllnad, "999\r\n", gräns);
}

// The deal file: every deal whole, each card read. The bound holds one deal
// more than the reader takes (32767, the most a deal number counts): a file
// of them is refused unread, so the largest it reads is the worst.
std::string givfil(std::uint64_t gräns) {
    std::string giv;
    for (int k = 1; k <= 39; ++k) giv += (k < 10 ? "0" : "") + std::to_string(k);
    giv.resize(128, ' ');
    return fylld({}, giv, {}, std::min<std::uint64_t>(gräns, 32767 * 128));
}

// The member register: as many members as it reads, each of the longest
// line the bound leaves them, every column filled; then short lines to the
// bound, which are not read.
std::string medlemsregister(std::uint64_t gräns) {
    const std::size_t längd = gräns / filgränser::Största_antal_medlemsrader - 2;
    std::string rad;
    while (rad.size() + 48 < längd) rad += std::string(47, 'x') + "\t";
    rad.resize(längd, 'y');
    rad += "\r\n";
    std::string t;
    t.reserve(gräns);
    for (std::size_t i = 0; i < filgränser::Största_antal_medlemsrader; ++i) t += rad;
    return fylld(t, "a\r\n", {}, gräns);
}

// The partner history: a member and partners whose numbers do not convert.
std::string partnerfil(std::uint64_t gräns, std::string_view fyllnad = "[count]x\r\n") {
    return fylld("[member]1\r\n", fyllnad, {}, gräns);
}

// The café file: lines of three counts, none of which fits.
std::string caféfil(std::uint64_t gräns) { return fylld({}, "99999\t99999\t99999\r\n", {}, gräns); }

// The alert file: the name and counter, then counts that do not convert.
std::string larmfil(std::uint64_t gräns, long räknare) {
    std::string t = "[FILENAME]kvall.obt\r\n[COUNTER]" + std::to_string(räknare) + "\r\n";
    return fylld(t, "[COFFEE]x\r\n", {}, gräns);
}

// The status file: every key, then values that do not convert.
std::string statusfil(std::uint64_t gräns, long räknare) {
    std::string t = "[counter]" + std::to_string(räknare) + "\r\n[filename]kvall.obt\r\n";
    return fylld(t, "[mode]x\r\n", {}, gräns);
}

// An account file: lines with a key, none of them the balance.
std::string kontofil(std::uint64_t gräns) { return fylld("[saldo]100\r\n", "[x]1234\r\n", {}, gräns); }

// The program's own settings: every key with every bad value, then the
// integer key read twice, with a value that does not convert.
std::string egna_inställningar(std::uint64_t gräns) {
    std::string t;
    for (const Inställningsnyckel& k : Inställningsnycklar)
        for (std::string_view v : Dåliga_värden) t.append("[").append(k.nyckel).append("]").append(v).append("\r\n");
    t += "[mode]0\r\n";
    return fylld(t, "[startupp]x\r\n", {}, gräns);
}

// The scoring program's settings: every key, then keys it does not know.
std::string ombraskoinställningar(std::uint64_t gräns) {
    std::string t = nyckelrader({"KLUBBNAMN", "REGISTER", platform::w("TÄVLINGS_MAPP"), "REGISTER_MAPP",
                                 "GUIDE_MAPP", "GUIDE_BIBLIOTEK"},
                                {"C:\\x", "", "xx"});
    return fylld(t, "[GUIDE_MAPP]C:\\a\\b\r\n", {}, gräns);
}

// The weekly schedule: more competitions than the schedule holds, each one's
// start and code past their ranges.
std::string tävlingsschema(std::uint64_t gräns) {
    return fylld({}, "[DAY]1\r\n[STARTTIME]1e12\r\n[SHOW]99999\r\n", {}, gräns);
}

// ---- The club --------------------------------------------------------------------------

// A club folder tree in a temporary folder: drive C: and the network root
// (\\KASSA\ombrasko is network/KASSA/ombrasko), with a window on it.
struct Klubb {
    fs::path rot;
    Bänkvärd värd;
    Tyst tyst;
    Data data;
    std::unique_ptr<Ombrasko_visa> visa;
    platform::Host* förra_värd = nullptr;

    explicit Klubb(const std::string& mode) {
        program();
        rot = fs::temp_directory_path() / ("ombrasko-bench-" + std::to_string(std::random_device{}()));
        for (const char* m : {"C/ombrasko/show/logg", "C/ombrasko/txt", "C/ombrasko/cafe", "C/ombrasko/guidekort",
                              "C/ombrasko/redovisning/kid", "C/ombrasko_tvl", "network/KASSA/ombrasko/show"})
            fs::create_directories(rot / m);
        platform::sätt_enhet('C', rot / "C");
        platform::sätt_nätverksrot(rot / "network");
        förra_värd = platform::sätt_host(&värd);
        data.Grund_Mapp = "C:\\ombrasko";
        data.Show_Mapp = "C:\\ombrasko\\show";
        data.Text_Mapp = "C:\\ombrasko\\txt\\";
        data.Mode = mode;
        data.Mapp_Dator = "KASSA";
        data.Loggflagga = "1";
        data.Felrapportflagga = "1";
        data.Monitorstatus = "1";
        data.tävlingsfil.Tvl_Mapp = "C:\\ombrasko_tvl";
        data.tävlingsfil.Guidekort = "C:\\ombrasko\\guidekort";
        data.tävlingsfil.Registernamn = "obmedlem.txt";
        data.Medlemsregister.skapa(10);
        visa = std::make_unique<Ombrasko_visa>(data);
        visa->Ljudutgång = &tyst;
        visa->Tid_Startupp1 = 0;
        visa->Frame[0]->setVisible(false);
        visa->Frame[1]->setVisible(true);
        if (visa->Check_ljud) visa->Check_ljud->setChecked(true);
    }
    ~Klubb() {
        visa.reset();
        platform::sätt_host(förra_värd);
        platform::återställ_rötter();
        std::error_code ec;
        fs::remove_all(rot, ec);
    }
    // A file below the tree ("C/ombrasko/txt/x.txt").
    void skriv(const std::string& del, const std::string& bytes) const {
        std::ofstream(rot / del, std::ios::binary | std::ios::trunc) << bytes;
    }
    // Writes `text` at `plats` in the file, over what stands there.
    void skriv_in(const std::string& del, std::size_t plats, std::string_view text) const {
        std::fstream f(rot / del, std::ios::binary | std::ios::in | std::ios::out);
        f.seekp(static_cast<std::streamoff>(plats));
        f.write(text.data(), static_cast<std::streamsize>(text.size()));
    }
};

// The stamp of read n: eight digits.
std::string stämpel(long n) {
    std::string s = std::to_string(n % 100000000);
    return std::string(8 - s.size(), '0') + s;
}

// Runs the reads of one kind: before each (not timed) `före` with the read's
// number, a new day and a new version; `läs` is the read. The counters are
// those of the timed reads.
void kör(benchmark::State& state, Klubb& k, const fs::path& fil, const std::function<void(long)>& före,
         const std::function<void()>& läs) {
    long n = 0;
    long long rapporter = 0, pauser = 0, pip = 0, kast = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ++n;
        k.värd.nästa_dag();
        k.data.ny_dag();
        före(n);
        const long long p0 = k.värd.pauser, b0 = k.värd.pip_antal, t0 = antal_kast();
        state.ResumeTiming();
        läs();
        state.PauseTiming();
        rapporter += static_cast<long long>(k.data.Felräknare);
        pauser += k.värd.pauser - p0;
        pip += k.värd.pip_antal - b0;
        kast += antal_kast() - t0;
        state.ResumeTiming();
    }
    auto medel = [&](long long v) { return benchmark::Counter(static_cast<double>(v), benchmark::Counter::kAvgIterations); };
    state.counters["reports"] = medel(rapporter);
    state.counters["pauses"] = medel(pauser);
    state.counters["beeps"] = medel(pip);
    state.counters["throws"] = medel(kast);
    std::error_code ec;
    state.counters["MB"] = static_cast<double>(fs::file_size(k.rot / fil, ec)) / (1 << 20);
}

// ---- The kinds ---------------------------------------------------------------------------

// The competition file read by a Master's pass: the alert file's new counter
// reloads it (the record, the guide card it names, the café file and the deal
// file, the result counts, the copy for the Slaves) and the page shows it.
void tävlingsfil(benchmark::State& state, const std::string& text) {
    Klubb k("0");
    const std::string fil = "C/ombrasko_tvl/kvall.obt";
    k.skriv(fil, text);
    k.skriv("C/ombrasko/guidekort/Kort.txt", platform::w("Guide:6\r\nBrickor:2\r\nRonder:1\r\nPerrond:2\r\n01N\t2Ö\r\n1-2\t1\r\n999\r\n"));
    kör(state, k, fil,
        [&](long n) {
            k.skriv_in(fil, 9, stämpel(n));
            k.skriv("C/ombrasko/txt/ombrasko-alert.txt", "[FILENAME]kvall.obt\r\n[COUNTER]" + std::to_string(n) + "\r\n");
        },
        [&] { k.visa->Timer1_Timer(); });
}
void BM_Tävlingsfil(benchmark::State& state) { tävlingsfil(state, tävling(filgränser::Största_tävlingsfil, "\r\n")); }
BENCHMARK(BM_Tävlingsfil)->Unit(benchmark::kMillisecond);

// The copy for the Slaves read by a Slave's pass (Mode "2"), at twice the
// competition's bound: lines ending in LF alone, which the copy makes CR LF.
void tävlingskopia(benchmark::State& state, const std::string& text) {
    Klubb k("2");
    const std::string fil = "network/KASSA/ombrasko/show/Tvl_Show.obt";
    k.skriv(fil, text);
    kör(state, k, fil,
        [&](long n) {
            k.skriv_in(fil, 9, stämpel(n));
            k.skriv("network/KASSA/ombrasko/show/Ombrasko_Show.txt",
                    "[counter]" + std::to_string(n) + "\r\n[filename]kvall.obt\r\n");
            k.visa->Utbyte.Alert_räknare = std::to_string(n);
        },
        [&] { k.visa->Timer1_Timer(); });
}
void BM_Tävlingskopia(benchmark::State& state) {
    tävlingskopia(state, tävling(filgränser::Största_tävlingskopia, "\n"));
}
BENCHMARK(BM_Tävlingskopia)->Unit(benchmark::kMillisecond);

// The guide card as a Master's reload reads it twice: the competition reader's
// movement and the pass's seat texts (which write guidefil.txt).
void guide(benchmark::State& state, const std::string& mode, const std::string& fil) {
    Klubb k(mode);
    k.data.tävlingsfil.Guidenamn = "Kort";
    k.data.tävlingsfil.Antal_par = 200;
    k.skriv(fil, guidekort(filgränser::Största_guidekort));
    kör(state, k, fil,
        [&](long n) {
            k.skriv_in(fil, 5, stämpel(n));
            k.visa->Bordsplacering_text.clear();
            k.data.Förflyttning.skapa(50);
        },
        [&] {
            int16 val = 2;
            k.data.Hämta_Guide(val);
            k.visa->Guidesteg();
        });
}
void BM_Guidekort(benchmark::State& state) { guide(state, "0", "C/ombrasko/guidekort/Kort.txt"); }
BENCHMARK(BM_Guidekort)->Unit(benchmark::kMillisecond);
// Its copy guidefil.txt, read by a Slave in its place.
void BM_Guidekortskopia(benchmark::State& state) { guide(state, "2", "network/KASSA/ombrasko/show/guidefil.txt"); }
BENCHMARK(BM_Guidekortskopia)->Unit(benchmark::kMillisecond);

void BM_Givfil(benchmark::State& state) {
    Klubb k("0");
    k.data.Tävlingsnamn = "kvall";
    const std::string fil = "C/ombrasko_tvl/kvall.bri";
    k.skriv(fil, givfil(filgränser::Största_givfil));
    kör(state, k, fil, [&](long n) { k.skriv_in(fil, 100, stämpel(n)); },
        [&] {
            int16 val = 0;
            k.data.Brifil_läs(val);
        });
}
BENCHMARK(BM_Givfil)->Unit(benchmark::kMillisecond);

// The member register as the start-up reads it: a Master copies it into its
// show folder, a Slave reads that copy.
void register_(benchmark::State& state, const std::string& mode, const std::string& fil,
               const std::string& text = medlemsregister(filgränser::Största_medlemsregister)) {
    Klubb k(mode);
    k.skriv(fil, text);
    kör(state, k, fil, [](long) {}, [&] { Läs_medlemsregister(k.data, "bench"); });
}
void BM_Medlemsregister(benchmark::State& state) { register_(state, "0", "C/ombrasko_tvl/obmedlem.txt"); }
BENCHMARK(BM_Medlemsregister)->Unit(benchmark::kMillisecond);
void BM_Medlemsregisterkopia(benchmark::State& state) {
    register_(state, "2", "network/KASSA/ombrasko/show/obmedlem.txt");
}
BENCHMARK(BM_Medlemsregisterkopia)->Unit(benchmark::kMillisecond);

void partner(benchmark::State& state, const std::string& mode, const std::string& fil,
             std::string_view fyllnad = "[count]x\r\n") {
    Klubb k(mode);
    k.skriv(fil, partnerfil(filgränser::Största_partnerfil, fyllnad));
    kör(state, k, fil, [](long) {},
        [&] {
            int16 member = 0, finns = 0;
            Läs_partnerfil(k.data, "bench", member, finns);
        });
}
void BM_Partnerfil(benchmark::State& state) { partner(state, "0", "C/ombrasko_tvl/obpartner.txt"); }
BENCHMARK(BM_Partnerfil)->Unit(benchmark::kMillisecond);
void BM_Partnerfilskopia(benchmark::State& state) {
    partner(state, "2", "network/KASSA/ombrasko/show/obpartner.txt");
}
BENCHMARK(BM_Partnerfilskopia)->Unit(benchmark::kMillisecond);

// The café file, read after the competition it belongs to.
void BM_Caféfil(benchmark::State& state) {
    Klubb k("0");
    k.skriv("C/ombrasko_tvl/kvall.obt", "[HEADER]Kv\xE4llen\r\n[END]\r\n");
    const std::string fil = "C/ombrasko/cafe/kvall.txt";
    k.skriv(fil, "00000000\r\n" + caféfil(filgränser::Största_caféfil - 10));
    kör(state, k, fil, [&](long n) { k.skriv_in(fil, 0, stämpel(n)); },
        [&] {
            k.data.Töm_före_läsning();
            k.data.Tävlingsnamn = "kvall";
            k.data.Hämta_tävling();
        });
}
BENCHMARK(BM_Caféfil)->Unit(benchmark::kMillisecond);

// The alert file, read by a Master at every pass.
void BM_Larmfil(benchmark::State& state) {
    Klubb k("0");
    const std::string fil = "C/ombrasko/txt/ombrasko-alert.txt";
    k.skriv("C/ombrasko_tvl/kvall.obt", "[HEADER]Kv\xE4llen\r\n[END]\r\n");
    kör(state, k, fil, [&](long n) { k.skriv(fil, larmfil(live::Största_larmfil, n)); },
        [&] { k.visa->Timer1_Timer(); });
}
BENCHMARK(BM_Larmfil)->Unit(benchmark::kMillisecond);

// The Master's status file, read by a Slave at every pass.
void BM_Statusfil(benchmark::State& state) {
    Klubb k("2");
    const std::string fil = "network/KASSA/ombrasko/show/Ombrasko_Show.txt";
    kör(state, k, fil, [&](long n) { k.skriv(fil, statusfil(live::Största_statusfil, n)); },
        [&] { k.visa->Statusfil_läs(); });
}
BENCHMARK(BM_Statusfil)->Unit(benchmark::kMillisecond);

// A member's account file, read as the payment window opens.
void BM_Kontofil(benchmark::State& state) {
    Klubb k("0");
    const std::string fil = "C/ombrasko/redovisning/kid/7.txt";
    k.skriv(fil, kontofil(filgränser::Största_kontofil));
    kör(state, k, fil, [](long) {},
        [&] { benchmark::DoNotOptimize(betalning::läs_konto("C:\\ombrasko\\redovisning\\kid\\7.txt")); });
}
BENCHMARK(BM_Kontofil)->Unit(benchmark::kMillisecond);

// The program's own settings file, read at the start-up.
void BM_Egna_inställningar(benchmark::State& state) {
    Klubb k("0");
    const std::string fil = "C/ombrasko/show/Ombrasko_Show_inst.txt";
    k.skriv(fil, egna_inställningar(filgränser::Största_egna_inställningar));
    kör(state, k, fil, [](long) {},
        [&] {
            benchmark::DoNotOptimize(
                läs_egna_inställningsfilen("C:\\ombrasko\\show\\Ombrasko_Show_inst.txt", *k.visa, k.data, "bench"));
        });
}
BENCHMARK(BM_Egna_inställningar)->Unit(benchmark::kMillisecond);

// The scoring program's settings file, read at the start-up (and copied).
void BM_Ombraskoinställningar(benchmark::State& state) {
    Klubb k("0");
    const std::string fil = "C/ombrasko/txt/ombrasko_inst.txt";
    k.skriv(fil, ombraskoinställningar(filgränser::Största_ombraskoinställningar));
    kör(state, k, fil, [](long) {},
        [&] {
            std::string klubb;
            Läs_ombraskoinställningar(k.data, "bench", klubb);
        });
}
BENCHMARK(BM_Ombraskoinställningar)->Unit(benchmark::kMillisecond);

// The weekly schedule, read at the start-up (and copied).
void BM_Tävlingsschema(benchmark::State& state) {
    Klubb k("0");
    const std::string fil = "C/ombrasko/txt/ombrasko_tvl.txt";
    k.skriv(fil, tävlingsschema(filgränser::Största_tävlingsschema));
    kör(state, k, fil, [](long) {}, [&] { Läs_tävlingsschema(k.data, "bench", k.visa->Tävlingsschema); });
}
BENCHMARK(BM_Tävlingsschema)->Unit(benchmark::kMillisecond);

}  // namespace
