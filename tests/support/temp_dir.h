#pragma once
// A fresh folder for one test, mapped as drive C: so that the program's Windows
// path texts ("C:\ombrasko\...") land inside it; removed afterwards. Beside it
// a private folder of the test's own is the user's runtime folder
// (XDG_RUNTIME_DIR) while it lasts, so that the locks a load takes against a
// second copy lie there, not among the user's own files, and tests running
// side by side never meet on one.
#include <filesystem>
#include <optional>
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
    // The runtime folder beside it (made 0700).
    const std::filesystem::path& körmapp() const { return körmapp_; }

private:
    std::filesystem::path path_;
    std::filesystem::path körmapp_;
    std::optional<std::string> förra_körmapp_;  // XDG_RUNTIME_DIR before
};

// The folder of the test fixtures (tests/ in the source tree).
std::filesystem::path fixtures();
// The bytes of a fixture file, given by its path below fixtures(); empty when missing.
std::string fixturtext(const std::filesystem::path& del);
