// The automatic all-play-all card built from the counts in its name.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/Data.h"
#include "platform/text.h"
#include "support/test_host.h"

using platform::w;

namespace {

using Par = std::pair<int, int>;

// Each test gets its own Data, cleared by Rensa_Allt. bygg narrows the four counts to int16 and
// runs the generator; plats and rad read back one table's seating in one round, or one board's
// result row, as (NS, EW) pairs.
struct AutomaticCard : ::testing::Test {
    TestHost host;
    Data d;
    AutomaticCard() {
        d.Felrapportflagga = "0";
        d.Rensa_Allt();
    }
    void bygg(int par, int brickor, int ronder, int per_rond) {
        auto& t = d.tävlingsfil;
        t.Antal_par = static_cast<int16>(par);
        t.Antal_brickor = static_cast<int16>(brickor);
        t.Antal_ronder = static_cast<int16>(ronder);
        t.Brickor_per_rond = static_cast<int16>(per_rond);
        d.WG_Skapa_Guidekort_Autogen();
    }
    Par plats(int bord, int rond) {
        const auto& p = d.Förflyttning[bord].Rondplats[rond];
        return {p.Nord_syd, p.Öst_väst};
    }
    Par rad(int bricka, int r) {
        const auto& x = d.Bricktabell[bricka].Rader[r];
        return {x.Par_NS, x.Par_ÖV};
    }
};

TEST_F(AutomaticCard, EightPairs) {
    // 8 pairs sit at 4 tables, and 7 rounds make one full cycle. At 3 boards a round the rounds
    // use boards 1-21, so boards 22-24 get no rows.
    bygg(8, 24, 7, 3);
    // Pair 8 stays North-South at table 1. Every other pair steps up by one each round and wraps
    // from 7 to 1: table 2 goes from {7,2} in round 1 to {1,3} in round 2.
    const Par väntat[7][4] = {
        {{8, 1}, {7, 2}, {6, 3}, {4, 5}}, {{8, 2}, {1, 3}, {7, 4}, {5, 6}}, {{8, 3}, {2, 4}, {1, 5}, {6, 7}},
        {{8, 4}, {3, 5}, {2, 6}, {7, 1}}, {{8, 5}, {4, 6}, {3, 7}, {1, 2}}, {{8, 6}, {5, 7}, {4, 1}, {2, 3}},
        {{8, 7}, {6, 1}, {5, 2}, {3, 4}}};
    for (int r = 1; r <= 7; ++r)
        for (int T = 1; T <= 4; ++T) {
            EXPECT_EQ(plats(T, r), väntat[r - 1][T - 1]) << "round " << r << " table " << T;
            // Rounds start every 3 boards, so round 7 starts at 1 + 6·3 = 19.
            EXPECT_EQ(d.Förflyttning[T].Rondplats[r].Första_bricka, 1 + (r - 1) * 3);
        }
    const std::string Ö = w("Ö");
    // The Ö in the expected codes goes through w, like the other non-ASCII text these tests
    // compare.
    const std::vector<std::string> koder = {d.Förflyttning[1].Kod_NS, d.Förflyttning[1].Kod_ÖV,
                                            d.Förflyttning[2].Kod_NS, d.Förflyttning[2].Kod_ÖV,
                                            d.Förflyttning[3].Kod_NS, d.Förflyttning[3].Kod_ÖV,
                                            d.Förflyttning[4].Kod_NS, d.Förflyttning[4].Kod_ÖV};
    EXPECT_EQ(koder, std::vector<std::string>({"8Y", "2N", "3N", "1" + Ö, "4" + Ö, "2" + Ö, "3" + Ö, "4V"}));
    EXPECT_EQ(d.Förflyttning[1].Kod_NS2, "0");
    // The name is built from pairs, boards, rounds and boards per round, in that order.
    EXPECT_EQ(d.tävlingsfil.Guidenamn, "OBG-8-24-7-3-Autogen.txt");
    EXPECT_EQ(d.Förflyttning.övre(), 7);

    // Round 1 plays boards 1-3 at all four tables (rows 1-4), round 7 boards 19-21.
    for (int b : {1, 2, 3})
        for (int T = 1; T <= 4; ++T) EXPECT_EQ(rad(b, T), väntat[0][T - 1]);
    for (int b : {19, 20, 21})
        for (int T = 1; T <= 4; ++T) EXPECT_EQ(rad(b, T), väntat[6][T - 1]);
    // Round 7 ended at board 21, and only 4 tables exist, so board 22 and row 5 stay empty.
    EXPECT_EQ(rad(22, 1), Par(0, 0));
    EXPECT_EQ(rad(1, 5), Par(0, 0));
    // The results per board equal the table count.
    EXPECT_EQ(d.tävlingsfil.Resultat_per_bricka, 4);
    EXPECT_EQ(d.Bricktabell[1].Rader[1].Ind_NS, 0);
    EXPECT_EQ(d.Felräknare, 0);
}

TEST_F(AutomaticCard, RoundsPastTheCycleRepeatIt) {
    // A 7-round cycle with 10 rounds: rounds 8-10 repeat rounds 1-3. The 30 boards are exactly 10
    // rounds of 3, so every board gets 4 rows.
    bygg(8, 30, 10, 3);
    for (int r = 8; r <= 10; ++r)
        for (int T = 1; T <= 4; ++T) EXPECT_EQ(plats(T, r), plats(T, r - 7)) << r << "/" << T;
    for (int b = 1; b <= 30; ++b) {
        for (int T = 1; T <= 4; ++T) EXPECT_NE(rad(b, T).first, 0) << b;
        EXPECT_EQ(rad(b, 5), Par(0, 0)) << b;
    }
}

TEST_F(AutomaticCard, TwelvePairsStartAsTheTableSays) {
    bygg(12, 33, 11, 3);
    // Table 3 is the only table with the lower pair North-South. It matches Platsbitar[6][2], the
    // only '1' among entries 1-5, because the squares mod 11 are 1, 3, 4, 5 and 9, and 2 is not
    // one of them.
    const Par väntat[6] = {{12, 1}, {11, 2}, {3, 10}, {9, 4}, {8, 5}, {7, 6}};
    for (int T = 1; T <= 6; ++T) EXPECT_EQ(plats(T, 1), väntat[T - 1]);
    EXPECT_EQ(d.Förflyttning.övre(), 9);
}

TEST_F(AutomaticCard, TeamMatchesCountTablesFromTheMatches) {
    d.tävlingsfil.Tävlingstyp = 6;
    d.tävlingsfil.Antal_matcher = 3;
    // Tävlingstyp 6 with 3 matches seats 6 tables, and 6 results per board.
    bygg(12, 12, 2, 6);
    EXPECT_EQ(d.tävlingsfil.Guidenamn, "OBG-12-12-2-6-Autogen.txt");
    for (int T = 1; T <= 6; ++T) EXPECT_NE(plats(T, 1).first, 0) << T;
    EXPECT_EQ(d.tävlingsfil.Resultat_per_bricka, 6);

    // The name counts 4 per match whatever the pairs; the seating uses the pairs.
    d.Rensa_Allt();
    d.tävlingsfil.Tävlingstyp = 6;
    d.tävlingsfil.Antal_matcher = 3;
    // With 16 pairs the name still says 12, since the name counts 4 per match. Pair 16 takes table
    // 1, and table 7 stays empty.
    bygg(16, 12, 2, 6);
    EXPECT_EQ(d.tävlingsfil.Guidenamn, "OBG-12-12-2-6-Autogen.txt");
    EXPECT_EQ(plats(1, 1), Par(16, 1));
    EXPECT_EQ(plats(7, 1), Par(0, 0));
}

TEST_F(AutomaticCard, BoardsPast200AreLeftOut) {
    // Round 100 starts at 1 + 99·3 = 298. Rows are kept only up to board 200. Round 67 starts at 1
    // + 66·3 = 199, so board 200 is its second board, and dropping the rest raises no report.
    bygg(8, 300, 100, 3);
    EXPECT_EQ(d.Förflyttning[1].Rondplats[100].Första_bricka, 298);
    EXPECT_EQ(rad(199, 4), plats(4, 67));  // round 67 plays boards 199-201
    // Pair 8 sits North-South at table 1 in every round, so only the EW pair is read from the
    // seating.
    EXPECT_EQ(rad(200, 1), Par(8, plats(1, 67).second));
    EXPECT_EQ(d.tävlingsfil.Resultat_per_bricka, 4);
    EXPECT_EQ(d.Felräknare, 0);
}

// Odd pair counts, fewer than 2 tables, and more than 48 tables (98 and 120 pairs) are each
// refused with one report and no rows. The guide name is still set.
TEST_F(AutomaticCard, CountsTheCircleCannotSeatAreRefused) {
    struct Fall {
        int par;
        int ronder;
    };
    for (const Fall f : {Fall{7, 7}, Fall{9, 9}, Fall{2, 1}, Fall{0, 1}, Fall{98, 97}, Fall{120, 10}}) {
        d.Rensa_Allt();
        d.Felräknare = 0;
        // Felräknare is zeroed by hand on each pass, so each count's single report is measured on
        // its own.
        bygg(f.par, 20, f.ronder, 1);
        EXPECT_EQ(d.Felräknare, 1) << f.par;
        EXPECT_EQ(rad(1, 1), Par(0, 0)) << f.par;
        EXPECT_EQ(d.tävlingsfil.Guidenamn, "OBG-" + std::to_string(f.par) + "-20-" + std::to_string(f.ronder) +
                                               "-1-Autogen.txt");
    }
}

TEST_F(AutomaticCard, AFirstBoardTooLargeEndsTheRoundsWithOneReport) {
    // Round 2 starts at 20001. The stop at round 3 is reported once, not once for each later
    // round.
    bygg(8, 30000, 5, 20000);
    EXPECT_EQ(d.Felräknare, 1);
    EXPECT_EQ(d.Förflyttning[1].Rondplats[2].Första_bricka, 20001);
    // 40001 does not fit: round 3 and later have no entry.
    for (int T = 1; T <= 4; ++T) EXPECT_EQ(d.Förflyttning[T].Rondplats[3].Första_bricka, 0) << T;
    // Round 1 still seats table 4 as in EightPairs, and board 1's row 4 is written.
    EXPECT_EQ(rad(1, 4), Par(4, 5));    // round 1 is still seeded
}

// Entries of the seating table whose 2B - 1 is a prime of the form 4k + 3.
bool kvadratrest_post(int B) {
    // B 6 gives 11 = 4·2 + 3, so it is listed. B 3 gives 5 = 4·1 + 1, and B 8 gives 15, which is
    // not prime, so neither is listed.
    for (int b : {2, 4, 6, 10, 12, 16, 22, 24, 30, 34, 36, 40, 42})
        if (b == B) return true;
    return false;
}

// For a listed B, entry T-1 is '1' exactly when T-1 is not a square mod 2B-1. For B 4, q is 7 and
// the squares are 1, 2 and 4, so Platsbitar[4] is "0001".
TEST(Platsbitar, EntriesOfPrimeTablesFollowTheQuadraticResidues) {
    for (int B = 2; B <= 48; ++B) {
        ASSERT_EQ(Platsbitar[B].size(), static_cast<std::size_t>(B));
        EXPECT_EQ(Platsbitar[B].substr(0, 2), "00");
        if (!kvadratrest_post(B)) continue;
        const int q = 2 * B - 1;
        std::set<int> rester;
        // x runs over 1..q-1, which gathers every nonzero square. 0 is never tested, because T-1
        // is at least 1.
        for (int x = 1; x < q; ++x) rester.insert(x * x % q);
        for (int T = 2; T <= B; ++T)
            EXPECT_EQ(Platsbitar[B][T - 1] == '1', rester.count(T - 1) == 0) << "B " << B << " T " << T;
    }
    EXPECT_EQ(Platsbitar[0], "");
    EXPECT_EQ(Platsbitar[1], "");
}

// Every table count the card allows: 2B pairs, a full cycle of rounds and one
// round more, two boards a round.
class EveryTableCount : public ::testing::TestWithParam<int> {};

TEST_P(EveryTableCount, EveryPairMeetsEveryOtherOnceAndEachSetIsPlayedByAllTables) {
    TestHost host;
    Data d;
    d.Felrapportflagga = "0";
    d.Rensa_Allt();
    const int B = GetParam();
    const int P = 2 * B;
    const int ronder = P;  // P - 1 rounds make the cycle; round P repeats round 1
    auto& t = d.tävlingsfil;
    t.Antal_par = static_cast<int16>(P);
    t.Antal_brickor = static_cast<int16>(2 * ronder);
    t.Antal_ronder = static_cast<int16>(ronder);
    t.Brickor_per_rond = 2;
    d.WG_Skapa_Guidekort_Autogen();
    ASSERT_EQ(d.Felräknare, 0);

    // möten counts meetings in both orders. samma_håll counts, for each x < y, the rounds in which
    // x and y sat in the same direction.
    std::vector<std::vector<int>> möten(P + 1, std::vector<int>(P + 1, 0));
    std::vector<int> ns_ronder(P + 1, 0);
    std::vector<std::vector<int>> samma_håll(P + 1, std::vector<int>(P + 1, 0));
    for (int r = 1; r < P; ++r) {
        std::vector<int> sittplatser(P + 1, 0);
        std::vector<int> håll(P + 1, 0);
        for (int T = 1; T <= B; ++T) {
            const auto& p = d.Förflyttning[T].Rondplats[r];
            ASSERT_GE(p.Nord_syd, 1);
            ASSERT_LE(p.Nord_syd, P);
            ASSERT_GE(p.Öst_väst, 1);
            ASSERT_LE(p.Öst_väst, P);
            ++sittplatser[p.Nord_syd];
            ++sittplatser[p.Öst_väst];
            ++möten[p.Nord_syd][p.Öst_väst];
            ++möten[p.Öst_väst][p.Nord_syd];
            ++ns_ronder[p.Nord_syd];
            // 1 marks North-South and 2 marks East-West. The check below makes each pair seated
            // once, so each mark is written once per round.
            håll[p.Nord_syd] = 1;
            håll[p.Öst_väst] = 2;
            ASSERT_EQ(p.Första_bricka, 1 + (r - 1) * 2);
        }
        for (int x = 1; x <= P; ++x) ASSERT_EQ(sittplatser[x], 1) << "pair " << x << " in round " << r;
        for (int x = 1; x <= P; ++x)
            for (int y = x + 1; y <= P; ++y)
                if (håll[x] == håll[y]) ++samma_håll[x][y];
        // Pair P holds table 1's North-South seat in every round of the cycle.
        EXPECT_EQ(d.Förflyttning[1].Rondplats[r].Nord_syd, P);
    }
    for (int x = 1; x <= P; ++x)
        for (int y = 1; y <= P; ++y)
            if (x != y) {
                ASSERT_EQ(möten[x][y], 1) << "pairs " << x << " and " << y;
            }
    // B North-South seats per round over P-1 rounds: for B 4 that is 7·4 = 28 = 7 for pair 8, plus
    // 3 for each of the other 7 pairs.
    EXPECT_EQ(ns_ronder[P], P - 1);
    for (int x = 1; x < P; ++x) EXPECT_EQ(ns_ronder[x], B - 1) << "pair " << x;
    // For these B, every two pairs share a direction equally often across the cycle.
    if (kvadratrest_post(B)) {
        for (int x = 1; x <= P; ++x) {
            for (int y = x + 1; y <= P; ++y) EXPECT_EQ(samma_håll[x][y], samma_håll[1][2]) << x << "," << y;
        }
    }
    // Round P, one past the cycle, repeats round 1.
    for (int T = 1; T <= B; ++T) {
        const auto& första = d.Förflyttning[T].Rondplats[1];
        const auto& sista = d.Förflyttning[T].Rondplats[P];
        EXPECT_EQ(Par(sista.Nord_syd, sista.Öst_väst), Par(första.Nord_syd, första.Öst_väst)) << T;
    }

    // Each board of round r's set has the tables' pairs in rows 1..B in table order.
    for (int r = 1; r <= ronder; ++r)
        for (int b = 1 + (r - 1) * 2; b <= r * 2; ++b) {
            for (int T = 1; T <= B; ++T) {
                const auto& x = d.Bricktabell[b].Rader[T];
                const auto& p = d.Förflyttning[T].Rondplats[r];
                ASSERT_EQ(Par(x.Par_NS, x.Par_ÖV), Par(p.Nord_syd, p.Öst_väst)) << "board " << b << " row " << T;
            }
            // Rows stop after the B tables.
            ASSERT_EQ(d.Bricktabell[b].Rader[B + 1].Par_NS, 0);
        }
    // The board after the last round's set has no rows.
    EXPECT_EQ(d.Bricktabell[2 * ronder + 1].Rader[1].Par_NS, 0);
    EXPECT_EQ(t.Resultat_per_bricka, B);
}

// Range's end is exclusive, so table counts 2 to 48 are covered, the same span whose Platsbitar
// entries are checked above.
INSTANTIATE_TEST_SUITE_P(Tables2To48, EveryTableCount, ::testing::Range(2, 49));

}  // namespace
