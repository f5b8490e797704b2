#pragma once
// Paths. The program builds Windows path texts ("C:\ombrasko\show\x.txt",
// "\\computer\ombrasko\show\x.txt") and keeps them as texts: they are logged,
// shown and written into files. Only at the file-system call does a text become a
// native path, through native_path().
//
// On Linux a drive letter maps to a folder and \\computer\share\... to
// <network root>/computer/share/...; each component that does not exist with
// that exact case is found without regard to case, as Windows would. Roots:
//   OMBRASKO_DRIVE_<L>   folder for drive L: (for example OMBRASKO_DRIVE_C=/srv/club)
//   OMBRASKO_NETWORK     folder in which \\computer\share lies as computer/share
// or the program's options --drive L=DIR and --network DIR. Defaults:
// $XDG_DATA_HOME/ombrasko-show/drive_<l> and $XDG_DATA_HOME/ombrasko-show/network
// ($XDG_DATA_HOME defaulting to ~/.local/share, ~ being HOME or, without it, the
// home the user database names when it is there; a relative XDG_DATA_HOME or
// HOME counts as not set, and so does an absolute HOME that is not an existing
// folder, while an absolute XDG_DATA_HOME that is missing is made, as the XDG
// base directory rules say). A user with no home has no default folders: they
// are then taken as lying under /nonexistent, which is never there.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The native path of a path text (Windows-1252). Texts that are already native
// absolute paths ("/...") are taken as they are. A ".." component never reaches
// above the drive's folder or the share's ("C:\..\etc" is C:\etc), nor above
// the working folder for a relative text. It looks for a name in another case
// following any link on the way: the program reads, writes, looks at and lists
// files only through the walk of file_walk.h, which judges every link, and
// uses this for the mapping of texts alone.
std::filesystem::path native_path(std::string_view text);

// native_path and what lies there, from the same look: the kind of file
// (following symbolic links), not_found when nothing is there.
struct Upplöst {
    std::filesystem::path väg;
    std::filesystem::file_type typ = std::filesystem::file_type::not_found;
};
Upplöst upplös(std::string_view text);

// For the walk of file_walk.h, whose own operation is the look: the native
// path with every component as given, made from the text without asking the
// file system, and where the names begin that may be found in another case.
class Native_väg {
public:
    explicit Native_väg(std::string_view text);
    const std::string& som_given() const { return väg_; }
    // The first bytes of som_given() that are the drive's or share's folder (or
    // the working folder's "."): names there are taken as given; a name after
    // them that is not there as given may be found in another case. For a
    // native path text, all of it.
    std::size_t fast_del() const { return som_den_står_ ? väg_.size() : bas_; }

private:
    std::string väg_;
    std::size_t bas_ = 0;         // the first bas_ bytes are the drive's or share's folder
    bool som_den_står_ = false;  // a native path, taken as it stands
};

// The name in the open folder `mapp` that equals `namn` (UTF-8) without
// regard to case, as Windows finds a name (the name itself when it is there);
// none when no entry does or the folder cannot be listed. `mapp` is closed.
// A folder is listed from its start at most once a pass (platform::ny_omgång,
// host.h), and again whenever it has changed since (its time of change, to the
// nanosecond, and its status's); the listings of the last few folders are
// kept. A listing reads no more than Största_antal_namn names (files.h): a
// name past them in a larger folder is not found in another case, while the
// name as given is found by the walk as ever; such a search is noted for
// kapade_sökningar below.
std::optional<std::string> namn_i_annat_skiftläge(int mapp, std::string_view namn);

// The searches for a name in another case that such a bound cut short since the
// last call: for each folder, a path text (Windows-1252), the names looked for
// there and not found among the names read (a few of them, Windows-1252), and
// whether it still holds more names than a listing reads. A folder said cut
// short before whose listing now ends within the bound comes once with
// `kapad` false. The file layer has no reporter: the caller says them.
struct Kapad_sökning {
    std::string mapp;
    std::vector<std::string> namn;
    bool kapad = true;
};
std::vector<Kapad_sökning> kapade_sökningar();

// A path text from a file (the club's settings, a competition file) as the
// Windows path it is: "/" is a separator as "\" is, and a path that starts at a
// root without a drive ("\folder", "/folder") lies on drive C:, the program's
// drive. Only the command line gives native paths; a text from a file never
// names a native folder outside the drives.
std::string windows_sökväg(std::string_view text);

// The Windows path text of a native path, when it lies under a drive's folder
// ("C:\..."), under the network root ("\\computer\share\...") or, failing
// both, the native path itself with slashes turned to backslashes.
std::string windows_path(const std::filesystem::path& native);

// True when drive L: has a folder to serve: one that --drive or
// OMBRASKO_DRIVE_<L> names, or the default one, which a user without a home
// lacks. Looks on disk only to tell whether the home (HOME's, else the user
// database's) is a folder that is there: once for each value HOME takes, and
// once for the user database's home.
bool enhet_har_mapp(char bokstav);

// Made at program start: drive L's folder, with its parents, when it is the
// default one (no --drive or OMBRASKO_DRIVE_<L> names it) and is missing, as
// drive C: is always there on Windows. A folder that was named is never made (a
// share not mounted, a mistyped name): the start reports it missing instead. A
// folder that cannot be made stays missing, and so is reported the same way.
// False, with nothing made, when the folder is the default one and the user has
// no home for it: the start cannot go on then.
bool skapa_standardenhet(char bokstav);

// The native folder of the drive a path text lies on ("C:\..."), when nothing
// is there; empty when it is there or the text names no drive.
std::filesystem::path saknad_enhetsmapp(std::string_view text);

// The user's home: HOME when it is an absolute folder that is there, else the
// home the user database names when that is one; none for a user without a home.
std::optional<std::filesystem::path> hemmapp();

void sätt_enhet(char bokstav, const std::filesystem::path& mapp);
void sätt_nätverksrot(const std::filesystem::path& mapp);
std::filesystem::path enhetsmapp(char bokstav);
std::filesystem::path nätverksrot();
// Back to the environment's roots (tests use this between cases).
void återställ_rötter();

// True when a name taken from outside (a file's content, a key press, a setting)
// may be joined into a path: not empty, no separators ("\" "/"), no drive (":"),
// not "." or "..", no control characters.
bool är_rent_filnamn(std::string_view namn);

// True when a name taken from outside that may hold folders ("egna\Kort") stays
// inside the folder it is joined to: not empty, not rooted ("\" or "/" first),
// no drive (":"), no ".." part, no control characters.
bool stannar_i_mappen(std::string_view namn);

}  // namespace platform
