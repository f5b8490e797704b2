// The one-name check of a file opened in a folder another account may write
// waits out the removals and renames under way in that folder. Where the
// system's protection of hard links is on that wait is not needed and never
// made; where it is off it runs on a thread of its own, and an open waits for
// it no longer than its bound: a folder whose lock another account holds
// gives the open its answer (no file to open now) instead of holding it, and
// no second wait is begun while one is still under way.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

#include "platform/errors.h"
#include "platform/file_calls.h"
#include "platform/files.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

// The system's protection of hard links as a test sets it, put back afterwards.
class Skydd {
public:
    Skydd(const TempDir& d, const char* värde) {
        d.write("skydd/protected_hardlinks", värde);
        förra_ = platform::sätt_hårdlänksskyddets_fil((d.path() / "skydd" / "protected_hardlinks").string());
    }
    ~Skydd() { platform::sätt_hårdlänksskyddets_fil(förra_); }
    Skydd(const Skydd&) = delete;
    Skydd& operator=(const Skydd&) = delete;

private:
    std::string förra_;
};

// The wait put in place of the listing: counts its calls, and holds each one
// until it is let go, as a folder whose lock another account holds. Let go
// from the start, it answers at once.
class Väntan {
public:
    explicit Väntan(bool släppt) : släppt_(släppt) {
        förra_ = platform::sätt_mappbarriär([this](int) {
            std::unique_lock<std::mutex> låst(m_);
            ++anrop_;
            cv_.wait(låst, [&] { return släppt_; });
            return true;
        });
    }
    ~Väntan() {
        släpp();
        vänta_ut();
        platform::sätt_mappbarriär(std::move(förra_));
    }
    Väntan(const Väntan&) = delete;
    Väntan& operator=(const Väntan&) = delete;

    void släpp() {
        const std::lock_guard<std::mutex> låst(m_);
        släppt_ = true;
        cv_.notify_all();
    }
    int anrop() {
        const std::lock_guard<std::mutex> låst(m_);
        return anrop_;
    }
    // Until the wait under way, let go, has ended on its thread.
    static void vänta_ut() {
        while (platform::mappbarriär_pågår()) std::this_thread::yield();
    }

private:
    std::mutex m_;
    std::condition_variable cv_;
    bool släppt_;
    int anrop_ = 0;
    platform::Mappbarriär förra_;
};

// The bound an open waits for the answer, put back afterwards. A long one
// where an answer must come on a busy machine; 0 is the program's own.
class Gräns {
public:
    explicit Gräns(int ms) : förra_(platform::sätt_barriärens_gräns_ms(ms)) {}
    ~Gräns() { platform::sätt_barriärens_gräns_ms(förra_); }
    Gräns(const Gräns&) = delete;
    Gräns& operator=(const Gräns&) = delete;

private:
    int förra_;
};

constexpr int Lång_gräns_ms = 600000;
constexpr char Fil[] = "C:\\ombrasko\\show\\Bridgeenter.txt";
constexpr char Innehåll[] = "1;2;Anna;Berg\r\n";

// A show folder that others may write, holding the file.
void delad_show(const TempDir& d) {
    d.write("ombrasko/show/Bridgeenter.txt", Innehåll);
    ASSERT_EQ(::chmod((d.path() / "ombrasko" / "show").c_str(), 0777), 0);
}

struct Skyddsfall {
    const char* namn;
    const char* skydd;  // the system's setting
    int väntningar;     // waits made by one read and by one append
};

class Skyddet : public ::testing::TestWithParam<Skyddsfall> {};

TEST_P(Skyddet, DecidesWhetherAnOpenWhereOthersMayWriteWaitsForTheFolder) {
    TempDir d;
    ASSERT_NO_FATAL_FAILURE(delad_show(d));
    const Skydd skydd(d, GetParam().skydd);
    const Gräns gräns(Lång_gräns_ms);
    Väntan väntan(true);
    std::string text;
    EXPECT_EQ(platform::läs_allt(Fil, text), 0);
    EXPECT_EQ(text, Innehåll);
    EXPECT_EQ(väntan.anrop(), GetParam().väntningar);
    EXPECT_EQ(platform::lägg_till_rad(Fil, "x"), 0);
    EXPECT_EQ(väntan.anrop(), 2 * GetParam().väntningar);
    EXPECT_EQ(d.read("ombrasko/show/Bridgeenter.txt"), std::string(Innehåll) + "x\r\n");
}

INSTANTIATE_TEST_SUITE_P(Ennamnskollen, Skyddet,
                         ::testing::Values(Skyddsfall{"ProtectionOnNoWait", "1\n", 0},
                                           Skyddsfall{"ProtectionOffOneWaitAnOpen", "0\n", 1}),
                         [](const ::testing::TestParamInfo<Skyddsfall>& i) { return std::string(i.param.namn); });

// The protection off, and another account holding the folder's lock: the
// open gets its answer after the bound, as a file that cannot be read now,
// and the file is as it was. While that wait is still under way no other is
// begun: the next open in a folder others may write is not judged either,
// while one where only this user may write needs no wait and is read. Once
// the wait has gone through, the file is read at the next pass.
TEST(Ennamnskollen, AFolderWhoseLockIsHeldGivesTheOpenItsAnswerAndTheFileIsLeftForTheNextPass) {
    TempDir d;
    ASSERT_NO_FATAL_FAILURE(delad_show(d));
    d.write("egen/Bridgeenter.txt", Innehåll);
    ASSERT_EQ(::chmod((d.path() / "egen").c_str(), 0755), 0);
    const Skydd skydd(d, "0\n");
    const Gräns gräns(0);
    Väntan väntan(false);

    std::string text = "före";
    EXPECT_EQ(platform::läs_allt(Fil, text), platform::Fel_åtkomst);
    EXPECT_EQ(väntan.anrop(), 1);
    EXPECT_EQ(platform::lägg_till_rad(Fil, "x"), platform::Fel_åtkomst);
    EXPECT_EQ(platform::läs_allt(Fil, text), platform::Fel_åtkomst);
    EXPECT_EQ(väntan.anrop(), 1) << "a second wait begun while the first is held";
    EXPECT_TRUE(platform::mappbarriär_pågår());
    EXPECT_EQ(platform::läs_allt("C:\\egen\\Bridgeenter.txt", text), 0);
    EXPECT_EQ(text, Innehåll);
    EXPECT_EQ(d.read("ombrasko/show/Bridgeenter.txt"), Innehåll);

    väntan.släpp();
    Väntan::vänta_ut();
    const Gräns lång(Lång_gräns_ms);
    EXPECT_EQ(platform::läs_allt(Fil, text), 0);
    EXPECT_EQ(text, Innehåll);
    EXPECT_EQ(väntan.anrop(), 2);
}

// The real wait, on a folder no one holds: it goes through, and the file is
// read as ever.
TEST(Ennamnskollen, TheListingThatWaitsGoesThroughOnAFolderNoOneHolds) {
    TempDir d;
    ASSERT_NO_FATAL_FAILURE(delad_show(d));
    const Skydd skydd(d, "0\n");
    const Gräns gräns(Lång_gräns_ms);
    for (int i = 0; i < 3; ++i) {
        std::string text;
        EXPECT_EQ(platform::läs_allt(Fil, text), 0);
        EXPECT_EQ(text, Innehåll);
    }
    EXPECT_FALSE(platform::mappbarriär_pågår());
}

}  // namespace
