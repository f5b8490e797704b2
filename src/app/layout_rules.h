#pragma once
// The layout pass of the main window as plain rules: the window's size and place
// on one or two screens, the four frames, the operator row along the bottom and
// the labels of every screen, some of whose fonts grow until the text fills its
// space; then the remote contact's serial port, configured or searched for.
//
// The rules work on a model of the window's controls in twips (15 to the pixel)
// and ask a Textmätare for the size of a label that sizes itself to its text.
// The window keeps one model, runs the pass on it and then gives the widgets the
// model's places, sizes, fonts and captions. Nothing here knows Qt.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/measure.h"
#include "platform/screens.h"
#include "platform/serial.h"

namespace layout {

using int16 = std::int16_t;

// A control as the layout sees it. Sizes a control refuses (a negative width or
// height) raise Körfel(380) "Invalid property value" through sätt_bredd/sätt_höjd.
struct Kontroll {
    double left = 0, top = 0, width = 0, height = 0;
    platform::Typsnitt font;
    std::string caption;           // Windows-1252
    bool autosize = false;         // the label takes the size of its text (one line)
    bool wordwrap = false;
    std::optional<bool> synlig;    // set when the pass shows or hides the control
};

// The size setters of a control. A label that sizes itself to its text takes its
// new size whenever its caption, font size, boldness or autosize change; a width
// or height given to it stays until then.
void sätt_bredd(Kontroll& k, double v);
void sätt_höjd(Kontroll& k, double v);
void sätt_text(Kontroll& k, const std::string& text, const platform::Textmätare& m);
void sätt_storlek(Kontroll& k, double punkter, const platform::Textmätare& m);
void sätt_fet(Kontroll& k, bool fet, const platform::Textmätare& m);
void sätt_autosize(Kontroll& k, bool på, const platform::Textmätare& m);
// Left := container width / 2 - own width / 2.
void centrera(Kontroll& k, double behållarbredd);

// The largest font size a growing loop tries. Each loop that grows a font until
// a label fills its space stops here at the latest, so an empty or unusual caption
// (a label that never grows to its bound) cannot hold the program in the loop;
// it is well above what a banner needs on an 8K screen.
constexpr double Största_teckenstorlek = 1000;

// The window and the controls the pass places, in twips. Frame[0] start screen,
// [1] main page, [2] round clock, [3] full-screen picture.
struct Fönstermodell {
    Kontroll fönster;  // the window itself: left/top on the desktop, outer width/height
    std::array<Kontroll, 4> Frame;
    std::array<Kontroll, 14> Knapp;
    Kontroll Tid, Utan_hcp, Check_ljud, Option_Remote;
    Kontroll Label_medel, Label_cafe, Label_trafik, Label1, Label6, Label_Monitor;
    Kontroll Label_fjärron, Label_Fjärroff, Label_Port;
    // Start screen.
    Kontroll welcome1, welcome2, welcome3, Label_Fel, Label_version, Image5;
    bool Image5_stretch = false;  // the club picture fills the control
    // The line the club name grows towards: the design's top edge of the club
    // picture. The picture itself is placed below the name (see layoutpass).
    double Image5_designtopp = 6660;
    Kontroll Knapp_Visa_Resultat;
    // Main page.
    Kontroll header, Headertxt, Alert_text, footer, Text_hjälp, text_rad, Frame_bak, text_val;
    Kontroll Label_Bordsplacering, Frame_bordsplacering;
    Kontroll Tidtagare_Mini1, Tidtagare_Mini2, Tidtagare_Mini3;
    Kontroll Frame_välkommen, Label_Välkommen, Label_spelare1, Label_och, Label_spelare2,
        Label_Välksist;
    Kontroll Frame_delete;
    // Round clock.
    Kontroll Label_Rond, Text_Antal, Tidtagare, Rondtext, Label_Mode;

    // The window as designed (before any pass), with the labels that size
    // themselves measured by `m`.
    static Fönstermodell design(const platform::Textmätare& m);
};

// The settings the pass reads (the window's members of the same names).
struct Layoutinställningar {
    std::string Size_Width = "800", Size_Height = "600";
    int16 Screen2 = 0;
    std::string Start_Screen2 = "0";
    std::string Klubb;
};

// Runs one statement of the pass. At start-up each statement runs under the
// start-up's error guard (a failing statement is reported and the next runs);
// when the pass runs alone the first failure ends it.
using Stegvakt = std::function<void(const std::function<void()>&)>;
// Statements run unguarded: the first failure leaves the pass.
void utan_vakt(const std::function<void()>& steg);

struct Layoutmiljö {
    const platform::Textmätare& mätare;
    const platform::Skärmar& skärmar;
    std::function<void()> visa_remote;  // shows the remote panel
};

// The window width and height in twips that the settings give (12000 x 9000
// unless both sizes are numbers above 0).
double fönsterbredd(const Layoutinställningar& s);
double fönsterhöjd(const Layoutinställningar& s);

// Steps 1 to 12 of the pass: window, frames, bottom row, start screen, main page,
// round clock, small clock, welcome frame, pair-removal box and result button.
// The operator row along the window's foot: every control of the row whole and
// in the design's order, left to right from 60 twips with 30 between them, the
// labels in their places among them. The design's widths are kept while they fit
// the window's width W; narrower windows take the widths down towards what each
// caption needs, and then the row's font, until the row fits. The uptime label
// comes last and takes what is left to the right edge.
void lägg_knappraden(Fönstermodell& m, double W, const platform::Textmätare& mät);
// The row's design font size (points); lägg_knappraden may take it down.
constexpr double Knappradens_teckenstorlek = 8.25;
// What the pass leaves between the main page's small clock and the page's right
// edge (twips).
constexpr double Småklockans_marginal = 200;

// A window size (twips) held within the screens: from `början` (the window's
// left edge, or its top) to the far side of the screens, or the screens' whole
// width or height when `början` lies outside them.
double inom_skärmarna(double storlek, double början, bool bredd, const platform::Skärmar& skärmar);

void layoutpass(Fönstermodell& m, const Layoutinställningar& s, const Layoutmiljö& miljö,
                const Stegvakt& vakt);

// The remote contact's settings (the window's members of the same names);
// Fjärr_Port is written by a search that finds the remote.
struct Fjärrinställningar {
    int16 Fjärr_Aktiv = 0;
    int16 Fjärr_Auto = 0;
    int16 Fjärr_Port = 1;
};

// The remote contact's step: with the contact off the remote's controls are
// hidden; with a configured port that port is opened; on request the ports 1..50
// are searched for the first one whose CTS line follows its RTS line six times,
// which is left open, with `Label_Port` telling the result. A port left open by
// an earlier pass is closed first, so the port configured or found now is the one
// left open.
void fjärrsteg(Fönstermodell& m, Fjärrinställningar& s, platform::Seriekontakt& port,
               const Stegvakt& vakt);

// Whether CTS follows RTS on the open port: three times RTS on, 10 ms, CTS must be
// on; RTS off, 10 ms, CTS must be off. Stops at the first check that fails; a
// failing port operation counts as a failed check.
bool cts_följer_rts(platform::Seriekontakt& port);

}  // namespace layout
