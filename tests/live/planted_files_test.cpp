// What another account puts at the names the program reads and writes in the
// shared folders (a pipe, a folder, a file this user may not open, a link the
// program refuses, a file far larger than the program's own), switched from
// pass to pass: the evening goes on, each file is reported once until it is
// read or written again, and the error reporter stays far from its limit.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "live/live_window.h"
#include "platform/text.h"

namespace fs = std::filesystem;
using platform::w;

namespace {

std::string läs_fixtur(const std::string& namn) { return fixturtext(fs::path("live") / "fixtures" / namn); }

// What another account puts at a name.
enum class Slag {
    Rör,          // a pipe
    Mapp,         // a folder
    Utan_rätt,    // a file this user may neither read nor write (root may)
    Annans_länk,  // another account's link in a folder every account may write (only root makes one)
    Jättefil,     // a file far larger than the program's own file of that name
};

// The kinds that keep this user out: a file without rights keeps out a user
// that is not root, and only root can make a link of another account.
std::vector<Slag> möjliga(std::vector<Slag> slag) {
    const bool root = ::geteuid() == 0;
    std::erase_if(slag, [&](Slag s) { return root ? s == Slag::Utan_rätt : s == Slag::Annans_länk; });
    return slag;
}

constexpr uid_t annat_konto = 4322;

// Puts the kind at the name, in place of whatever stood there.
void plantera(const fs::path& p, Slag s) {
    fs::remove_all(p);
    fs::create_directories(p.parent_path());
    switch (s) {
        case Slag::Rör: ASSERT_EQ(::mkfifo(p.c_str(), 0666), 0) << p; break;
        case Slag::Mapp: fs::create_directory(p); break;
        case Slag::Utan_rätt:
            std::ofstream(p, std::ios::binary) << "x";
            fs::permissions(p, fs::perms::none);
            break;
        case Slag::Annans_länk: {
            fs::permissions(p.parent_path(), fs::perms::all | fs::perms::sticky_bit);
            const fs::path mål = p.parent_path() / "privat.txt";
            if (!fs::exists(mål)) std::ofstream(mål, std::ios::binary) << "privat";
            fs::create_symlink(mål, p);
            ASSERT_EQ(::lchown(p.c_str(), annat_konto, static_cast<gid_t>(-1)), 0) << p;
            break;
        }
        case Slag::Jättefil:
            std::ofstream(p, std::ios::binary) << "[mode]1\r\n";
            fs::resize_file(p, 64 * 1024);
            break;
    }
}

class Planterat;

struct Fall {
    const char* namn;
    const char* väg;      // the name below the test's folder
    const char* sökväg;   // its path text, as the reports name it
    std::vector<Slag> slag;
    // Before each round of planting (1 and 2): what brings the program to the
    // name in that round.
    std::function<void(Planterat&, int runda)> förbered;
    // Puts the program's own file back when the planted thing is taken away
    // (a file the program only reads); none: the name is left empty.
    std::function<void(Planterat&)> återställ;
};

void PrintTo(const Fall& f, std::ostream* os) { *os << f.namn; }

class Planterat : public Livefönster, public ::testing::TestWithParam<Fall> {
public:
    Planterat() {
        dir.write("ombrasko/guidekort/Tre bord.txt", läs_fixtur("Tre bord.txt"));
        dir.write("ombrasko/redovisning/extern/.keep", "");
        dir.write("ombrasko_tvl/kvall.obt", läs_fixtur("kvall.obt"));
        data.Medlemsregister.skapa(10);
        visa.Räknarfil = "C:\\ombrasko\\show\\Ombrasko_Show_Counter.txt";
        larm(1);
    }
    void larm(int räknare) {
        dir.write("ombrasko/txt/ombrasko-alert.txt", "[FILENAME]kvall.obt\r\n[COUNTER]" + std::to_string(räknare) + "\r\n");
    }
    // One second of the evening: the pass and the heartbeat's tick.
    void sekund() {
        pass();
        visa.Timer4_Timer();
    }
    std::string rapport() const { return dir.read("ombrasko/show/logg/Ombrasko-Show_felrapport.txt"); }
    // The reports that name the file.
    int rapporter_om(const std::string& sökväg) const {
        const std::string r = rapport();
        int n = 0;
        for (std::size_t p = r.find("(" + sökväg); p != std::string::npos; p = r.find("(" + sökväg, p + 1)) ++n;
        return n;
    }
};

// Another account switches what stands at the name at every pass, for a minute
// and more; then the name is left free and the program reads or writes its
// file once; then the switching starts again.
TEST_P(Planterat, EachFileIsReportedOnceUntilItIsReadOrWrittenAgain) {
    const Fall& f = GetParam();
    const std::vector<Slag> slag = möjliga(f.slag);
    const fs::path namn = dir.path() / f.väg;
    for (int runda = 1; runda <= 2; ++runda) {
        SCOPED_TRACE(runda);
        if (f.förbered) f.förbered(*this, runda);
        for (int i = 0; i < 90; ++i) {
            ASSERT_NO_FATAL_FAILURE(plantera(namn, slag[static_cast<std::size_t>(i) % slag.size()]));
            ASSERT_NO_THROW(sekund()) << i;
        }
        EXPECT_EQ(rapporter_om(f.sökväg), runda) << rapport();
        // The name is free again: the program reads or writes its own file.
        fs::remove_all(namn);
        if (f.återställ) f.återställ(*this);
        sekund();
        EXPECT_EQ(rapporter_om(f.sökväg), runda) << rapport();
    }
    // The reports about the file, and at most a line that says it works again
    // and one for what came with it: the reporter is far from its limit.
    EXPECT_LE(data.Felräknare, 4) << rapport();
    EXPECT_TRUE(host.boxar.empty());
}

const std::vector<Slag> Oläsliga = {Slag::Rör, Slag::Mapp, Slag::Utan_rätt, Slag::Annans_länk};
const std::vector<Slag> Oläsliga_och_stora = {Slag::Rör, Slag::Mapp, Slag::Utan_rätt, Slag::Annans_länk,
                                               Slag::Jättefil};

INSTANTIATE_TEST_SUITE_P(
    Namn, Planterat,
    ::testing::Values(
        Fall{"HeartbeatFile", "ombrasko/show/Ombrasko_Show_Counter.txt", "C:\\ombrasko\\show\\Ombrasko_Show_Counter.txt",
             Oläsliga, nullptr, nullptr},
        Fall{"StatusFileOfAMaster", "ombrasko/show/Ombrasko_Show.txt", "C:\\ombrasko\\show\\Ombrasko_Show.txt",
             Oläsliga, nullptr, nullptr},
        Fall{"StatusFileReadByASlave", "network/KASSA/ombrasko/show/Ombrasko_Show.txt",
             "\\\\KASSA\\ombrasko\\show\\Ombrasko_Show.txt", Oläsliga_och_stora,
             [](Planterat& t, int) {
                 t.visa.Mode = "2";
                 t.visa.Mapp_Dator = "KASSA";
             },
             [](Planterat& t) { t.dir.write("network/KASSA/ombrasko/show/Ombrasko_Show.txt", "[mode]0\r\n[rond]1\r\n"); }},
        Fall{"AlertFile", "ombrasko/txt/ombrasko-alert.txt", "C:\\ombrasko\\txt\\ombrasko-alert.txt",
             Oläsliga_och_stora, nullptr, [](Planterat& t) { t.larm(1); }},
        // Written at the minute's line; the competition read again writes it at once.
        Fall{"DailyLog", "ombrasko/show/logg/Ombrasko-logg_2026-12-14.txt",
             "C:\\ombrasko\\show\\logg\\Ombrasko-logg_2026-12-14.txt", Oläsliga, nullptr,
             [](Planterat& t) { t.larm(t.visa.Utbyte.Senaste_räknare + 1); }},
        // Written at every pass while a new competition waits for its copy.
        Fall{"CopyForSlaves", "ombrasko/show/Tvl_Show.obt", "C:\\ombrasko\\show\\Tvl_Show.obt", Oläsliga,
             [](Planterat& t, int runda) { t.larm(runda); }, nullptr},
        // Written at every pass while the claimed lines wait.
        Fall{"ForwardedRegistrations", "ombrasko/txt/Bridgeenter.txt", "C:\\ombrasko\\txt\\Bridgeenter.txt", Oläsliga,
             [](Planterat& t, int runda) {
                 t.dir.write("ombrasko/show/Bridgeenter.txt", "1-4701-4702-" + std::to_string(runda) + "\r\n");
             },
             nullptr},
        Fall{"ForwardedAccountLines", "ombrasko/redovisning/extern/kvall.obt.txt",
             "C:\\ombrasko\\redovisning\\extern\\kvall.obt.txt", Oläsliga,
             [](Planterat& t, int runda) {
                 t.dir.write("ombrasko/show/kvall.obt.txt", "7-11-40,00-Bo Ek " + std::to_string(runda) + "\r\n");
             },
             nullptr}),
    [](const auto& i) { return std::string(i.param.namn); });

// The day's log refused during the evening (something at its name): its box
// is shown once, naming the file, and the program does not wait for it: the
// following passes read the alert file, take the new competitions and write the
// status file while nobody has answered it. It comes again once only when the
// log was written again and fails anew.
class LoggenVägrad : public Livefönster, public ::testing::TestWithParam<Slag> {
protected:
    void larm(int räknare) {
        dir.write("ombrasko/txt/ombrasko-alert.txt", "[FILENAME]kvall.obt\r\n[COUNTER]" + std::to_string(räknare) + "\r\n");
    }
    int boxar_om_loggen() const {
        int n = 0;
        for (const Meddelandebox& b : host.boxar_utan_väntan) n += b.text.find("(" + loggväg + ")") != std::string::npos;
        return n;
    }
    const std::string loggväg = "C:\\ombrasko\\show\\logg\\Ombrasko-logg_2026-12-14.txt";
    const fs::path loggfil = dir.path() / "ombrasko/show/logg/Ombrasko-logg_2026-12-14.txt";
};

TEST_P(LoggenVägrad, TheEveningGoesOnBehindItsBox) {
    dir.write("ombrasko/guidekort/Tre bord.txt", läs_fixtur("Tre bord.txt"));
    dir.write("ombrasko_tvl/kvall.obt", läs_fixtur("kvall.obt"));
    data.Medlemsregister.skapa(10);
    larm(1);
    pass();
    ASSERT_EQ(visa.Utbyte.Senaste_räknare, 1);
    ASSERT_TRUE(fs::is_regular_file(loggfil));

    int räknare = 1;
    for (int gång = 1; gång <= 2; ++gång) {
        SCOPED_TRACE(gång);
        ASSERT_NO_FATAL_FAILURE(plantera(loggfil, GetParam()));
        for (int i = 0; i < 5; ++i) {
            larm(++räknare);
            pass();
            // The box stands unanswered; the pass went on to its end.
            EXPECT_EQ(visa.Utbyte.Senaste_räknare, räknare);
            EXPECT_NE(dir.read("ombrasko/show/Ombrasko_Show.txt").find("[counter]" + std::to_string(räknare) + "\r\n"),
                      std::string::npos);
            EXPECT_TRUE(data.loggen_skrivs_inte());
        }
        EXPECT_TRUE(host.boxar.empty());
        EXPECT_EQ(host.boxar_utan_väntan.size(), static_cast<std::size_t>(gång));
        EXPECT_EQ(boxar_om_loggen(), gång);
        EXPECT_EQ(host.boxar_utan_väntan.back().ikon, platform::Ikon::Fel);
        EXPECT_EQ(host.boxar_utan_väntan.back().text.rfind(w("Ett fel har inträffat!"), 0), 0u);
        // Written again, at the next line: the competition read again.
        fs::remove_all(loggfil);
        larm(++räknare);
        pass();
        EXPECT_FALSE(data.loggen_skrivs_inte());
        EXPECT_NE(dir.read("ombrasko/show/logg/Ombrasko-logg_2026-12-14.txt").find(w("Loggen skrivs igen: ") + loggväg),
                  std::string::npos);
        EXPECT_EQ(host.boxar_utan_väntan.size(), static_cast<std::size_t>(gång));
    }
    const std::string rapport = dir.read("ombrasko/show/logg/Ombrasko-Show_felrapport.txt");
    std::size_t n = 0;
    for (std::size_t p = rapport.find(loggväg + w(") - loggen skrivs inte")); p != std::string::npos;
         p = rapport.find(loggväg + w(") - loggen skrivs inte"), p + 1))
        ++n;
    EXPECT_EQ(n, 2u) << rapport;
}

INSTANTIATE_TEST_SUITE_P(Slag, LoggenVägrad, ::testing::Values(Slag::Mapp, Slag::Rör),
                         [](const auto& i) { return std::string(i.param == Slag::Mapp ? "AFolder" : "APipe"); });

}  // namespace
