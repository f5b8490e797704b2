#pragma once
// The picture channels as plain rules: which picture files a folder offers, the
// random draw among them, how a picture is shrunk to its space and placed, and
// the once-a-second schedule of the round, information and list channels. The
// window (pictures_window.cpp) reads its settings and controls, runs these rules
// and applies what they return to its image controls and frames. Nothing here
// knows Qt.
//
// Positions and sizes are twips (15 to the pixel).
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bilder {

using int16 = std::int16_t;

// The kinds of picture, each with its own image control, space and place.
enum Bildtyp : int16 {
    Info_på_resultatsidan = 0,  // Image3 on the main page
    Info_egen_sida = 1,         // Image1 on the picture page Frame(3)
    Lista_utan_par = 2,         // Image2 centred under the title, nobody registered yet
    Lista_bredvid = 3,          // Image2 at the right edge beside the list
    Rondbild = 4,               // Image4 in the clock frame
};

// The picture folders: the same on every computer, whatever the club root and mode.
inline constexpr std::string_view Mapp_rond = "C:\\ombrasko\\bilder-rond\\";
inline constexpr std::string_view Mapp_info = "C:\\ombrasko\\bilder-info\\";
inline constexpr std::string_view Mapp_lista = "C:\\ombrasko\\bilder-lista\\";

// The picture files of a folder (a path text with a trailing backslash): the
// names (without folder) of the files ending in ".jpg", then ".gif", then
// ".bmp", compared without regard to case, each group in the listing's order.
// Hidden files (a leading ".") are left out. A folder may hold any number of
// pictures: the listing reads the first platform::Största_antal_namn names of
// the folder, and `fler` says that it holds more. Nothing but the folder is
// looked at: a name where nothing stands (a link that leads nowhere) is found
// when it is drawn.
struct Bildfiler {
    std::vector<std::string> namn;
    bool fler = false;
};
Bildfiler lista_bildfiler(const std::string& Bildmapp);
// The names alone.
std::vector<std::string> bildfiler(const std::string& Bildmapp);

// The program's random numbers: uniform in [0, 1), starting from the same state at
// every start of the program, so a club sees the same order of pictures each
// evening and a test can foresee the draw.
// (The standard's Mersenne twister, whose sequence is the same on every machine.)
class Slump {
public:
    static constexpr std::uint32_t Frö = 20061;
    double nästa() { return static_cast<double>(gen_()) / 4294967296.0; }  // [0, 1)

private:
    std::mt19937 gen_{Frö};
};

// The draw: an index 0..antal-1; with three or more files never `Senaste` again.
// `Senaste` becomes the drawn index. antal must be above 0. The index holds any
// count of files a folder may offer.
int dra(int antal, int& Senaste, Slump& slump);

// The space a kind fits into, read from the window's frames and labels.
struct Bildytor {
    double Frame1_bredd = 0, Frame1_höjd = 0;
    double Frame2_bredd = 0, Frame2_höjd = 0;
    double Frame3_bredd = 0, Frame3_höjd = 0;
    double Headertxt_topp = 0, Headertxt_höjd = 0;
    double footer_topp = 0;
    double Text_Antal_topp = 0;
    double Mini2_topp = 0, Mini2_höjd = 0;
    double Mini3_topp = 0, Mini3_höjd = 0;
    bool Mini3_har_text = false;  // the caption of Tidtagare_Mini3 is not empty
    // The top of the room the check-in's proposals and their status line take
    // above the guidance line (0: the page has none). The list picture shown
    // while nobody is registered ends above it.
    double Förslag_topp = 0;
};

struct Bildplats {
    double left = 0, top = 0, width = 0, height = 0;
    int varv = 0;  // shrinking passes taken
};

// The size and place of a picture of `bredd` x `höjd` (its natural size) for the
// kind: while it does not fit, the factor f (from 1) goes down by 0.001 and the
// current size is multiplied by f, at most until f falls below 0.1 (900 passes);
// a picture that fits at once keeps its size (never enlarged). Then it is placed
// as its kind is. The list picture of a page where nobody is registered yet fits
// between the title and the footer, or the proposals' room when that is higher.
Bildplats passa_bild(int16 typ, double bredd, double höjd, const Bildytor& y);

// ---- The channels ---------------------------------------------------------------

// The settings that the channels read on every tick (the window's members of the
// same names).
struct Kanalinställningar {
    int16 Bildrond = 0, Rondtid = 60, Rondvisa = 50;
    int16 Reklam = 0;
    std::string Reklam_Tid = "10", Reklam_Period = "60";
    int16 Reklam_Egen = 0;
    int16 ReklamStart = 0, ReklamStartTid = 60, ReklamVisa = 50;
};

// What the other parts of the program leave for the channels at the start of a tick.
struct Kanalläge {
    int16 Klockläge = 0;            // 0 idle
    int16 Antal_par = 0;            // pairs or players of the competition
    bool bordsplacering = false;    // the table-assignment banner is visible
    std::array<bool, 4> ram{};      // Frame(0)..Frame(3) visible
};

// The channels' own state; all of it lasts for the life of the program.
struct Kanaler {
    int16 Bildrond_Timer = 0;   // seconds counter of the round channel
    int16 Reklam_Timer = 0;     // seconds counter of the information channel
    bool Rondbild_visas = false;
    bool Reklam_visas = false;
    int16 Sparad_ram = 0;       // the frame shown when the picture page went up
    bool Bildsida_uppe = false;  // the picture page Frame(3) is up, put there by the channel
    // A full-screen information picture is on its way: the page goes up when
    // it is ready (bildsidan_klar), while its show time lasts.
    bool Bildsida_väntar = false;
};

// One thing a tick does, in order.
struct Kanalsteg {
    enum Vad {
        Dölj_bild,  // hide the image control of kind `nr` (0 Image3, 1 Image1, 2/3 Image2, 4 Image4)
        Hämta_bild,  // set the folder `mapp` and draw, load and place a picture of kind `nr`
        Visa_ram,    // show Frame(nr)
        Dölj_ram,    // hide Frame(nr)
        Rita_om,     // ask the main page for a rebuild (Pip_väntar)
    };
    Vad vad;
    int16 nr = 0;
    std::string_view mapp = {};
    bool operator==(const Kanalsteg&) const = default;
};

// One tick of the three channels, in the order round, information, list. The
// countdowns of the list channel are the window's (the settings reader sets
// them); `Reklam_Räknare` and `ReklamVisa_Räknare` are updated here.
//
// The picture page: a full-screen information picture's show phase asks for
// the picture, and the page goes up only when the picture is ready
// (bildsidan_klar), so that the room never sees an empty page over the clock
// or the lists. When it goes up, the frame that was shown is remembered and
// the page covers the window; when it comes down (its show time over, the
// channel switched off, the banner shown or the choice of page changed), the
// page is hidden and the remembered frame is shown again, once, unless another
// part of the program has shown a frame meanwhile. So the screen is never
// left with no frame, nor with two.
std::vector<Kanalsteg> kanaltick(Kanaler& k, const Kanalinställningar& s, const Kanalläge& l,
                                 int16& Reklam_Räknare, int16& ReklamVisa_Räknare);

// The change of the full-screen information picture has ended; `bild` says
// whether the picture page has a picture to show (the new one, or the one it
// kept when none could be read). While the show phase that asked for it lasts,
// the page goes up with it, over the frames `ram` (Frame(0)..Frame(3) visible);
// with no picture the room keeps the page it has.
std::vector<Kanalsteg> bildsidan_klar(Kanaler& k, const std::array<bool, 4>& ram, bool bild);

// A 16-bit counter one up, stopping at its largest value; one down, stopping at
// its smallest.
int16 upp(int16 v);
int16 ned(int16 v);

// ---- The pictures that could not be read ------------------------------------------

// Pictures that failed to load are said once and passed over until the file
// changes (its modification time), so a broken file never holds the picture back
// nor fills the error report. A draw leaves them out by their path alone,
// without looking at them; each change of picture looks at a few of the
// folder's broken files again, in turn, and one whose time is not the time it
// failed with (changed, or gone) is offered again.
struct Trasiga_bilder {
    std::map<std::string, std::int64_t> filer;  // path text -> its modification time when it failed
    std::map<std::string, std::string> prövad;  // folder -> the path of it looked at again last
    // The failures found and not yet said, by path: said by the next changes
    // of their folder (osagda_i), forgotten with their file.
    struct Osagt {
        std::string procedur;
        int nummer = 0;
        std::string beskrivning;
    };
    std::map<std::string, Osagt> osagda;
    // Known to have failed, whatever it holds now.
    bool känd(const std::string& sökväg) const { return filer.count(sökväg) > 0; }
    void lägg_till(const std::string& sökväg, std::int64_t tid) { filer[sökväg] = tid; }
    // Looks again at up to `antal` of the broken files of `mapp` (a path text
    // with its trailing backslash), those after the one looked at last, and
    // forgets those that changed. The number looked at.
    int pröva_igen(const std::string& mapp, int antal);
    // The failures of `mapp` that wait to be said, taken out of the waiting,
    // in path order, those of files known broken still.
    std::vector<std::pair<std::string, Osagt>> osagda_i(const std::string& mapp);
};

// A change of picture tries files until one is read: no more than
// Största_antal_försök, of which no more than Största_antal_avkodningar get as
// far as the decoder (their header was a picture's within the bounds), and it
// says no more than Största_antal_sagda failures (each holds the window for
// the report's pause); the failures it finds beyond them wait, and the next
// changes say them first. So a folder of many broken files costs a change a
// bounded few reads, decodes and pauses, and its good pictures are found
// within a few changes.
inline constexpr int Största_antal_försök = 1000;
inline constexpr int Största_antal_avkodningar = 3;
inline constexpr int Största_antal_sagda = 3;
// The broken files of a folder one change of picture looks at again.
inline constexpr int Omprövningar_per_byte = 3;

// The picture an image control shows: the kind it was placed as, its file and
// its natural size (twips), so that it can be placed again when the room it
// was fitted to changes. `typ` is -1 before the control's first picture.
struct Visad_bild {
    int16 typ = -1;
    std::string sökväg;
    double bredd = 0, höjd = 0;
};

// The image control of a kind: 0 Image3, 1 Image1, 2 Image2 (kinds 2 and 3), 3 Image4.
inline int kontroll_för(int16 typ) { return typ == Lista_bredvid ? 2 : typ == Rondbild ? 3 : typ; }

// A change of picture under way for one image control (see börja_byte).
struct Bildbyte {
    int16 typ = -1;                  // -1: none under way
    std::string mapp;                // the folder, with its trailing backslash
    std::vector<std::string> filer;  // its files not yet tried, less those known broken
    std::size_t senaste = 0;         // the index in `filer` drawn last
    int försök = 0;                  // files drawn to be read
    int avkodningar = 0;             // ... of them handed to the decoder
    int sagda = 0;                   // failures said
    bool pågår() const { return typ >= 0; }
};

// All the state of the picture channels of one window.
struct Bildläge {
    Kanaler kanaler;
    std::string Bildmapp;                   // the folder of the next draw
    std::vector<std::string> Bildlista;     // the files of the last listing
    std::array<int, 5> Bildval{};           // per kind: the index drawn now
    std::array<int, 5> Senaste_bild{};      // per kind: the index drawn last time
    Slump slump;
    Trasiga_bilder trasiga;
    std::array<Visad_bild, 4> visade;       // per image control (kontroll_för)
    std::array<Bildbyte, 4> byten;          // per image control: the change under way
    // Per image control: the number of its latest order to read a picture;
    // a result of another is no longer wanted.
    std::array<std::uint64_t, 4> beställningar{};
};

// A picture of kind `typ` among `filer` (the folder's listing less the files
// that could not be read): the list is kept as `Bildlista`, the draw goes into
// `Bildval` and `Senaste_bild`. None when the list is empty (nothing changes).
std::optional<std::string> välj_bild(Bildläge& b, int16 typ, std::vector<std::string> filer);

// One change of picture, step by step: the files are read elsewhere (a
// worker), one at a time, and each result leads to the next step.
//
// börja_byte starts a change of kind `typ` from the folder `b.Bildmapp`, whose
// picture files are `filer`: a few of the folder's broken files are looked at
// again (Omprövningar_per_byte), and the others known broken are left out.
// nästa_försök draws the next file to read (välj_bild), or none when the
// folder offers no more or the change has reached its bounds: the control
// then keeps what it shows, and the next change tries others. A file that is
// not read (försök_misslyckades; `avkodad` when it got as far as the decoder)
// is kept as broken, with its modification time, and left out of the next
// draws of this change and of later ones. No file is looked at but those
// drawn and those looked at again.
Bildbyte börja_byte(Bildläge& b, int16 typ, std::vector<std::string> filer);
std::optional<std::string> nästa_försök(Bildläge& b, Bildbyte& p);
void försök_misslyckades(Bildläge& b, Bildbyte& p, const std::string& sökväg, bool avkodad);

}  // namespace bilder
