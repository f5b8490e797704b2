#pragma once
// The two café questions of a registration as plain rules: Show_Cafe asks how
// many sandwiches the pair wants (none to four), Show_Kaffe how many coffees
// (none to two). A key or a button gives an answer code, which the window puts
// into the main window's Retur before it closes: the number as a digit, or "A"
// to cancel the whole entry. The windows (cafe_window.h) draw what is here.
#include <optional>
#include <string>
#include <vector>

namespace cafe {

enum class Sort { Smörgåsar, Kaffe };  // Show_Cafe, Show_Kaffe

// The answer code of a key (its Windows virtual-key code; Shift and the other
// modifiers make no difference); none for a key the window ignores.
std::optional<std::string> svar_för_tangent(Sort sort, int KeyCode);

// The answer code of button Index: the index as a digit, "A" for the cancel
// button 5.
std::string svar_för_knapp(int Index);

// The answer a window leaves when it closes: the answer given, or "A" when
// it closes without one.
std::string svar_vid_stängning(const std::string& Retur);

// One button of a window along its bottom row.
struct Knappdesign {
    int index;
    std::string text;  // Windows-1252
};

// A window as drawn: texts (Windows-1252), size in twips, the buttons from
// left to right, and the texts its opening and closing log.
struct Design {
    std::string rubrik, Text_header, Text_namn, Label1, Label2;
    int bredd = 0, höjd = 0;
    std::vector<Knappdesign> knappar;
    int standardknapp = 2;  // Enter presses it unless another button has the focus
    std::string laddtext, stängtext;
};
const Design& design(Sort sort);

}  // namespace cafe
