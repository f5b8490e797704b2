#pragma once
// Files as the program uses them: opened, read or written whole and closed in
// one call. Every path is a path text (see paths.h). Functions return 0 or the
// run-time error number of what went wrong (53 file not found, 76 path not
// found, 70 permission denied, 75 path/file access error, 57 device I/O error).
//
// Every file is opened the one way of file_walk.h, which never waits: a link
// in a folder that another account may write is followed only when this user
// or root owns it, on every step of the path (70 otherwise); a file with more
// than one name there is refused too (70); only a plain file is read or
// written (75 for a folder, a pipe, a device, or a file under another
// program's lease, or one whose one name could not be judged in time: see
// öppna_på_plats). A refused file is not touched, nor is any link on its way.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// No bound on the size of a file read.
inline constexpr std::uint64_t Ingen_gräns = UINT64_MAX;

// The most names one listing of a folder reads: a folder that holds more
// (another account's, or a folder filled by mistake) is listed as far as that,
// so that no folder's size can slow a step of the program. A club's picture,
// sound and account folders hold tens of files.
inline constexpr std::size_t Största_antal_namn = 10000;

// The file's lines, without their ends; lines end in CR LF or LF. A file
// larger than `gräns` gives no lines (75), as läs_allt; so does one of more
// lines than a file of that bound holds of real lines (on average
// fewer than 8 bytes a line), whose lines would cost tens of times its size.
int läs_rader(std::string_view sökväg, std::vector<std::string>& rader, std::uint64_t gräns = Ingen_gräns);
// The same, for a file that may fail part-way: when the read fails after some
// bytes, `rader` holds the lines that were read whole (ended by their line end)
// before the failure, and the error number is returned. A file larger than
// `gräns` gives no lines (75), as läs_allt.
int läs_rader_så_långt(std::string_view sökväg, std::vector<std::string>& rader,
                       std::uint64_t gräns = Ingen_gräns);
// The file's bytes. A file larger than `gräns` is not read (75, nothing kept):
// a reader of a file the program writes itself, in a folder others may write,
// reads no more than the program would write there.
int läs_allt(std::string_view sökväg, std::string& innehåll, std::uint64_t gräns = Ingen_gräns);
// The last `antal` bytes of the file (all of it when it is shorter), and its
// size in `storlek`: for a look at the end of a file of any length that reads
// no more than that end.
int läs_slutet(std::string_view sökväg, std::uint64_t antal, std::string& innehåll, std::uint64_t& storlek);
// One file read on one look-up of its path: what finns_fil and then läs_allt
// (or läs_rader) do on the same path, without the file vanishing or turning
// into a folder between the two. Opening asks nothing of the failure injection;
// reading asks it as läs_allt does. The file is read once.
class Läsfil {
public:
    explicit Läsfil(std::string_view sökväg);
    ~Läsfil();
    Läsfil(const Läsfil&) = delete;
    Läsfil& operator=(const Läsfil&) = delete;
    // As finns_fil: a file (not a folder, a pipe or a device) lies at the
    // path, also one that may not be read (no right to it, a link or a name
    // refused, a lease): its read then gives the error.
    bool finns() const { return finns_; }
    // The file's size in bytes when it was opened (0 when unknown).
    std::uint64_t storlek() const { return storlek_; }
    // As läs_allt and läs_rader, with the same error numbers and bound.
    int läs_allt(std::string& innehåll, std::uint64_t gräns = Ingen_gräns);
    int läs_rader(std::vector<std::string>& rader, std::uint64_t gräns = Ingen_gräns);

private:
    std::string sökväg_;
    int fd_ = -1;
    int fel_ = 0;
    bool finns_ = false;
    std::uint64_t storlek_ = 0;
};

// The one append of the program: every line that another program reads, or
// that the next line is written after, goes through it. It notes the file's
// length, writes the whole text at the end of the file (one system call when
// the system takes it whole), and on any failure cuts the file back to that
// length, or removes the file when it made it. A failing close is checked
// against the file: when the whole text stands at its end the append succeeded.
// So 0 means the text is in the file exactly once, and any other number means
// the file is as it was: a retry never doubles a line, and nothing is left for
// the next text to be glued to. Creates the file when missing (not its folder);
// an empty text only creates it.
int lägg_till(std::string_view sökväg, std::string_view text);
// Appends text and CR LF in one append.
int lägg_till_rad(std::string_view sökväg, std::string_view rad);
// Writes the lines, each followed by CR LF, replacing the file. Only a plain
// file, or a name where nothing is yet, is written, as by the two below.
int skriv_rader(std::string_view sökväg, const std::vector<std::string>& rader);
// Writes the bytes as they are, replacing the file.
int skriv_allt(std::string_view sökväg, std::string_view innehåll);
// The same, writing over the file's old bytes and then cutting it to the new
// length where it exists. A file cut to nothing and written again costs some
// file systems a flush to the disk on closing (milliseconds for a large file);
// this costs none.
int skriv_över(std::string_view sökväg, std::string_view innehåll);
// Replaces the file whole: the bytes go into a temporary file beside it, which
// is flushed to the disk and then renamed over the file. On any failure the
// temporary file is removed and the file keeps its former content. A file that
// may not be written (write-protected) is not replaced: 70, nothing written.
// The new file has the replaced one's permission bits (never a set-user-ID,
// set-group-ID or sticky bit), and its owner and group as far as this user may
// give them; until then nobody else may read it. In a folder another account
// may write, those are taken only from a plain file of this user's own with one
// name: any other file there is replaced by one with the rights of a new file
// (0666 less the process's mask). Where the mount refuses to set bits, the
// file has the bits the mount gives. A file with a second name is not refused
// here (as it is for a read or a write into it): a new file takes its name's
// place, and the other name keeps the old bytes.
// A symbolic link stays: the file it points to is replaced, beside itself.
// Links are judged as for every file (see the top); links that point round in
// a ring are refused (75).
// Where the folder lets this user make no file, or not rename over this one
// (a folder without the right to write, a shared folder with the sticky bit
// holding another account's file), the file is written in place: its old
// bytes read first, the new ones written over them, the file cut to their
// length and flushed, keeping its owner and rights. A file there larger than
// the program writes (4 MB, or twice the new bytes when they are more) is
// refused (75) and left as it is, its bytes not read. A failure part-way there
// writes the old bytes back and cuts the file to its old length (a file made
// there is removed), and is reported. A file this user may write but not read
// has no such way back: a failure part-way there is reported and may leave it
// short. Nothing guards that write against the program being stopped, or the
// power failing, while it goes on: the file may then be left part-written.
// The injection is asked for a write of the file itself (it may fail half-way:
// then the write in place stops there and fails, the old bytes put back; the
// replace by rename goes on without it), then for the temporary one
// (tillfälligt_namn: it may fail half-way; 70 is a folder that refuses the new
// file), its rights (70 is a mount that refuses the bits) and its rename (70 is
// a folder that refuses the rename).
int ersätt_fil(std::string_view sökväg, std::string_view innehåll);
// The text of a report of a file that could not be read or written: the
// error's description and the file's path text.
std::string filfel(int fel, std::string_view sökväg);

// The name of the temporary file that ersätt_fil writes beside `sökväg`.
std::string tillfälligt_namn(std::string_view sökväg);

// Renames a file within its folder or to another folder; fails (75) when the
// new name exists already.
int byt_namn(std::string_view från, std::string_view till);
// Cuts the file back to its first `längd` bytes.
int korta_fil(std::string_view sökväg, std::uintmax_t längd);
// The file's size in bytes; none when it is missing.
std::optional<std::uintmax_t> filstorlek(std::string_view sökväg);

// What stands at a path, judged as the one open judges it (see the top): a
// link is followed only where it may be, and a look never goes where the open
// would not.
enum class Vid_namnet {
    Inget,   // nothing (nor a folder on the way)
    Fil,     // a plain file that may be read or written
    Mapp,    // a folder
    Annat,   // a pipe, a device, a socket, links in a ring: no file to read
    Vägrad,  // a link or a name refused, or no right to look
};
Vid_namnet vid_namnet(std::string_view sökväg);
// A plain file that may be used stands at the path (vid_namnet is Fil).
bool finns_fil(std::string_view sökväg);
// A folder stands at the path (vid_namnet is Mapp).
bool finns_mapp(std::string_view sökväg);
// Whether another account than this user and root may write in the folder at
// the path, as the one open judges a folder (writable by its group or by all,
// or owned by another account). False when no folder stands there.
bool andra_får_skriva_i(std::string_view mapp);
// Whether the system's own protection of hard links is off
// (fs.protected_hardlinks is 0): any account may then give a file of this
// user's a second name in a folder it may write. False when the setting
// cannot be read (no /proc, another system). Read again once a minute at the
// most.
bool hårdlänksskydd_av();
// Makes one folder (its parent must exist); 75 when it exists already.
int skapa_mapp(std::string_view sökväg);
// Copies a file of no more than `gräns` bytes (75 for a larger one, nothing
// copied): its bytes read whole and written by ersätt_fil, so the copy holds
// the whole file or is not made (an older copy stays as it was).
int kopiera_fil(std::string_view från, std::string_view till, std::uint64_t gräns);
int ta_bort_fil(std::string_view sökväg);
// Last modification, nanoseconds since the epoch; none when the file is missing.
std::optional<std::int64_t> ändringstid(std::string_view sökväg);
// The names one listing of a folder gives: of the first Största_antal_namn
// entries the folder gives (files and folders alike, in the folder's own
// order), those asked for, in name order; and whether the folder holds more
// entries than were read. A missing folder, or one that cannot be read, gives
// no names.
struct Namnlistning {
    std::vector<std::string> namn;
    bool fler = false;  // the folder holds more than Största_antal_namn entries
};
// Names (Windows-1252) of the files in a folder: any entry but a folder.
Namnlistning lista_filer(std::string_view sökväg);
// Names of the folders in a folder.
Namnlistning lista_mappar(std::string_view sökväg);
// The names alone, for a caller that needs not know whether there were more.
std::vector<std::string> filer_i_mapp(std::string_view sökväg);
std::vector<std::string> mappar_i_mapp(std::string_view sökväg);

// Failing file operations on purpose, for tests of the failure paths. While an
// injection is set, every operation above that writes, renames, cuts or deletes
// (and every read) asks it first with the operation and the path text; a number
// other than 0 makes the operation fail with that error, touching nothing.
// An append or a read can be made to fail later instead, as a disk that fills
// up or a share that drops does:
//   Halvvägs       half the text is written (half the file read), then the
//                  write (read) fails; for ersätt_fil, in its temporary file,
//                  or asked for the file itself, in its write in place;
//   Vid_stängning  the whole text is written, then closing the file fails
//                  (appends only; for any other operation it fails at once).
// Rättigheter is the step of a whole-file replace that gives the new file the
// old one's rights. The system call in that step can be replaced by a test as
// well (file_calls.h), to give the answers of a file system that refuses it.
enum class Filoperation { Läs, Skriv, Lägg_till, Byt_namn, Korta, Ta_bort, Kopiera, Rättigheter };
enum class Felläge { Före, Halvvägs, Vid_stängning };
struct Injicerat {
    int fel = 0;
    Felläge läge = Felläge::Före;
    // A bare number is a failure before the operation touches anything.
    Injicerat(int e = 0, Felläge l = Felläge::Före) : fel(e), läge(l) {}
};
using Felinjektion = std::function<Injicerat(Filoperation, std::string_view sökväg)>;
// Sets the injection (an empty function removes it) and returns the previous one.
Felinjektion sätt_felinjektion(Felinjektion f);

// The first name a listing of a folder gives, folders included, as Windows
// lists a folder: "." for any folder that can be opened. Empty when the folder
// does not exist; `fel` holds the error number when it cannot be listed.
struct Mapplistning {
    std::string namn;
    int fel = 0;
};
Mapplistning första_namn(std::string_view mapp);
// The same, waiting at most `gräns_ms` for the answer: a folder on a computer
// that does not answer can hold a listing for long. After the bound the answer
// is error 52, and the listing is left to end on its own. `lista` lists
// (första_namn unless a test gives another).
Mapplistning första_namn_inom(std::string_view mapp, int gräns_ms,
                              const std::function<Mapplistning(const std::string&)>& lista = första_namn);

// A line of the "[key]value" form: the key is the text between the leading "["
// and the first "]", the value everything after that "]", untrimmed. False when
// the line does not begin with "[" or has no "]".
bool nyckelrad(std::string_view rad, std::string& nyckel, std::string& värde);

}  // namespace platform
