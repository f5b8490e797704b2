#pragma once
// Environment variables set (or removed) for one test and put back as they were
// afterwards, so that a test steers what the program reads from the environment
// (the drive folders' defaults under HOME or XDG_DATA_HOME, for one) without
// leaving it changed for the next.
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class Miljö {
public:
    Miljö() = default;
    Miljö(const Miljö&) = delete;
    Miljö& operator=(const Miljö&) = delete;
    ~Miljö() {
        for (auto it = förra_.rbegin(); it != förra_.rend(); ++it) {
            if (it->second) ::setenv(it->first.c_str(), it->second->c_str(), 1);
            else ::unsetenv(it->first.c_str());
        }
    }
    // The variable's value for the test; nullopt removes it.
    void sätt(const std::string& namn, const std::optional<std::string>& värde) {
        const char* nu = std::getenv(namn.c_str());
        förra_.emplace_back(namn, nu ? std::optional<std::string>(nu) : std::nullopt);
        if (värde) ::setenv(namn.c_str(), värde->c_str(), 1);
        else ::unsetenv(namn.c_str());
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> förra_;
};

// A user id that the user database does not know: a user without a home.
inline std::optional<uid_t> användare_utan_post() {
    for (uid_t u = 47000; u < 48000; ++u)
        if (!::getpwuid(u)) return u;
    return std::nullopt;
}
