#pragma once
// The display's own settings, as the settings file Ombrasko_Show_inst.txt keeps
// them, and the start-up's reader of that file. No widget is needed here: the
// main window holds the settings by deriving from Visningsinställningar, and a
// test reads lines into a plain object.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/Data.h"

// Every setting of the own settings file, with the working companions that the
// reader fills from the same lines.
struct Visningsinställningar {
    std::string Size_screen;
    std::string Size_Width;
    std::string Size_Height;
    int16 Screen2 = 0;
    std::string Start_Screen2;
    // Mapp_Dator and Mode live in Data (the data module reads them too).
    std::string Mode_Innan;
    std::string Comport;
    std::string Mapp_Speldator;
    int16 Tid_Startupp = 0;
    int16 Tid_Startupp1 = 0;
    int16 Tid_Välkommen = 0;
    int16 Tid_Starttid = 0;
    int16 Tid_rond = 0;
    int16 Tid_rondshow = 0;
    int16 Tid_Varning = 0;
    int16 Tid_Visares = 0;
    int16 Tid_byte = 0;
    int16 Tid_Pretime = 0;
    int16 Tid_paus = 0;
    int16 Tid_Visacafe1 = 0;
    int16 Tid_Visacafe2 = 0;
    int16 Tid_Visasista = 0;
    int16 Paus_rond = 0;
    int16 Pair = 0;
    int16 Autopaus = 0;
    int16 Cafepair = 0;
    int16 Lastpair = 0;
    int16 Auto_Namn = 0;
    int16 Auto_Starttimer = 0;
    int16 Auto_Visatimer = 0;
    int16 Auto_Rondslut = 0;
    int16 Auto_Visares = 0;
    int16 Auto_Rondadd = 0;
    int16 Auto_Visasista = 0;
    int16 Auto_Visacafe = 0;
    int16 Auto_Parbort = 0;
    int16 Auto_Frispel = 0;
    int16 Infoval = 0;
    std::string Infotext;
    std::string Infotext_Tid;
    std::string Infotext_Total;
    std::string Infotext_Forecolor;
    std::string Infotext_Backcolor;
    std::string FrameBild;
    int16 Reklam = 0;
    std::string Reklam_Tid;
    std::string Reklam_Period;
    int16 Reklam_Egen = 0;
    int16 ReklamStart = 0;
    int16 ReklamVisa = 0;
    int16 ReklamVisa_Räknare = 0;
    int16 ReklamStartTid = 0;
    int16 Reklam_Räknare = 0;
    int16 Bildrond = 0;
    int16 Rondvisa = 0;
    int16 Rondtid = 0;
    int16 Fjärr_Aktiv = 0;
    int16 Fjärr_Auto = 0;
    int16 Fjärr_Port = 0;
    std::string Antalfel;
    std::string Sound_var;
};

// The settings of the file that the data module holds (the module's readers
// need them too): the computer name and the mode, and the four text flags.
struct Datainställningar {
    std::string Mapp_Dator;
    std::string Mode;
    std::string Felrapportflagga;
    std::string Loggflagga;
    std::string Monitorstatus;
    std::string Monitorcount;
};

// The module's own member behind each of them.
std::string& datafält(Data& d, std::string Datainställningar::*m);
Datainställningar datainställningar(const Data& d);
void sätt_datainställningar(Data& d, const Datainställningar& t);

// How a line's value is written: the text as it is, the text without blanks
// at its ends, or an integer's decimal digits ("-" in front when negative).
enum class Skrivform { Text, Trimmad, Tal };

// One line of the settings file: its key (lower case, as the file writes it),
// the member it stores, its default and how its value is written. Exactly one
// of the three member pointers is set: a text or an integer of
// Visningsinställningar, or a text of the data module. Integers are read with
// inställningstal(); texts are taken as they stand. `har_grundvärde` is false
// for the two keys whose member keeps its text when the defaults are set.
struct Inställningsnyckel {
    std::string_view nyckel;
    std::string Visningsinställningar::*text = nullptr;
    int16 Visningsinställningar::*heltal = nullptr;
    std::string Datainställningar::*datatext = nullptr;
    bool har_grundvärde = true;
    std::string_view grundtext = {};  // UTF-8 in the source; Windows-1252 when set
    int16 grundtal = 0;
    Skrivform form = Skrivform::Trimmad;
};

// The 63 keys in the order in which the settings dialog writes the file.
extern const std::array<Inställningsnyckel, 63> Inställningsnycklar;

// The computer in the default of [spelmapp] (followed by "\c").
inline constexpr std::string_view Standarddator = "SPELDATOR";

// Every setting gets its default: the table's values, the working companions
// with theirs, `Mapp_Speldator` empty (the reader gives it its default).
void sätt_grundvärden(Visningsinställningar& s, Data& d);

// An integer setting's value: the whole text in the system's number format or
// "&H" with hexadecimal digits, blanks around it allowed, rounded halves to even.
// Throws Körfel 13 (no number) or 6 (outside -32768..32767).
std::int16_t inställningstal(std::string_view värde);
// The same for a 32-bit colour number.
std::int32_t färgtal(std::string_view värde);
// The same two without throwing: the error number (13 or 6), or 0 and the
// value in `ut`.
int prova_inställningstal(std::string_view värde, std::int16_t& ut);
int prova_färgtal(std::string_view värde, std::int32_t& ut);

// The longest club root a [mode] line makes (the computer's name in front of
// the root): the longest path Windows takes. A longer root leads nowhere; it
// is refused (error 52) and the roots stay as they were, so that no file of
// repeated [mode] lines can grow the root line by line.
inline constexpr std::size_t Längsta_klubbrot = 260;

// A computer name that may be joined into a network path "\\" + name + "\...":
// the computer, optionally followed by "\" and one share ("KASSA", "KASSA\c",
// "KASSA\c\"), in any letters, blanks included. Refused is only what would lead
// the path elsewhere: a "." or ".." part, a name that begins with "\" or "/"
// (rooted) or a part that names a drive ("C:"), and more than one folder level
// below the computer. Doubled or trailing separators fold away. The empty name
// is no computer name. The settings dialog checks the names it saves and tests
// with it, and the reader below the names it reads.
bool är_datornamn(std::string_view namn);

// A computer name of the file's key `nyckel` that the reader below refuses: a
// [mapp] or [spelmapp] value that is given (an empty name builds no computer
// into a path) and fails är_datornamn; the account computer may also be this
// computer, "C:". The settings dialog's save refuses the same names.
bool oanvändbart_datornamn(std::string_view nyckel, std::string_view värde);

// Reads the lines of the own settings file into the settings and the data
// module, reporting the values that cannot be converted under the procedure
// name `procedur` (within a read of the file, the first few of a kind and a
// summary of the rest); the member then keeps its value. A line without a key (no
// "]", or "]" first) is reported and its text goes to the key of the line before.
// A computer name ([mapp], [spelmapp]) that is not empty, not "C:" for the
// account computer, and fails är_datornamn is reported (error 52) and not taken
// (the member keeps the name it had): it never reaches a path; so is a [mode]
// line that would make a root longer than Längsta_klubbrot.
// Returns the colour of the picture frame when a [framebild] value converted.
// A line without a key is reported naming `fil`, the file the lines come from.
std::optional<std::int32_t> läs_egna_inställningar(const std::vector<std::string>& rader,
                                                   Visningsinställningar& s, Data& d,
                                                   std::string_view procedur, std::string_view fil = {});

// The start-up's read of the own settings file at `fil`: its lines, read whole
// within the bound of the file's kind, through läs_egna_inställningar as one
// read of the file. A file that cannot be read is reported once under
// `procedur` and the settings keep their values (no colour).
std::optional<std::int32_t> läs_egna_inställningsfilen(const std::string& fil, Visningsinställningar& s, Data& d,
                                                      std::string_view procedur);
