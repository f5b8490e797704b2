#pragma once
// Text as the program keeps it: std::string holding Windows-1252 bytes, one byte
// per character. UTF-8 appears only in source literals and at the widget edge.
#include <string>
#include <string_view>

namespace platform {

// Windows-1252 bytes to UTF-8 and back. Characters that Windows-1252 cannot hold
// become '?'; the five bytes that Windows-1252 leaves undefined map to the C1
// controls of the same number, so every byte survives a round trip.
std::string utf8_from_cp1252(std::string_view text);
std::string cp1252_from_utf8(std::string_view text);

// A UTF-8 literal of the source as Windows-1252: w("Övr (").
inline std::string w(std::string_view utf8) { return cp1252_from_utf8(utf8); }

// Case folding of Windows-1252 letters: ASCII, the Latin-1 letters (å ä ö é ü ...)
// and the few extra letters of the 0x80..0x9F block (š œ ž ÿ).
char to_upper(char c);
char to_lower(char c);
std::string to_upper(std::string_view text);
std::string to_lower(std::string_view text);

bool iequals(std::string_view a, std::string_view b);
// Position of needle in haystack compared without regard to case, npos when absent.
std::size_t ifind(std::string_view haystack, std::string_view needle, std::size_t from = 0);
inline bool icontains(std::string_view haystack, std::string_view needle) {
    return ifind(haystack, needle) != std::string_view::npos;
}
bool istarts_with(std::string_view text, std::string_view prefix);
bool iends_with(std::string_view text, std::string_view suffix);

// Blanks (space and tab) removed at both ends.
std::string trim(std::string_view text);

}  // namespace platform
