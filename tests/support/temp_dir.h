#pragma once
// A fresh folder for one test, mapped as drive C: so that the program's Windows
// path texts ("C:\ombrasko\...") land inside it; removed afterwards.
#include <filesystem>
#include <string>

class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::filesystem::path& path() const { return path_; }
    // Writes a file (bytes as given) at a path relative to the folder, making folders.
    void write(const std::string& relative, const std::string& bytes) const;
    std::string read(const std::string& relative) const;
    bool exists(const std::string& relative) const;

private:
    std::filesystem::path path_;
};

// The folder of the test fixtures (tests/ in the source tree).
std::filesystem::path fixtures();
// The bytes of a fixture file, given by its path below fixtures(); empty when missing.
std::string fixturtext(const std::filesystem::path& del);

// Sets the time of change of a folder (or file) an hour back, as that of one
// nothing was made in for a while: the search for a name in another case keeps
// no listing of a folder changed that very moment (a change in the same tick
// of the clock would not show in its time). False when it cannot be set.
bool en_timme_sedan(const std::filesystem::path& p);
