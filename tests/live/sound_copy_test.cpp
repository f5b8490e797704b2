// The private copy a sound is played from (Qt's player opens a sound by its
// name only): the sound's bytes under a name that stands in no folder, gone
// with its holder and with the program however it ends, copied without holding
// the sound in memory, and never for a sound over 64 MB. Copies that earlier
// versions left in the temporary folder are removed at the start, and nothing
// else there. The machine may have no audio output (spela_wav then stops
// before the copy), so the copy step is tested on its own.
#include <gtest/gtest.h>

#include <QDir>
#include <QSoundEffect>
#include <QThread>
#include <QUrl>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/qt_app.h"
#include "platform/errors.h"
#include "platform/host.h"
#include "platform/qt/qt_sound.h"
#include "support/child_process.h"
#include "support/environment.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

// A WAV file of `samples` 16-bit mono samples at 8000 Hz: a short rising tone.
std::string wav(std::uint32_t samples) {
    std::string b;
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    auto u16 = [&](std::uint16_t v) {
        b.push_back(static_cast<char>(v & 0xff));
        b.push_back(static_cast<char>(v >> 8));
    };
    b += "RIFF";
    u32(36 + 2 * samples);
    b += "WAVEfmt ";
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(8000);
    u32(16000);
    u16(2);
    u16(16);
    b += "data";
    u32(2 * samples);
    for (std::uint32_t i = 0; i < samples; ++i) u16(static_cast<std::uint16_t>((i * 37) % 4096));
    return b;
}

// The files in a folder (Qt's audio may make a folder of its own in the
// temporary folder).
std::vector<std::string> innehåll(const fs::path& mapp) {
    std::vector<std::string> namn;
    for (const auto& e : fs::directory_iterator(mapp))
        if (!e.is_directory()) namn.push_back(e.path().filename().string());
    return namn;
}

std::string läs(const QString& namn) {
    std::ifstream in(namn.toStdString(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Whether a descriptor of this process stands for the file (device, inode).
bool hålls_öppen(dev_t dev, ino_t ino) {
    for (const auto& e : fs::directory_iterator("/proc/self/fd")) {
        struct stat st {};
        if (::stat(e.path().c_str(), &st) == 0 && st.st_dev == dev && st.st_ino == ino) return true;
    }
    return false;
}

constexpr const char* Ljudet = "C:\\ombrasko\\sound\\gong.wav";

// The copy holds the sound's bytes, and Qt's player loads it by its name; no
// name of it stands in the temporary folder (nor anywhere: it is there only
// through the descriptor), and it goes away with its holder. Where the
// temporary folder is not there, the copy is made in memory instead.
TEST(Ljudkopia, HoldsTheSoundUnderNoNameAndGoesWithItsHolder) {
    qt_app();
    struct Fall {
        const char* namn;
        bool tillfällig_mapp_finns;
    };
    for (const Fall f : {Fall{"InTheTemporaryFolder", true}, Fall{"InMemoryWhereThereIsNoTemporaryFolder", false}}) {
        SCOPED_TRACE(f.namn);
        TempDir dir;
        const std::string bytes = wav(4000);
        dir.write("ombrasko/sound/gong.wav", bytes);
        const fs::path tmp = dir.path() / "tmp";
        if (f.tillfällig_mapp_finns) fs::create_directory(tmp);
        Miljö miljö;
        miljö.sätt("TMPDIR", tmp.string());
        struct stat st {};
        {
            platform::Privat_kopia kopia;
            ASSERT_EQ(platform::kopiera_ljud(Ljudet, kopia), 0);
            ASSERT_TRUE(kopia.finns());
            EXPECT_EQ(läs(kopia.namn()), bytes);
            ASSERT_EQ(::stat(kopia.namn().toLocal8Bit().constData(), &st), 0);
            EXPECT_EQ(st.st_nlink, 0u) << "the copy has a name in a folder";
            EXPECT_EQ(st.st_mode & 07777, 0600u);
            EXPECT_EQ(st.st_uid, ::geteuid());
            if (f.tillfällig_mapp_finns) {
                // On the disk of the temporary folder, not in memory.
                struct stat mst {};
                ASSERT_EQ(::stat(tmp.c_str(), &mst), 0);
                EXPECT_EQ(st.st_dev, mst.st_dev);
                EXPECT_EQ(innehåll(tmp), std::vector<std::string>{});
            }
            QSoundEffect ljud;
            ljud.setSource(QUrl::fromLocalFile(kopia.namn()));
            for (int varv = 0; varv < 500 && ljud.status() == QSoundEffect::Loading; ++varv) {
                QCoreApplication::processEvents();
                QThread::msleep(10);
            }
            EXPECT_EQ(ljud.status(), QSoundEffect::Ready);
        }
        EXPECT_FALSE(hålls_öppen(st.st_dev, st.st_ino)) << "the copy outlives its holder";
        if (f.tillfällig_mapp_finns) {
            EXPECT_EQ(innehåll(tmp), std::vector<std::string>{});
        }
        EXPECT_EQ(dir.read("ombrasko/sound/gong.wav"), bytes);
    }
}

// What is not a sound file to copy is answered at once, and no copy is made.
TEST(Ljudkopia, NothingIsCopiedFromWhatIsNoPlainFile) {
    struct Fall {
        const char* namn;
        std::function<void(const fs::path&)> gör;
        int svar;
    };
    const std::vector<Fall> fall = {
        {"NoFile", [](const fs::path&) {}, platform::Fel_fil_saknas},
        {"AFolder", [](const fs::path& p) { fs::create_directory(p); }, platform::Fel_åtkomst},
        {"APipeNobodyWrites", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
         platform::Fel_åtkomst},
    };
    for (const Fall& f : fall) {
        SCOPED_TRACE(f.namn);
        TempDir dir;
        fs::create_directories(dir.path() / "ombrasko" / "sound");
        fs::create_directory(dir.path() / "tmp");
        Miljö miljö;
        miljö.sätt("TMPDIR", (dir.path() / "tmp").string());
        f.gör(dir.path() / "ombrasko" / "sound" / "gong.wav");
        // In a child: a pipe must not hold the test.
        EXPECT_EQ(i_barnprocess([] {
                      platform::Privat_kopia kopia;
                      const int e = platform::kopiera_ljud(Ljudet, kopia);
                      return kopia.finns() ? 99 : e;
                  }),
                  f.svar);
        EXPECT_EQ(innehåll(dir.path() / "tmp"), std::vector<std::string>{});
    }
}

// How the program ends while a sound plays: a signal from outside, or its own
// end (the main window's close box answered "Ja", the remote panel's end),
// which goes through the host's avsluta and does not return.
struct Slut {
    const char* namn;
    int signal;  // 0: the program's own end
};

void PrintTo(const Slut& s, std::ostream* os) { *os << s.namn; }

class Ljudkopia_vid_slut : public ::testing::TestWithParam<Slut> {};

// A program (a child process) holds a copy of a sound open, as a play does,
// and ends: no copy of it is left in the temporary folder, neither during the
// play nor after it.
TEST_P(Ljudkopia_vid_slut, NoCopyIsLeftWhenTheProgramEndsDuringAPlay) {
    TempDir dir;
    dir.write("ombrasko/sound/gong.wav", wav(4000));
    const fs::path tmp = dir.path() / "tmp";
    fs::create_directory(tmp);
    Miljö miljö;
    miljö.sätt("TMPDIR", tmp.string());
    int klar[2], slut[2];
    ASSERT_EQ(::pipe(klar), 0);
    ASSERT_EQ(::pipe(slut), 0);
    const pid_t barn = ::fork();
    ASSERT_GE(barn, 0);
    if (barn == 0) {
        ::close(klar[0]);
        ::close(slut[1]);
        platform::Privat_kopia kopia;
        if (platform::kopiera_ljud(Ljudet, kopia) != 0) ::_exit(1);
        // The player holds it open by its name while it plays.
        const int spelar = ::open(kopia.namn().toLocal8Bit().constData(), O_RDONLY);
        if (spelar < 0) ::_exit(2);
        const char ja = 1;
        if (::write(klar[1], &ja, 1) != 1) ::_exit(3);
        char c;
        while (::read(slut[0], &c, 1) < 0 && errno == EINTR) {
        }
        platform::Host().avsluta(0);
    }
    ::close(klar[1]);
    ::close(slut[0]);
    char c = 0;
    const bool spelar = ::read(klar[0], &c, 1) == 1;
    EXPECT_TRUE(spelar) << "the child made no copy";
    EXPECT_EQ(innehåll(tmp), std::vector<std::string>{}) << "during the play";
    if (GetParam().signal) ::kill(barn, GetParam().signal);
    else ASSERT_EQ(::write(slut[1], &c, 1), 1);
    int st = 0;
    ASSERT_EQ(::waitpid(barn, &st, 0), barn);
    ::close(klar[0]);
    ::close(slut[1]);
    if (GetParam().signal) {
        EXPECT_TRUE(WIFSIGNALED(st) && WTERMSIG(st) == GetParam().signal);
    } else {
        EXPECT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0);
    }
    EXPECT_EQ(innehåll(tmp), std::vector<std::string>{}) << "after the end";
}

INSTANTIATE_TEST_SUITE_P(Ljudkopia, Ljudkopia_vid_slut,
                         ::testing::Values(Slut{"TheProgramsOwnEnd", 0}, Slut{"Sigterm", SIGTERM},
                                           Slut{"Sigint", SIGINT}, Slut{"Sigkill", SIGKILL}),
                         [](const auto& i) { return std::string(i.param.namn); });




// A sound of up to 64 MB is copied whole, one over it not at all (75); either
// way the copy takes no memory for the sound's bytes. The sound files are
// sparse (they take no room on the disk); the copy runs in a child process
// with room for 32 MB more, and measures what it took.
TEST(Ljudkopia, ASoundOver64MegabytesIsNotCopiedAndACopyTakesNoMemory) {
    struct Fall {
        const char* namn;
        off_t storlek;
        int svar;
    };
    const Fall fall[] = {
        {"ASoundOf64Megabytes", off_t{64} << 20, 0},
        {"OneByteOver64Megabytes", (off_t{64} << 20) + 1, platform::Fel_åtkomst},
        {"ASoundOf65Megabytes", off_t{65} << 20, platform::Fel_åtkomst},
    };
    auto* delat = static_cast<long*>(
        ::mmap(nullptr, 2 * sizeof(long), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    ASSERT_NE(delat, MAP_FAILED);
    for (const Fall& f : fall) {
        SCOPED_TRACE(f.namn);
        TempDir dir;
        dir.write("ombrasko/sound/gong.wav", wav(100));
        ASSERT_EQ(::truncate((dir.path() / "ombrasko" / "sound" / "gong.wav").c_str(), f.storlek), 0);
        const fs::path tmp = dir.path() / "tmp";
        fs::create_directory(tmp);
        Miljö miljö;
        miljö.sätt("TMPDIR", tmp.string());
        delat[0] = delat[1] = -1;
        EXPECT_EQ(i_barnprocess([&] {
                      if (!begränsa_minnet(rlim_t{32} << 20)) return 120;
                      QDir::tempPath();  // Qt's first look at the folder is no part of the copy
                      const long innan = högsta_minne();
                      platform::Privat_kopia kopia;
                      const int e = platform::kopiera_ljud(Ljudet, kopia);
                      delat[0] = högsta_minne() - innan;
                      struct stat st {};
                      if (kopia.finns() && ::stat(kopia.namn().toLocal8Bit().constData(), &st) == 0)
                          delat[1] = st.st_size;
                      return e;
                  }),
                  f.svar);
        EXPECT_GE(delat[0], 0) << "the copy did not end with its answer";
        // The address sanitizer's own bookkeeping takes some megabytes more;
        // a sound held whole would take 64.
        EXPECT_LT(delat[0], Adresskontroll ? 8L << 10 : 1024L) << "kilobytes the copy took";
        EXPECT_EQ(delat[1], f.svar == 0 ? static_cast<long>(f.storlek) : -1L) << "the copy's size";
        EXPECT_EQ(innehåll(tmp), std::vector<std::string>{});
    }
    ::munmap(delat, 2 * sizeof(long));
}

// What stands in the temporary folder at the start: a copy an earlier version
// left, or something else by such a name.
enum class Vad {
    Kvarlämnad,   // a copy of this user's that no program holds
    Hållen,       // a copy another running program holds open
    Annans,       // another account's copy
    Länk,         // a link by that name to a file of this user's
    Två_namn,     // a file of this user's with a second name
    Mapp,         // a folder by that name
    Annat_namn,   // a file of this user's by another name
};

struct Kvar {
    const char* namn;
    Vad vad;
    mode_t mapp;  // the temporary folder's rights
    bool tas_bort;
};

void PrintTo(const Kvar& k, std::ostream* os) { *os << k.namn; }

class Kvarlämnade_ljudkopior : public ::testing::TestWithParam<Kvar> {};

// Only a copy of this user's that no running program holds is removed, and
// only where no other account can put another file at its name meanwhile;
// what a link leads to, and another account's file, stay.
TEST_P(Kvarlämnade_ljudkopior, AreRemovedAtTheStartAndNothingElse) {
    const Kvar& k = GetParam();
    if (k.vad == Vad::Annans && ::geteuid() != 0) GTEST_SKIP() << "another account's file needs root to make";
    TempDir dir;
    const fs::path tmp = dir.path() / "tmp";
    fs::create_directory(tmp);
    ASSERT_EQ(::chmod(tmp.c_str(), k.mapp), 0);
    const fs::path kopia = tmp / (k.vad == Vad::Annat_namn ? "ombrasko-show-a1B2c.wav" : "ombrasko-show-a1B2c3.wav");
    const fs::path annan = dir.path() / "ombrasko-show-x9Y8z7.wav";  // outside the folder
    dir.write("ombrasko-show-x9Y8z7.wav", "RIFF");
    switch (k.vad) {
        case Vad::Länk: fs::create_symlink(annan, kopia); break;
        case Vad::Två_namn: fs::create_hard_link(annan, kopia); break;
        case Vad::Mapp: fs::create_directory(kopia); break;
        default: dir.write(fs::relative(kopia, dir.path()).string(), "RIFF"); break;
    }
    if (k.vad == Vad::Annans) {
        ASSERT_EQ(::chown(kopia.c_str(), 4322, 4322), 0);
    }
    int hålls[2] = {-1, -1}, klar[2] = {-1, -1};
    pid_t barn = -1;
    if (k.vad == Vad::Hållen) {
        ASSERT_EQ(::pipe(hålls), 0);
        ASSERT_EQ(::pipe(klar), 0);
        barn = ::fork();
        ASSERT_GE(barn, 0);
        if (barn == 0) {
            ::close(hålls[1]);
            ::close(klar[0]);
            const int fd = ::open(kopia.c_str(), O_RDONLY);
            const char ja = 1;
            if (fd < 0 || ::write(klar[1], &ja, 1) != 1) ::_exit(1);
            char c;
            while (::read(hålls[0], &c, 1) < 0 && errno == EINTR) {
            }
            ::_exit(0);
        }
        ::close(hålls[0]);
        ::close(klar[1]);
        char c = 0;
        EXPECT_EQ(::read(klar[0], &c, 1), 1) << "the other program does not hold the copy";
    }
    platform::ta_bort_kvarlämnade_ljudkopior(QString::fromStdString(tmp.string()));
    if (barn > 0) {
        ::close(hålls[1]);
        ::close(klar[0]);
        int st = 0;
        ::waitpid(barn, &st, 0);
    }
    std::error_code fel;
    EXPECT_EQ(fs::symlink_status(kopia, fel).type() == fs::file_type::not_found, k.tas_bort);
    EXPECT_EQ(dir.read("ombrasko-show-x9Y8z7.wav"), "RIFF");
    if (k.vad == Vad::Annans) {
        struct stat st {};
        EXPECT_EQ(::lstat(kopia.c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, 4322u);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ljudkopia, Kvarlämnade_ljudkopior,
    ::testing::Values(Kvar{"ALeftoverInAPrivateFolder", Vad::Kvarlämnad, 0700, true},
                      Kvar{"ALeftoverInAStickyFolderAllMayWrite", Vad::Kvarlämnad, 01777, true},
                      Kvar{"ALeftoverInAFolderOthersMayWriteWithoutTheStickyBit", Vad::Kvarlämnad, 0777, false},
                      Kvar{"ACopyAnotherRunningProgramHolds", Vad::Hållen, 01777, false},
                      Kvar{"AnotherAccountsCopy", Vad::Annans, 01777, false},
                      Kvar{"ALinkByThatName", Vad::Länk, 0700, false},
                      Kvar{"AFileWithASecondName", Vad::Två_namn, 0700, false},
                      Kvar{"AFolderByThatName", Vad::Mapp, 0700, false},
                      Kvar{"AFileByAnotherName", Vad::Annat_namn, 0700, false}),
    [](const auto& i) { return std::string(i.param.namn); });

}  // namespace
