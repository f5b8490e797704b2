#pragma once
// The competition record: the scalar values of the competition file, the board
// table with its result rows, the pair table, and the tables of teams, matches
// and deals. Texts are Windows-1252 bytes.
#include <array>
#include <cstdint>
#include <string>

#include "data/short_text.h"
#include "data/table.h"

using int16 = std::int16_t;
using int32 = std::int32_t;

// The scalar values of the competition file (see Rensa_Allt for their reset).
struct Tävlingsfil {
    std::string Pris_avgift, Pris_kaffe, Pris_smorgas, Pris_bulle;
    std::string Klubb_hemma, Klubb_borta;
    double Snitthcp = 0;
    int16 TL_nummer = 0;
    std::string TL_namn;
    std::array<std::string, 9> TL_mid;
    std::string Tvl_räknare;
    std::string Bridgemate_val;
    std::string Inmatningsprogram, Visningsprogram;
    std::string Filversion;
    int16 Antal_lag = 0;
    int16 Antal_matcher = 0;
    int16 Antal_par = 0;
    int16 Antal_ronder = 0;
    int16 Antal_brickor = 0;
    int16 Brickor_klara = 0;
    std::string Rubrik, Kommentar, Sidfot;
    int16 Tävlingstyp = 0;
    int16 Extrem = 0;
    int16 Brickor_per_rond = 0;
    int16 Halvlek_per_rond = 0;
    int16 Protokoll = 0;
    int16 Hcp_läge = 0;
    int16 Blindpar_nr = 0;
    int16 Blindrond_regel = 0;
    int16 Resultat_per_bricka = 0;
    std::string Datumscore;
    std::string Specialpoäng;
    std::string Maxpoäng;
    std::string Medelvärde;
    std::string Beräkna;
    std::string Tvl_Mapp;
    std::string Registernamn;
    std::string Register_Sökväg;
    std::string Guidenamn;
    std::string Guidekort;
    std::string Guidekort_biblio;
    int16 Specialfunktion = 0;
    std::string Decimaler_total, Decimaler_extra1, Decimaler_procent, Decimaler_extra2;
    std::string Standard_decimaler_total, Standard_decimaler_extra1, Standard_decimaler_procent,
        Standard_decimaler_extra2;
    int16 Nästa_rond = 0;
    std::string Greenlift;
    int16 Barometer = 0;
    int16 Neuberg = 0;
    int16 Nivellering = 0;
    int16 Räkna_under_tvl = 0;
    int16 Medel_justeras = 0;
    std::string Toppoäng;
    std::string Tävlingsnummer;
    std::string Skapad, Ändrad;
};

// One result row of a board.
struct Resultatrad {
    int16 Par_NS = 0, Par_ÖV = 0;
    int16 Ind_NS = 0, Ind_ÖV = 0;
    int16 Resultattyp = 0;
    Korttext Score_NS, Score_ÖV;
    double Poäng_NS = 0, Poäng_ÖV = 0, Poäng2_NS = 0, Poäng2_ÖV = 0;
    int16 Rad_IMP = 0;
    Korttext Kontrakt, Spelat, Resultat, Spelförare, Utspel;
    std::string Anmärkning, Special;

    // Makes the row as new in place (a field added above is reset here too). A
    // reload empties every row it used, some 20,000 in the largest competition;
    // a text keeps its memory for the next reload.
    void nollställ() noexcept {
        Par_NS = Par_ÖV = Ind_NS = Ind_ÖV = Resultattyp = Rad_IMP = 0;
        Poäng_NS = Poäng_ÖV = Poäng2_NS = Poäng2_ÖV = 0;
        Score_NS.clear();
        Score_ÖV.clear();
        Kontrakt.clear();
        Spelat.clear();
        Resultat.clear();
        Spelförare.clear();
        Utspel.clear();
        Anmärkning.clear();
        Special.clear();
    }
    bool operator==(const Resultatrad&) const = default;
};

constexpr int Max_bricka = 200;  // boards 1..200 (element 0 is never a board)
constexpr int Max_rad = 100;     // result rows 1..100 of a board
constexpr int Max_par = 200;     // pairs (players in individual events) 1..200
constexpr int Max_lag = 64;      // teams 0..64
constexpr int Max_match = 20;    // matches 0..20

// One board: its result rows 0..100 and its own values.
struct Tävlingsbricka {
    FastTabell<Resultatrad, Max_rad> Rader;
    double Topp = 0;
    double Topp_60 = 0;
    int16 Brickstatus = 0;
    int16 Antal_rader = 0;
    std::array<double, 6> Extravärden{};
    std::string Special;
    std::string Anmärkning;

    // Makes the board as new in place, its rows with it (a field added above
    // is reset here too); the texts keep their memory for the next reload.
    void nollställ() {
        Rader.töm();
        Topp = Topp_60 = 0;
        Brickstatus = Antal_rader = 0;
        Extravärden.fill(0);
        Special.clear();
        Anmärkning.clear();
    }
};

// One pair (one player in individual events).
struct Parpost {
    int32 Medlem1 = 0;
    std::string Efternamn1, Förnamn1, Klubb1;
    double Hcp1 = 0, Hcpfsb1 = 0;
    int32 Medlem2 = 0;
    std::string Efternamn2, Förnamn2, Klubb2;
    double Hcp2 = 0, Hcpfsb2 = 0;
    double Totalhcp = 0;
    double Parhcp = 0;
    double Fsb_tillägg = 0;
    int32 Funktion = 0;
    int32 Alternativ = 0;
    double Poäng_in = 0;
    std::string Anmärkning, Special;
    int16 Mött_blind = 0;
    double Blindtillägg = 0;
    std::array<double, 9> Poängkolumn{};
    std::array<std::string, 9> Procenttext;
    std::array<int16, 9> Särskiljning{};
    int16 Brickor_spelade = 0;
    int16 Resultat_räknade = 0;
};

struct Lagpost {
    std::string Lagnamn, Anmärkning, Special;
    int16 Poäng = 0;
    int16 IMP = 0;
    int16 Funktion = 0;  // 2 = the team is absent
    std::array<int16, 11> Medlem{};
};

struct Matchpost {
    int16 Lag1 = 0, Lag2 = 0;
    std::string Halvtid, IMP_resultat, Matchresultat;  // "<team 1>-<team 2>"
    int16 Funktion = 0;
    std::string Anmärkning, Special;
};

// One deal: for each card 1..52 the hand that holds it (0 N, 1 E, 2 S, 3 W).
using Giv = std::array<int16, 53>;
