#pragma once
// A competition read from a fixture file through the competition-file reader and
// then calculated, as the live cycle and the main page do it.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "data/Data.h"
#include "results/calculation.h"
#include "support/temp_dir.h"
#include "support/test_host.h"

struct Tävling : ::testing::Test {
    TempDir dir;
    TestHost host;
    Data d;
    Tävlingsfil& t = d.tävlingsfil;

    Tävling() {
        d.Mode = "0";
        d.Grund_Mapp = "C:\\ombrasko";
        t.Tvl_Mapp = "C:\\tvl";
    }

    // Reads tests/results/fixtures/<namn>.obt as the live cycle reloads a competition.
    void läs(const std::string& namn) {
        std::ifstream in(fixtures() / "results" / "fixtures" / (namn + ".obt"), std::ios::binary);
        ASSERT_TRUE(in) << namn;
        std::stringstream ss;
        ss << in.rdbuf();
        läs_text(namn, ss.str());
    }

    // Puts the guide card tests/results/fixtures/<namn>.txt in the club's card folder.
    void kort(const std::string& namn) {
        std::ifstream in(fixtures() / "results" / "fixtures" / (namn + ".txt"), std::ios::binary);
        ASSERT_TRUE(in) << namn;
        std::stringstream ss;
        ss << in.rdbuf();
        dir.write("ombrasko/guidekort/" + namn + ".txt", ss.str());
    }

    // Reads a competition file given as text (Windows-1252 bytes). The reader must
    // take every line of a fixture without a report.
    void läs_text(const std::string& namn, const std::string& innehåll) {
        dir.write("tvl/" + namn + ".obt", innehåll);
        d.Töm_före_läsning();
        d.Tävlingsnamn = namn;
        d.Hämta_tävling();
        ASSERT_EQ(d.Felräknare, 0) << namn;
    }

    void räkna() { Räkna_Ut_Resultat(d); }

    void läs_och_räkna(const std::string& namn) {
        läs(namn);
        räkna();
    }

    Resultatrad& rad(int bricka, int r) { return d.Bricktabell[bricka].Rader[r]; }
    Parpost& par(int nr) { return d.Partabell[nr]; }
};
