#pragma once
// The rules of the settings dialog that need no widget: the resolution list,
// the size taken from a list text, the mode frame's states, the folder test's
// folder and the computer-name check, the save's checks, copy and restart
// decision, the SHOW-mode caption, and the sound choices' four characters.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "app/settings_file.h"

class Data;

namespace inst {

// ---- Screen size -----------------------------------------------------------------

struct Upplösning {
    const char* text;  // the list entry as shown
    int bredd, höjd;
};
// The 24 entries of the resolution list; an entry's index is the Size_screen that
// chooses it ("24" stands for the manual size and is no entry).
extern const std::array<Upplösning, 24> Upplösningar;

// Width and height taken from a list text: the leading number after the first
// ":" and after the first lower-case "x" (the text's start when there is none),
// each as the shortest decimal text of that number ("17: 1920 x 1080 HDMI" gives
// "1920" and "1080", " Välj skärmupplösning" gives "0" and "0").
std::pair<std::string, std::string> storlek_ur_listtext(std::string_view text);
// Whether a list text holds a width and a height: a lower-case "x" and both
// numbers above 0 ("1024x768" does; the prompt, "1024" or "1024x" does not).
bool listtext_har_storlek(std::string_view text);

// ---- Mode frame --------------------------------------------------------------------

// What a mode option does to the frame: the boxes enabled, the test buttons and
// their answer labels shown (index 0 the left pair, 1 the right pair).
struct Modeläge {
    bool dator_aktiv, speldator_aktiv;
    std::array<bool, 2> prova_synlig;
};
Modeläge modeläge(int option);

// The tooltip of the computer-name box for a mode option (Windows-1252).
std::string datortips(int option);

// A computer name that may be joined into a network path: the own settings
// file's rule (app/settings_file.h), which the start-up's reader applies too.
using ::är_datornamn;

// The folder that a folder test lists, from the boxes as typed: test 0 the
// scoring program's share on the computer named in the first box, test 1 the
// club-account folder on this computer ("C:") or on the computer named in the
// second box. None when the name may not be joined into a path.
std::optional<std::string> provmapp(int knapp, std::string_view dator, std::string_view speldator);

// ---- The save ----------------------------------------------------------------------

// The dialog's controls as the save reads them (texts Windows-1252; check states
// 0 clear, 1 ticked, 2 greyed; colours with red in the lowest byte).
struct Dialogvärden {
    std::string Txt_Tid_startupp, Txt_Tid_välkommen, Txt_Tid_Starttid, Txt_Tid_rond, Txt_Rondshow,
        Txt_Tid_varning, Txt_Tid_visares, Txt_Tid_byte, Txt_Pretime, Txt_Tid_paus, Txt_Tid_Visacafe1,
        Txt_Tid_Visacafe2, Txt_Tid_visasista, Txt_Pausrond;
    int Check_Autopaus = 0;
    std::string Txt_pair, Txt_cafepair, Txt_lastpair;
    int Check_Auto_Namn = 0, Check_Auto_Starttimer = 0, Check_Auto_Visatimer = 0, Check_Auto_Rondslut = 0,
        Check_Auto_Visares = 0, Check_Auto_Rondadd = 0, Check_Auto_visasista = 0, Check_Auto_VisaCafe = 0,
        Check_Auto_Parbort = 0, Check_Auto_Frispel = 0;
    int Check_info = 0;
    std::string Text_Info, Text_infotid, Text_Infototal;
    std::int32_t Info_textfärg = 0, Info_bakgrund = 0, Bildfärg = 0;
    int Check_Reklam = 0, Check_Reklamstart = 0;
    bool Reklam_resultatsida = false;  // Option_ReklamEgen(0) selected
    std::string Text_Reklam, Text_Reklam_Period, Text_ReklamVisa, Text_ReklamStartTid;
    int Check_Bildrond = 0;
    std::string Text_Rondvisa, Text_Rondtid;
    int Check_Fjärr = 0, Check_Fjärr_Auto = 0;
    std::string Fjärr_Port;
    int Check_Screen2 = 0;
    std::string Start_Screen2, Text_Antalfel, Txt_mapp_Dator, Txt_mapp_speldator;
    int Option_mode = -1;  // the selected mode option, -1 when none is
    int Check_error = 0, Check_logg = 0, Check_Monitor = 0;
    bool Fast_storlek = true;  // Option_Size(0) selected
    std::string Combo_text;    // the resolution list's shown text
    std::string Text_Bredd, Text_Höjd;
};

// A check that stops the save: the message box's title and text (Windows-1252).
struct Sparfel {
    std::string rubrik, text;
};

// The save's checks, in order: the picture times of the ticked channels, the
// two computer names (whatever the mode, as the start-up reads both), and a
// manual width and height above 0.
// The first that fails, or none.
std::optional<Sparfel> sparkontroll(const Dialogvärden& v);

// The settings a save would leave: the dialog's values over the settings in
// force. A value that cannot be converted is reported under the save's name
// and the setting keeps its value. A fixed size is taken from the list's text;
// when that holds no size, the width and height boxes (which the load filled
// with the stored size) are kept, so a save that changes nothing loses no size.
struct Sparresultat {
    Visningsinställningar inställningar;
    Datainställningar data;
    bool omstart = false;
};
Sparresultat nya_inställningar(const Dialogvärden& v, const Visningsinställningar& nu,
                               const Datainställningar& nu_data, const std::string& Size_Innan, Data& d);

// The restart decision: false when the size list's choice is the one loaded and
// the width and height boxes show the stored size. Throws Körfel when the stored
// width or height is no number.
bool omstart_behövs(const std::string& Size_screen, const std::string& Size_Innan,
                    const std::string& Size_Width, const std::string& Size_Height, std::string_view Text_Bredd,
                    std::string_view Text_Höjd);

// Puts the file's settings of `ny` (and the mode before the save) into `mål`,
// leaving the working companions as they are.
void sätt_sparade(Visningsinställningar& mål, const Visningsinställningar& ny);

// ---- Captions and sounds ---------------------------------------------------------

// The kind of name entry in force, as Label_SHOW names it: none while names are
// not entered at the display, otherwise by the schedule's registration mode.
std::string show_text(int16 Auto_Namn, int16 SHOW_Funktion);

// The four sound boxes (index 0 Check1 "Bricka kvar" .. 3 Check4 "Cafe Slut")
// from Sound_var, read from its last character backwards; only "1" ticks.
std::array<bool, 4> ljudrutor(std::string_view Sound_var);
// Sound_var from the four boxes: Check4 first, Check1 last.
std::string ljudtext(const std::array<bool, 4>& rutor);

}  // namespace inst
