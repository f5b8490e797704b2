#pragma once
// A fresh folder for one test, mapped as drive C: so that the program's Windows
// path texts ("C:\ombrasko\...") land inside it; removed afterwards. Beside it
// a private folder of the test's own is the home the user database names while
// it lasts, so that the locks a load takes against a second copy lie there (in
// its .cache/ombrasko-show), not among the user's own files, and tests running
// side by side never meet on one. A private folder of the test's own is also
// the runtime folder (XDG_RUNTIME_DIR) that Qt asks for.
#include <filesystem>
#include <optional>
#include <string>

#include "platform/single_copy.h"

class TempDir {
public:
    TempDir();
    // The folder made in `bas` (for a folder of many files: minnesmapp()).
    explicit TempDir(const std::filesystem::path& bas);
    ~TempDir();
    const std::filesystem::path& path() const { return path_; }
    // Writes a file (bytes as given) at a path relative to the folder, making folders.
    void write(const std::string& relative, const std::string& bytes) const;
    std::string read(const std::string& relative) const;
    bool exists(const std::string& relative) const;
    // The user's home beside it (made 0700), as the lock finds it in the user database.
    const std::filesystem::path& användarhem() const { return användarhem_; }
    // The folder of the locks in it.
    std::filesystem::path låsmapp() const { return användarhem_ / ".cache" / "ombrasko-show"; }

private:
    std::filesystem::path path_;
    std::filesystem::path användarhem_;
    platform::Hemuppslag förra_hemuppslag_;
    std::filesystem::path körmapp_;
    std::optional<std::string> förra_körmapp_;  // XDG_RUNTIME_DIR before
};

// A folder in memory where the system has one (/dev/shm), else the system's
// folder for temporary files: for tests that make tens of thousands of files.
std::filesystem::path minnesmapp();
// Makes `antal` empty files in `mapp` (which must exist), named `förled`, a
// number from `första` on, and `ändelse`: one open and close each.
void skapa_tomma_filer(const std::filesystem::path& mapp, const std::string& förled, int första, int antal,
                       const std::string& ändelse);

// The folder of the test fixtures (tests/ in the source tree).
std::filesystem::path fixtures();
// The bytes of a fixture file, given by its path below fixtures(); empty when missing.
std::string fixturtext(const std::filesystem::path& del);

// Sets the time of change of a folder (or file) an hour back, as that of one
// nothing was made in for a while: the search for a name in another case keeps
// no listing of a folder changed that very moment (a change in the same tick
// of the clock would not show in its time). False when it cannot be set.
bool en_timme_sedan(const std::filesystem::path& p);
