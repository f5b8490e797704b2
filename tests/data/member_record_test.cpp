// The member record: its slots read back as set, copies stand alone, and a
// register read from the file holds little more than the file itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "data/register.h"
#include "data/register_reader.h"
#include "platform/errors.h"
#include "platform/text.h"

using platform::w;

namespace {

std::string slottext(int s) { return "s" + std::to_string(s) + std::string(static_cast<std::size_t>(s % 5), 'x'); }

void förvänta_slots(const Medlemspost& m, const std::array<std::string, Medlemspost::Antal_fält>& väntat,
                    const std::string& fall) {
    for (int s = 0; s < Medlemspost::Antal_fält; ++s) EXPECT_EQ(m.Fält(s), väntat[s]) << fall << ", slot " << s;
}

TEST(Medlemspost, EverySlotSetIsReadBackAndLeavesTheOthers) {
    Medlemspost m;
    std::array<std::string, Medlemspost::Antal_fält> väntat;
    förvänta_slots(m, väntat, "new");
    EXPECT_EQ(m.minne(), 0u);
    // An order unlike the order the texts are kept in.
    for (int k = 0; k < Medlemspost::Antal_fält; ++k) {
        const int s = (k * 11) % Medlemspost::Antal_fält;
        m.sätt_fält(s, slottext(s));
        väntat[static_cast<std::size_t>(s)] = slottext(s);
        förvänta_slots(m, väntat, "after slot " + std::to_string(s));
    }
    m.sätt_Mid("4711");
    m.sätt_Efternamn(w("Åberg"));
    m.sätt_Förnamn(w("Märta"));
    m.sätt_Hcp("24");
    m.sätt_Adress("Storgatan 3");
    m.sätt_Postnummer("123 45");
    m.sätt_Ort(w("Öby"));
    m.sätt_Spärrad("Nej");
    EXPECT_EQ(m.Fält(2), "4711");
    EXPECT_EQ(m.Fält(4), w("Åberg"));
    EXPECT_EQ(m.Fält(5), w("Märta"));
    EXPECT_EQ(m.Fält(11), "24");
    EXPECT_EQ(m.Fält(13), "Storgatan 3");
    EXPECT_EQ(m.Fält(14), "123 45");
    EXPECT_EQ(m.Fält(15), w("Öby"));
    EXPECT_EQ(m.Fält(27), "Nej");
    EXPECT_EQ(m.Fält(36), slottext(36));

    // Emptied slot by slot, the record gives its memory back.
    for (int s = 0; s < Medlemspost::Antal_fält; ++s) m.sätt_fält(s, "");
    EXPECT_EQ(m.minne(), 0u);
    förvänta_slots(m, {}, "emptied");
}

TEST(Medlemspost, ASlotSetFromTheRecordItself) {
    Medlemspost m;
    m.sätt_Förnamn("Anna");
    m.sätt_Efternamn("Berg");
    m.sätt_Ort(m.Förnamn());
    m.sätt_Förnamn(m.Förnamn().substr(1));
    EXPECT_EQ(m.Ort(), "Anna");
    EXPECT_EQ(m.Förnamn(), "nna");
    EXPECT_EQ(m.Efternamn(), "Berg");
}

TEST(Medlemspost, TextsBeyond64KiB) {
    Medlemspost m;
    m.sätt_Efternamn("Berg");
    const std::string lång(70000, 'L');
    m.sätt_fält(37, lång);
    m.sätt_fält(1, "1");
    EXPECT_EQ(m.Fält(37), lång);
    EXPECT_EQ(m.Efternamn(), "Berg");
    EXPECT_EQ(m.Fält(1), "1");
    EXPECT_GE(m.minne(), lång.size());
    const Medlemspost kopia = m;
    EXPECT_EQ(kopia.Fält(37), lång);
    EXPECT_EQ(kopia.Efternamn(), "Berg");
    m.sätt_fält(37, "Nej");
    EXPECT_EQ(m.Fält(37), "Nej");
    EXPECT_EQ(m.Efternamn(), "Berg");
    EXPECT_LT(m.minne(), 200u);

    // A whole register line that long lands in its slots as a short one does.
    std::string rad = "1\t2\t\t" + lång;
    for (int k = 5; k <= 36; ++k) rad += "\tk" + std::to_string(k);
    Medlemspost p;
    EXPECT_TRUE(Tolka_medlemsrad(rad, p));
    EXPECT_EQ(p.Efternamn(), lång);
    EXPECT_EQ(p.Förnamn(), "k5");
    EXPECT_EQ(p.Fält(36), "k35");
    EXPECT_EQ(p.Fält(37), "k36");
}

TEST(Medlemspost, CopiesStandAlone) {
    Medlemspost a;
    a.sätt_Efternamn("Ek");
    a.sätt_Spärrad("Nej");
    Medlemspost b = a;
    b.sätt_Efternamn("Berg");
    EXPECT_EQ(a.Efternamn(), "Ek");
    EXPECT_EQ(b.Efternamn(), "Berg");
    EXPECT_EQ(b.Spärrad(), "Nej");
    a = b;
    b.sätt_Spärrad("Ja");
    EXPECT_EQ(a.Efternamn(), "Berg");
    EXPECT_EQ(a.Spärrad(), "Nej");
    const Medlemspost& själv = a;
    a = själv;
    EXPECT_EQ(a.Efternamn(), "Berg");
    a = Medlemspost();
    EXPECT_EQ(a.Efternamn(), "");
    Medlemspost c = std::move(b);
    EXPECT_EQ(c.Spärrad(), "Ja");
}

TEST(Medlemspost, SlotsOutsideTheRecordAndBadEndsAreRefused) {
    Medlemspost m;
    m.sätt_Efternamn("Ek");
    for (int s : {-1, Medlemspost::Antal_fält, 1000}) {
        try {
            (void)m.Fält(s);
            ADD_FAILURE() << "read slot " << s;
        } catch (const platform::Körfel& e) {
            EXPECT_EQ(e.nummer(), platform::Fel_index);
        }
        EXPECT_THROW(m.sätt_fält(s, "x"), platform::Körfel) << s;
    }
    std::array<std::uint32_t, Medlemspost::Antal_fält> ändar{};
    ändar.fill(3);
    EXPECT_THROW(m.bygg(ändar, "ab"), platform::Körfel);  // the last end is not the text's length
    ändar[5] = 4;
    EXPECT_THROW(m.bygg(ändar, "abc"), platform::Körfel);  // an end before the one in front
    EXPECT_EQ(m.Efternamn(), "Ek");
    ändar.fill(3);
    ändar[0] = 1;
    m.bygg(ändar, "abc");
    EXPECT_EQ(m.Fält(Medlemspost::Ordning[0]), "a");
    EXPECT_EQ(m.Fält(Medlemspost::Ordning[1]), "bc");
    EXPECT_EQ(m.Efternamn(), "");
}

// What a 64-bit allocator sets aside for a block of n bytes: its size and a
// word in front, in steps of 16 bytes, at least 32.
std::size_t med_förvaltning(std::size_t n) { return std::max<std::size_t>(32, (n + 8 + 15) / 16 * 16); }

// The bytes a register holds: its records and the blocks of their texts.
std::size_t registrets_minne(const Tabell<Medlemspost>& t) {
    std::size_t n = med_förvaltning(static_cast<std::size_t>(t.övre() + 1) * sizeof(Medlemspost));
    for (const Medlemspost& m : t)
        if (m.minne() > 0) n += med_förvaltning(m.minne());
    return n;
}

TEST(Medlemsregister, HoldsLessThanThreeTimesItsFile) {
    // Lines like a club's: 40 columns, most of them empty; a name, an address,
    // a handicap for two members in three, a few with a phone number or a mail.
    const std::string efternamn[] = {"Andersson", "Berg",  w("Åkesson"), "Lindqvist", w("Öhman"),
                                     "Svensson-Karlberg", "Ek", "Nilsson"};
    const std::string förnamn[] = {"Anna", "Sven", w("Märta"), w("Göran"), "Eva", "Karl-Johan"};
    std::string fil;
    constexpr int kMedlemmar = 3000;
    for (int kid = 0; kid < kMedlemmar; ++kid) {
        std::string rad = std::to_string(kid) + "\t" + std::to_string(100000 + 37 * kid) + "\t\t" +
                          efternamn[kid % 8] + "\t" + förnamn[kid % 6];
        for (int k = 6; k <= 40; ++k) {
            rad += '\t';
            if (k == 6 && kid % 4 == 0) rad += "070-" + std::to_string(1234567 + kid);
            if (k == 7 && kid % 5 == 0) rad += "medlem" + std::to_string(kid) + "@exempel.se";
            if (k == 13 && kid % 3) rad += std::to_string(10 + kid % 30);
            if (k == 15) rad += "Storgatan " + std::to_string(kid % 90);
            if (k == 16) rad += "123 " + std::to_string(10 + kid % 80);
            if (k == 17) rad += w("Öby");
            if (k == 27) rad += kid % 40 ? "Nej" : "Ja";
        }
        fil += rad + "\r\n";
    }
    fil += "\t\r\n";

    Tabell<Medlemspost> tabell;
    int korta = 0;
    ASSERT_EQ(Tolka_medlemsregister(fil, tabell, korta), kMedlemmar);
    EXPECT_EQ(korta, 0);
    EXPECT_EQ(tabell[kMedlemmar - 1].Ort(), w("Öby"));
    const double kvot = static_cast<double>(registrets_minne(tabell)) / static_cast<double>(fil.size());
    EXPECT_LT(kvot, 3.0) << registrets_minne(tabell) << " bytes for a file of " << fil.size();
}

}  // namespace
