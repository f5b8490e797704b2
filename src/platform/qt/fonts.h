#pragma once
// The fonts the program names (the names of the fonts of the club's Windows
// machines) and the installed fonts that stand in for them on Linux: metric-
// compatible families where Debian has them (fonts-liberation, fonts-crosextra-
// carlito, fonts-crosextra-caladea), DejaVu otherwise. This is the one place
// where the names are mapped.
#include <utility>
#include <vector>

namespace platform {

// Pairs of (name the program uses, installed family), UTF-8.
const std::vector<std::pair<const char*, const char*>>& typsnittsersättningar();

// Registers the substitutions with Qt; called once at start, before any window.
void installera_typsnittsersättningar();

}  // namespace platform
