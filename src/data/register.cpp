/*
 * Medlemspost's out-of-line members keep one block per member. Copying duplicates the block byte
 * for byte. Reading a slot maps it through kPlats to its place in the block. Writing one slot
 * rebuilds the whole block through bygg, which checks the ends and writes the header, the ends and
 * the texts.
 */
#include "data/register.h"

#include "platform/errors.h"

Medlemspost::Medlemspost(const Medlemspost& o) {
    if (o.block_) {
        const std::size_t n = o.blockstorlek();
        block_ = std::make_unique_for_overwrite<char[]>(n);
        std::memcpy(block_.get(), o.block_.get(), n);
    }
}

Medlemspost& Medlemspost::operator=(const Medlemspost& o) {
    // Copying into a temporary and then moving it in leaves *this unchanged if the allocation
    // throws.
    if (this != &o) *this = Medlemspost(o);
    return *this;
}

std::size_t Medlemspost::blockstorlek() const {
    const std::size_t bredd = static_cast<std::size_t>(block_[0]);
    // The last end is the total text length. With 2-byte ends and 100 bytes of text, the block is
    // 4 + 38·2 + 100 = 180 bytes.
    return kHuvud + Antal_fält * bredd + slut(Antal_fält - 1);
}

std::size_t Medlemspost::minne() const { return block_ ? blockstorlek() : 0; }

std::string_view Medlemspost::Fält(int fält) const {
    if (fält < 0 || fält >= Antal_fält) throw platform::Körfel(platform::Fel_index);
    return text(kPlats[static_cast<std::size_t>(fält)]);
}

void Medlemspost::sätt_fält(int fält, std::string_view ny) {
    if (fält < 0 || fält >= Antal_fält) throw platform::Körfel(platform::Fel_index);
    const int mål = kPlats[static_cast<std::size_t>(fält)];
    // The new block is made whole before the old one goes: `ny` may lie in it.
    std::array<std::uint32_t, Antal_fält> ändar{};
    std::string texter;
    for (int p = 0; p < Antal_fält; ++p) {
        // The texts are taken in place order, so the ends follow Ordning.
        texter += p == mål ? ny : text(p);
        ändar[static_cast<std::size_t>(p)] = static_cast<std::uint32_t>(texter.size());
    }
    bygg(ändar, texter);
}

void Medlemspost::bygg(const std::array<std::uint32_t, Antal_fält>& ändar, std::string_view texter) {
    std::uint32_t fel = ändar.back() != texter.size();
    for (std::size_t p = 1; p < ändar.size(); ++p) fel |= static_cast<std::uint32_t>(ändar[p] < ändar[p - 1]);
    if (fel) throw platform::Körfel(platform::Fel_ogiltigt_anrop);
    // With no block, text() returns empty for every slot.
    if (texter.empty()) {
        block_.reset();
        return;
    }
    // Every end is at most the text length, so 2 bytes hold them up to 65535.
    const std::size_t bredd = texter.size() <= 0xFFFF ? 2 : 4;
    const std::size_t ändarnas_storlek = Antal_fält * bredd;
    auto ny = std::make_unique_for_overwrite<char[]>(kHuvud + ändarnas_storlek + texter.size());
    std::memset(ny.get(), 0, kHuvud);
    ny[0] = static_cast<char>(bredd);
    char* e = ny.get() + kHuvud;
    if (bredd == 2) {
        for (std::size_t p = 0; p < ändar.size(); ++p) {
            const auto v = static_cast<std::uint16_t>(ändar[p]);
            std::memcpy(e + 2 * p, &v, sizeof v);
        }
    } else {
        std::memcpy(e, ändar.data(), ändarnas_storlek);
    }
    std::memcpy(e + ändarnas_storlek, texter.data(), texter.size());
    block_ = std::move(ny);
}
