/*
 * Gives Tidpunkt its date arithmetic by turning civil dates into day counts and back, and provides
 * the built-in Host used when no window system is installed: local time from the system clock,
 * sleeping, messages written to standard error, and an immediate exit. host() returns whichever
 * host is current; sätt_host swaps it, and nullptr restores the built-in one.
 */
#include "platform/host.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <thread>

#include "platform/text.h"

namespace platform {
namespace {

// Days since 1970-01-01 of a civil date (proleptic Gregorian).
std::int64_t days_from_civil(int y, int m, int d) {
    // Years are counted from March, so January and February belong to the previous year and a leap
    // day falls at the end of its year.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // The offset makes 1970-01-01 day 0: y 1969, era 4, yoe 369, doy 306, doe 135080, and 4·146097
    // + 135080 − 719468 = 0.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// The inverse of days_from_civil. Flooring the era keeps negative day counts, which are dates
// before 1970, correct.
void civil_from_days(std::int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

Host built_in;
Host* current = &built_in;

}  // namespace

int Tidpunkt::veckodag() const {
    const std::int64_t days = days_from_civil(år, månad, dag);  // 1970-01-01 was a Thursday
    // Day 0 gives (0 + 3) % 7 + 1 = 4, which is Thursday. The double modulo keeps negative day
    // counts in 0..6.
    return static_cast<int>(((days % 7 + 7) % 7 + 3) % 7) + 1;
}

std::string Tidpunkt::kort_datum() const {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", år, månad, dag);
    return buf;
}

std::string Tidpunkt::lång_tid() const {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", timme, minut, sekund);
    return buf;
}

std::int64_t Tidpunkt::sekunder_sedan_epok() const {
    // No time zone is applied: the civil fields are counted as if they were UTC.
    return days_from_civil(år, månad, dag) * 86400 + timme * 3600 + minut * 60 + sekund;
}

Tidpunkt Tidpunkt::från_sekunder(std::int64_t s, int ms) {
    Tidpunkt t;
    std::int64_t days = s / 86400;
    std::int64_t rest = s % 86400;
    // Floors the division for times before the epoch: s = −1 gives days −1 and rest 86399, which
    // is 1969-12-31 23:59:59.
    if (rest < 0) { rest += 86400; --days; }
    civil_from_days(days, t.år, t.månad, t.dag);
    t.timme = static_cast<int>(rest / 3600);
    t.minut = static_cast<int>(rest / 60 % 60);
    t.sekund = static_cast<int>(rest % 60);
    t.millisekund = ms;
    return t;
}

Tidpunkt Host::nu() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t tt = std::chrono::system_clock::to_time_t(now);
    std::tm lt{};
    localtime_r(&tt, &lt);
    Tidpunkt t;
    t.år = lt.tm_year + 1900;
    t.månad = lt.tm_mon + 1;
    t.dag = lt.tm_mday;
    t.timme = lt.tm_hour;
    t.minut = lt.tm_min;
    t.sekund = lt.tm_sec;
    t.millisekund = static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000);
    return t;
}

void Host::vänta_ms(int ms) {
    if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void Host::kör_händelser() {}

Svar Host::meddelande(const std::string& text, const std::string& rubrik, Ikon, Knappar knappar) {
    std::fprintf(stderr, "%s\n%s\n", utf8_from_cp1252(rubrik).c_str(), utf8_from_cp1252(text).c_str());
    switch (knappar) {
        case Knappar::JaNej:
        case Knappar::JaNejStandardNej:
        case Knappar::JaNejAvbryt:
        // Every yes/no set is answered Ja, and every other set Ok.
        case Knappar::JaNejAvbrytStandardAvbryt: return Svar::Ja;
        default: return Svar::Ok;
    }
}

void Host::meddelande_utan_väntan(const std::string& text, const std::string& rubrik, Ikon) {
    std::fprintf(stderr, "%s\n%s\n", utf8_from_cp1252(rubrik).c_str(), utf8_from_cp1252(text).c_str());
}

void Host::pip() { std::fputc('\a', stderr); }

void Host::avsluta(int kod) {
    std::fflush(nullptr);
    // _Exit runs no atexit handlers or destructors, so buffered output is flushed first.
    std::_Exit(kod);
}

void Host::avsluta_med_meddelande(const std::string& text, const std::string& rubrik, Ikon ikon, int kod) {
    meddelande(text, rubrik, ikon, Knappar::Ok);
    avsluta(kod);
    std::_Exit(kod);  // a host's avsluta never returns
}

Host& host() { return *current; }

Host* sätt_host(Host* ny) {
    // Gives nullptr when the built-in host was current, so passing the result back to sätt_host
    // restores it.
    Host* old = current == &built_in ? nullptr : current;
    current = ny ? ny : &built_in;
    return old;
}

}  // namespace platform
