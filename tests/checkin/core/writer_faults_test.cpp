// The lines the check-in hands to the scoring program (a registration, a
// removal, a payment's account lines in the journal or in a Slave's staging
// file) on a disk that fails: after each kind of failure the file holds its
// former bytes, or the lines once, and the next try writes them whole, once.
#include <gtest/gtest.h>

#include <functional>
#include <tuple>

#include "checkin/core/checkin_fixture.h"
#include "checkin/payment_rules.h"
#include "checkin/removal_rules.h"
#include "platform/errors.h"
#include "platform/files.h"

using namespace provning;
using platform::Felläge;

namespace {

const std::string Tidigare = "1-2\r\n";

struct Skrivare {
    const char* namn;
    std::string fil;  // below the test's folder
    std::string rader;  // what one write appends
    // One write as its caller makes it; true when the caller was told it stands.
    std::function<bool(Incheckning&)> skriv;
    // What the caller's next step writes once told it failed (Enter, the button
    // again, the next payment); true when it was told the lines stand.
    std::function<bool(Incheckning&)> igen;
};

void PrintTo(const Skrivare& s, std::ostream* os) { *os << s.namn; }

const std::vector<std::string> Kontorader = {"12-11000-30-Anna Berg", "13-00000-0-Bo Ek"};
const std::string Journal = "C:\\ombrasko\\redovisning\\extern\\kvall.obt.txt";

std::vector<Skrivare> skrivare() {
    return {
        {"Registration", "ombrasko/txt/bridgeenter.txt", "12-34\r\n",
         [](Incheckning& c) {
             c.skriv("12a34a");
             return !c.läge.osparad;
         },
         [](Incheckning& c) {
             c.skriv("{Enter}");
             return !c.läge.osparad;
         }},
        {"Removal", "ombrasko/txt/bridgeenter.txt", "#7\r\n",
         [](Incheckning&) { return parbort::skriv_borttagning("0", "", 7) == 0; },
         [](Incheckning&) { return parbort::skriv_borttagning("0", "", 7) == 0; }},
        {"Journal", "ombrasko/redovisning/extern/kvall.obt.txt", "12-11000-30-Anna Berg\r\n13-00000-0-Bo Ek\r\n",
         [](Incheckning&) { return betalning::skriv_kontorader(Journal, Kontorader) == 0; },
         [](Incheckning&) { return betalning::skriv_kontorader(Journal, Kontorader) == 0; }},
        {"SlaveStagingFile", "network/MASTER/ombrasko/show/kvall.obt.txt",
         "12-11000-30-Anna Berg\r\n13-00000-0-Bo Ek\r\n",
         [](Incheckning&) {
             return betalning::skriv_kontorader(*betalning::journalfil("2", "MASTER", "kvall.obt"), Kontorader) == 0;
         },
         [](Incheckning&) {
             return betalning::skriv_kontorader(*betalning::journalfil("2", "MASTER", "kvall.obt"), Kontorader) == 0;
         }},
    };
}

struct Fel {
    const char* namn;
    Felläge läge;
    bool står;  // the lines stand after it, and the caller is told so
};

const Fel Felen[] = {
    {"Fails", Felläge::Före, false},
    {"WritesHalfThenFails", Felläge::Halvvägs, false},
    {"AllWrittenCloseFails", Felläge::Vid_stängning, true},
};

class Skrivfel : public ::testing::TestWithParam<std::tuple<Skrivare, Fel, bool>> {
protected:
    ~Skrivfel() override { platform::sätt_felinjektion({}); }
};

TEST_P(Skrivfel, TheFileHoldsItsFormerBytesOrTheLinesOnce) {
    const auto& [s, f, finns] = GetParam();
    Incheckning c;
    std::vector<Medlem> m;
    for (int k = 1; k <= 40; ++k) m.push_back({k, std::to_string(5000 + k), "E" + std::to_string(k), "F" + std::to_string(k)});
    c.register_med(m);
    c.dir.write("ombrasko/redovisning/extern/.keep", "");
    c.dir.write("network/MASTER/ombrasko/show/.keep", "");
    c.dir.write("ombrasko/txt/.keep", "");
    const std::string före = finns ? Tidigare : "";
    if (finns) c.dir.write(s.fil, Tidigare);

    // The writer's file fails; the log and the error report still work.
    platform::sätt_felinjektion([&](platform::Filoperation op, std::string_view p) -> platform::Injicerat {
        if (op != platform::Filoperation::Lägg_till || p.find("logg") != std::string_view::npos) return 0;
        return {platform::Fel_enhet, f.läge};
    });
    EXPECT_EQ(s.skriv(c), f.står);
    if (f.står)
        EXPECT_EQ(c.dir.read(s.fil), före + s.rader);
    else if (finns)
        EXPECT_EQ(c.dir.read(s.fil), före);
    else
        EXPECT_FALSE(c.dir.exists(s.fil));

    // The disk works again.
    platform::sätt_felinjektion({});
    if (!f.står) {
        EXPECT_TRUE(s.igen(c));
    } else if (std::string(s.namn) == "Registration") {
        c.skriv("{Enter}");  // nothing waits: Enter writes nothing
    }
    EXPECT_EQ(c.dir.read(s.fil), före + s.rader);
}

INSTANTIATE_TEST_SUITE_P(Skrivare, Skrivfel,
                         ::testing::Combine(::testing::ValuesIn(skrivare()), ::testing::ValuesIn(Felen),
                                            ::testing::Bool()),
                         [](const auto& i) {
                             return std::string(std::get<0>(i.param).namn) + "_" + std::get<1>(i.param).namn +
                                    (std::get<2>(i.param) ? "_FileExists" : "_NewFile");
                         });

}  // namespace
