#pragma once
// The rank tables that the result calculation fills and the screens read.
#include <array>

#include "data/records.h"
#include "platform/errors.h"

constexpr int Max_rangkolumn = 11;   // columns 0..11
constexpr int Max_position = 500;    // positions 0..500

// A table of 16-bit numbers by (column 0..11, position 0..500). Both indexes are
// checked: outside the table is Körfel(9), never a write elsewhere.
class Placeringar {
public:
    int16& operator()(long long kolumn, long long position) { return v_[index(kolumn, position)]; }
    int16 operator()(long long kolumn, long long position) const { return v_[index(kolumn, position)]; }

    // Column kolumn's positions 0..Max_position in a row, for a loop that keeps
    // within them: the column is checked here.
    int16* kolumn(long long kolumn) { return &v_[index(kolumn, 0)]; }
    const int16* kolumn(long long kolumn) const { return &v_[index(kolumn, 0)]; }

private:
    static std::size_t index(long long kolumn, long long position) {
        if (kolumn < 0 || kolumn > Max_rangkolumn || position < 0 || position > Max_position)
            throw platform::Körfel(platform::Fel_index);
        return static_cast<std::size_t>(kolumn * (Max_position + 1) + position);
    }
    std::array<int16, (Max_rangkolumn + 1) * (Max_position + 1)> v_{};
};
