#pragma once
// The lists of the main page as plain rules: the seven label arrays as a model
// of cells, the start list and the result page with their texts, the font-size
// search and the column choice, and every cell's place, in twips. The rules ask
// a Textmätare for the size of a cell, which sizes itself to its text; the
// window measures with the font system and gives the widgets the model's
// cells, a test measures with fixed numbers. Nothing here knows Qt.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/layout_rules.h"
#include "data/records.h"
#include "platform/measure.h"

class Data;

namespace skärm {

using int16 = std::int16_t;

// The seven label arrays of the main page.
enum Kolumn : int { Placering, Placering2, Namn, Poäng, Procent, Handicap1, Handicap2 };
constexpr int Antal_kolumner = 7;

// Items of each array: 0 the header row, 1..Sista_rad the rows (one per
// participant the record can hold), then the header copies over list columns
// 2, 3 and 4, and last the measure row, which is never shown.
constexpr int Sista_rad = Max_par;
constexpr int kopia(int listkolumn) { return Sista_rad + listkolumn - 1; }
constexpr int Mätrad = Sista_rad + 4;

// Text colours as the program writes them (&HBBGGRR).
constexpr std::uint32_t Textfärg = 0x800000;   // dark blue
constexpr std::uint32_t Grön = 0x008000;
constexpr std::uint32_t Blindfärg = 0xE0E0E0;  // the blind pair's row, light grey

// One label of an array. It sizes itself to its one-line text: its size is the
// measurer's size of the text in its font, measured when first asked for.
struct Cell {
    std::string text;  // Windows-1252
    platform::Typsnitt font{"Verdana", 8.25, false, false};
    double left = 0, top = 0;
    bool synlig = false;
    std::uint32_t färg = Textfärg;
    bool centrerad = false;  // the alignment of its array (left otherwise)
    mutable bool mätt = false;
    mutable platform::Textmått mått;
};

// The seven arrays, items 0..Mätrad each. An item outside an array is
// Körfel(9), which the caller's guard reports.
class Etiketter {
public:
    explicit Etiketter(const platform::Textmätare& m);

    Cell& cell(Kolumn k, int item);
    const Cell& cell(Kolumn k, int item) const;
    void text(Kolumn k, int item, std::string t);
    void storlek(Kolumn k, int item, double punkter);
    void fet(Kolumn k, int item, bool f);
    void visa(Kolumn k, int item, bool synlig) { cell(k, item).synlig = synlig; }
    double bredd(Kolumn k, int item) const;
    double höjd(Kolumn k, int item) const;

    // Every item back to the page's reset state: hidden, "Verdana", the bold and
    // alignment of its array, dark blue; text and size stay.
    void återställ();

    const platform::Textmätare& mätare;

private:
    const platform::Textmått& mät(const Cell& c) const;
    std::array<std::vector<Cell>, Antal_kolumner> k_;
};

// ---- The font-size search -----------------------------------------------------------

// The sizes a search tries: 1.1 points upward in steps of 0.1, the size kept in
// single precision and accumulating as the search adds its step; the last is
// the largest size a growing font may reach (layout::Största_teckenstorlek).
const std::vector<float>& storlekssteg();

// How a search walks the sizes: every size in turn, or by halving the range
// (the same result wherever widths and heights grow with the size).
enum class Sökning { Stegvis, Halvering };

// The figures a fit chooses.
struct Storleksval {
    int kolumner = 1;    // list columns 1..4
    int R = 0;           // rows per list column
    double storlek = 0;  // the font size, points
    double pitch = 0;    // the distance between rows, twips
    bool minsta = false; // no size passed the test: the smallest size is used
};

// ---- The start list -------------------------------------------------------------------

struct Startlista_in {
    int n = 0;                      // entries on the list (Antal_deltagare)
    bool tilldelning = false;       // a table assignment exists
    std::function<std::string(int)> bordsplats;  // seat text of an entry number
    // The controls' places, twips.
    double header_top = 0, header_höjd = 0;
    double Headertxt_top = 0, Headertxt_höjd = 0;
    double Frame_bordsplacering_top = 0, footer_top = 0, text_val_top = 0;
    double text_rad_top = 0;  // the first of the registration's prompt lines
    int16 Auto_Namn = 0;
    double E = 0;  // right bound: the list picture's left edge, else the small clock's
    double W = 0;  // the small clock's left edge, which divides the width into columns
    std::string Klubb;
    // The round clock's automatic start.
    int16 Auto_Starttimer = 0, Klockläge = 0, Tid_Starttid = 0;
    Sökning sökning = Sökning::Halvering;
};

struct Startlista_ut {
    Storleksval val;
    double T = 0, L = 0;   // list top and list height
    std::string Headertxt_text;
    std::uint32_t Headertxt_färg = Textfärg;
    double Headertxt_top = 0;
    bool Frame_bordsplacering_synlig = false;
    int16 Antal_välkomna = 0;
    bool starta_klockan = false;  // Tid := Tid_Starttid and Klockläge := 1
};

// The name text of entry i: "<first> <last> - <first> <last>", or one player in
// the individual forms (4 and 6).
std::string namntext(const Data& d, int i);

// Builds the start list into the arrays (reset before), step by step as the page
// does; a failing statement goes through `vakt` and the build goes on.
Startlista_ut bygg_startlista(Etiketter& e, const Data& d, const Startlista_in& in,
                              const layout::Stegvakt& vakt);

// ---- The result page -------------------------------------------------------------------

struct Resultatsida_in {
    int n = 0;                 // Antal_deltagare, the blind pair included
    bool utan_hcp = false;     // the "Utan HCP" box is ticked
    int16 Resultat_klara = 0, Resultat_totalt = 0;
    std::string Guide_Brickor;
    double header_top = 0, header_höjd = 0;
    double Headertxt_top = 0, Headertxt_höjd = 0, footer_top = 0;
    double E = 0;  // right bound, as for the start list
    double L = 0;  // the small clock's left edge, divided into list columns
    Sökning sökning = Sökning::Halvering;
    // The header copies over list columns 2..4 (Visa_Spalt): the window passes
    // its own; unset, visa_spalt() below runs.
    std::function<void(int16 kolumn, int16 antal)> visa_spalt;
};

struct Resultatsida_ut {
    Storleksval val;
    double topp = 0, H = 0;  // list top and list height
    int k = 2;               // the ranking column
    int16 Antal_visade = 0;
    double off = 0;          // the small cells' offset below the big ones
    std::array<double, 8> centrum{};  // column centres c1..c7 by Kolumn + 1 (c5 unused)
    std::string Headertxt_text;
    double Headertxt_top = 0;
    bool Utan_hcp_synlig = false, Utan_hcp_aktiv = false;
};

// The values Visa_Spalt reads, kept from the last build of the result page.
struct Spaltinställning {
    double L = 0;
    int16 Hcp_läge = 0;
    bool utan_hcp = false;
};

Resultatsida_ut bygg_resultatsida(Etiketter& e, const Data& d, const Resultatsida_in& in,
                                  Spaltinställning& spalt, const layout::Stegvakt& vakt);

// The header copy over list column c (2..4) of m columns (2..4).
void visa_spalt(Etiketter& e, const Spaltinställning& s, int16 c, int16 m);

// The header line of the result page (board and result progress).
std::string resultatrubrik(const Data& d, bool utan_hcp, int16 Resultat_klara, int16 Resultat_totalt,
                           const std::string& Guide_Brickor);

}  // namespace skärm
