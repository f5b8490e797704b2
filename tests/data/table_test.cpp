#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "data/records.h"
#include "data/table.h"

namespace {

struct Post {
    int tal = 0;
    std::string text;
    FastTabell<std::string, 3> inre;
};

// Writes into every element of a table, its inner table included.
void fyll(Tabell<Post>& t, const std::string& text) {
    for (int i = 0; i <= t.övre(); ++i) {
        t[i].tal = i + 1;
        t[i].text = text;
        for (int j = 0; j <= 3; ++j) t[i].inre[j] = text;
    }
}

void väntas_ny(const Tabell<Post>& t, int övre) {
    ASSERT_EQ(t.övre(), övre);
    for (int i = 0; i <= övre; ++i) {
        EXPECT_EQ(t[i].tal, 0) << i;
        EXPECT_EQ(t[i].text, "") << i;
        for (int j = 0; j <= 3; ++j) EXPECT_EQ(t[i].inre[j], "") << i << " " << j;
    }
}

TEST(Tabell, ReCreatedElementsAreNewWhateverWasWrittenBefore) {
    // Every way back to new elements: the same bounds, smaller then larger,
    // growing past a store, and through a reference, an iterator or an inner table.
    Tabell<Post> t(5);
    fyll(t, "a");
    t.skapa(5);
    väntas_ny(t, 5);

    fyll(t, "b");
    t.skapa(0);
    väntas_ny(t, 0);
    t.skapa(8);  // elements 1..5 come back from the store, 6..8 are new
    väntas_ny(t, 8);

    fyll(t, "c");
    t.ändra_övre(2);
    EXPECT_EQ(t[2].text, "c");  // kept
    t.ändra_övre(8);
    EXPECT_EQ(t[1].text, "c");
    EXPECT_EQ(t[3].text, "");  // grown again: new
    EXPECT_EQ(t[8].inre[3], "");

    Tabell<Post> u(3);
    for (Post& p : u) p.text = "d";  // written through iterators only
    u.skapa(3);
    väntas_ny(u, 3);

    t[7].inre[2] = "e";
    t.skapa(8);
    väntas_ny(t, 8);
}

TEST(Tabell, IndexesOutsideTheBoundsThrowEvenWithElementsInStore) {
    Tabell<Post> t(10);
    t.skapa(2);
    for (long long i : {-1LL, 3LL, 10LL}) {
        EXPECT_THROW(t[i], platform::Körfel) << i;
        EXPECT_FALSE(t.inom(i)) << i;
    }
    EXPECT_EQ(t.end() - t.begin(), 3);
}

TEST(Tabell, CopiesAndMoves) {
    Tabell<Post> a(2);
    fyll(a, "x");
    Tabell<Post> b(5);
    b = a;  // a copy of a written table
    ASSERT_EQ(b.övre(), 2);
    EXPECT_EQ(b[2].inre[3], "x");
    b = Tabell<Post>(4);  // a new table: b is re-created with its bounds
    väntas_ny(b, 4);
    const Tabell<Post> ny(1);
    a = ny;
    väntas_ny(a, 1);

    fyll(a, "y");
    Tabell<Post> c(std::move(a));
    EXPECT_EQ(c[1].text, "y");
    EXPECT_EQ(a.övre(), -1);  // a moved-from table is empty
    EXPECT_THROW(a[0], platform::Körfel);
    a = std::move(c);
    EXPECT_EQ(a[1].text, "y");
    EXPECT_EQ(c.övre(), -1);
}

TEST(Tabell, TheBoardTableReCreatedAfterAReloadIsEmpty) {
    Tabell<Tävlingsbricka> b(Max_bricka);
    b[200].Rader[100].Score_NS = "420";
    b[3].Rader[1].Par_NS = 4;
    b[3].Brickstatus = 1;
    b[3].Extravärden[5] = 2;
    b.skapa(0);
    b.skapa(Max_bricka);
    EXPECT_EQ(b[200].Rader[100].Score_NS, "");
    EXPECT_EQ(b[3].Rader[1].Par_NS, 0);
    EXPECT_EQ(b[3].Brickstatus, 0);
    EXPECT_EQ(b[3].Extravärden[5], 0);
    EXPECT_EQ(b[3].Rader.övre(), Max_rad);
}

TEST(Tabell, EveryFieldOfAResultRowIsNewAfterTheBoardIsReCreated) {
    Tabell<Tävlingsbricka> b(2);
    Resultatrad& r = b[2].Rader[7];
    // Binding every field by name: a field added to the row stops this test
    // from compiling until it is written here (and reset with the others).
    auto& [par_ns, par_öv, ind_ns, ind_öv, typ, score_ns, score_öv, p_ns, p_öv, p2_ns, p2_öv, imp, kontrakt,
           spelat, resultat, spelförare, utspel, anmärkning, special] = r;
    par_ns = 1, par_öv = 2, ind_ns = 3, ind_öv = 4, typ = 5, imp = 6;
    p_ns = 1.5, p_öv = 2.5, p2_ns = 3.5, p2_öv = 4.5;
    const char* const lång = "a text longer than a short string keeps in place";
    for (std::string* t : {&anmärkning, &special}) *t = lång;
    for (Korttext* t : {&score_ns, &score_öv, &kontrakt, &spelat, &resultat, &spelförare, &utspel}) *t = lång;
    ASSERT_FALSE(r == Resultatrad{});
    b.skapa(0);
    b.skapa(2);
    EXPECT_TRUE(b[2].Rader[7] == Resultatrad{});
}

}  // namespace

namespace {

TEST(Tabell, EveryFieldOfABoardIsNewAfterTheTableIsReCreated) {
    Tabell<Tävlingsbricka> b(3);
    Tävlingsbricka& br = b[3];
    // Binding every field by name: a field added to the board stops this test
    // from compiling until it is written here (and reset with the others).
    auto& [rader, topp, topp_60, status, antal_rader, extra, special, anmärkning] = br;
    rader[100].Par_NS = 7;
    rader[100].Kontrakt = "7NT";
    topp = 12, topp_60 = 7.2, status = 1, antal_rader = 6;
    extra[5] = 2.5;
    special = "a text longer than a short string keeps in place";
    anmärkning = "a text longer than a short string keeps in place";
    ASSERT_FALSE(br.Rader[100] == Resultatrad{});
    b.skapa(1);
    b.skapa(3);
    const Tävlingsbricka& ny = b[3];
    const Tävlingsbricka tom;
    EXPECT_EQ(ny.Rader.övre(), Max_rad);
    for (int r = 0; r <= Max_rad; ++r) EXPECT_TRUE(ny.Rader[r] == Resultatrad{}) << r;
    EXPECT_EQ(ny.Topp, tom.Topp);
    EXPECT_EQ(ny.Topp_60, tom.Topp_60);
    EXPECT_EQ(ny.Brickstatus, tom.Brickstatus);
    EXPECT_EQ(ny.Antal_rader, tom.Antal_rader);
    EXPECT_EQ(ny.Extravärden, tom.Extravärden);
    EXPECT_EQ(ny.Special, "");
    EXPECT_EQ(ny.Anmärkning, "");
}

}  // namespace
