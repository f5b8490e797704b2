/*
 * Gives a Korttext heap memory of exactly a longer text's size, copying the bytes in before the
 * old memory is released.
 */
#include "data/short_text.h"

#include <limits>
#include <memory>
#include <stdexcept>

void Korttext::väx(std::string_view v) {
    if (v.size() > std::numeric_limits<std::uint32_t>::max()) throw std::length_error("Korttext");
    std::unique_ptr<char[]> ny(new char[v.size()]);
    std::memcpy(ny.get(), v.data(), v.size());
    frigör();
    p_ = ny.release();
    n_ = kap_ = static_cast<std::uint32_t>(v.size());
}
