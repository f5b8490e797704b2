#pragma once
// Larger competitions made from a fixed seed, for the test that compares their
// standings with the texts recorded in fixtures/standings/: the largest
// Mitchell the calculation takes, scored by matchpoints and by IMPs; a field
// with few distinct scores (many ties broken pair against pair), federation
// handicaps, a blind pair, adjusted and split rows, odd score texts and
// boards still in play; an individual event; and whole scores that are not
// tens, narrow and wide, with a blind pair that sits out from a later board.
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace stora_tävlingar {

struct Fil {
    std::string rader;
    void rad(const char* nyckel, const std::string& värde) {
        rader += '[';
        rader += nyckel;
        rader += ']';
        rader += värde;
        rader += "\r\n";
    }
};

// A Mitchell of `bord` tables and `brickor` boards, every row scored.
inline std::string mitchell(int bord, int brickor, const char* specialpoäng, unsigned frö) {
    Fil f;
    const int par = 2 * bord;
    f.rad("VERSION", "4.12");
    f.rad("HEADER", "Stor t\xE4vling");
    f.rad("TOURNAMENTFORM", "3");
    f.rad("SPECIALPOINTS", specialpoäng);
    f.rad("BOARDSPERROUND", "3");
    f.rad("RESULTSPERBOARD", std::to_string(bord));
    f.rad("HANDICAP", "2");
    f.rad("NAMELIST", "");
    for (int p = 1; p <= par; ++p) {
        f.rad("PLAYER", std::to_string(p));
        f.rad("MEMBER1", std::to_string(2 * p));
        f.rad("MEMBER2", std::to_string(2 * p + 1));
        f.rad("LASTNAME1", "Efternamn" + std::to_string(p));
        f.rad("FORNAME1", "F\xF6rnamn");
        f.rad("LASTNAME2", "Andra" + std::to_string(p));
        f.rad("FORNAME2", "F\xF6rnamn");
        f.rad("TOTALHCP", std::to_string(p % 7));
    }
    f.rad("RESULTLIST", "");
    std::mt19937 slump(frö);
    for (int b = 1; b <= brickor; ++b) {
        f.rad("BOARD", std::to_string(b));
        f.rad("FUNCTION", "1");
        for (int t = 1; t <= bord; ++t) {
            f.rad("ROW", std::to_string(t));
            f.rad("PAIRNS", std::to_string(t));
            f.rad("PAIREW", std::to_string(bord + 1 + (t - 1 + b) % bord));
            f.rad("FUNCTION", "3");
            f.rad("SCORENS", std::to_string(static_cast<int>(slump() % 29) * 10 - 140));
            f.rad("CONTRACT", "4S");
            f.rad("DECLARER", "N");
            f.rad("RESULT", "=");
            f.rad("LEADCARD", "HK");
        }
    }
    f.rad("END", "");
    return f.rader;
}

// Few distinct scores, so that many pairs tie; federation handicaps; a blind
// pair; rows of every kind; scores written as the scoring program may write
// them; the last boards still in play, counted during the competition.
inline std::string oavgjorda(int bord, int brickor, int klara, unsigned frö) {
    Fil f;
    const int par = 2 * bord;
    f.rad("VERSION", "4.12");
    f.rad("HEADER", "M\xE5nga lika");
    f.rad("TOURNAMENTFORM", "3");
    f.rad("SPECIALPOINTS", "1");
    f.rad("BOARDSPERROUND", "2");
    f.rad("RESULTSPERBOARD", std::to_string(bord));
    f.rad("HANDICAP", "3");
    f.rad("MISSINGPAIR", std::to_string(par));
    f.rad("COUNTING", "1");
    f.rad("DECIMALSTOTAL", "1");
    f.rad("DECIMALSPROCENT", "2");
    f.rad("NAMELIST", "");
    std::mt19937 slump(frö);
    for (int p = 1; p <= par; ++p) {
        f.rad("PLAYER", std::to_string(p));
        f.rad("MEMBER1", std::to_string(3 * p));
        f.rad("MEMBER2", std::to_string(3 * p + 1));
        f.rad("LASTNAME1", "Ek" + std::to_string(p));
        f.rad("FORNAME1", "Anna");
        f.rad("LASTNAME2", "Al" + std::to_string(p));
        f.rad("FORNAME2", "Bo");
        f.rad("HCPFSB1", std::to_string(slump() % 40) + "," + std::to_string(slump() % 10));
        f.rad("HCPFSB2", std::to_string(slump() % 40));
    }
    f.rad("RESULTLIST", "");
    const char* const poäng[] = {"420", "-50", "450", "-100", "420", "140", "-420", "50"};
    for (int b = 1; b <= brickor; ++b) {
        f.rad("BOARD", std::to_string(b));
        f.rad("FUNCTION", b <= klara ? "1" : "0");
        for (int t = 1; t <= bord; ++t) {
            const int ns = t;
            const int öv = bord + 1 + (t - 1 + b) % bord;
            f.rad("ROW", std::to_string(t));
            f.rad("PAIRNS", std::to_string(ns));
            f.rad("PAIREW", std::to_string(öv));
            const unsigned x = slump() % 100;
            if (b > klara && x < 40) continue;  // not played yet
            if (öv == par) {
                f.rad("FUNCTION", "8");
                continue;
            }
            if (x < 3) {
                f.rad("FUNCTION", "5");
                f.rad("SCORENS", std::to_string(static_cast<int>(slump() % 8) * 10 - 40));
                f.rad("SCOREEW", std::to_string(static_cast<int>(slump() % 8) * 10 - 40));
            } else if (x < 6) {
                f.rad("FUNCTION", "6");
            } else if (x < 8) {
                f.rad("FUNCTION", "7");
            } else if (x < 12) {
                f.rad("FUNCTION", "4");
                f.rad("SCORENS", poäng[slump() % 8]);
            } else {
                f.rad("FUNCTION", "3");
                const unsigned y = slump() % 50;
                f.rad("SCORENS", y == 0 ? "420,5" : y == 1 ? "" : y == 2 ? "-0" : y == 3 ? " 450" : poäng[slump() % 8]);
                if (y == 4) f.rad("SCOREEW", "100");
            }
            f.rad("CONTRACT", "3NT");
            f.rad("DECLARER", "S");
        }
    }
    f.rad("END", "");
    return f.rader;
}

// An individual event: four players at each table, the two of a side in
// PAIRNS/INDNS and PAIREW/INDEW.
inline std::string individuell(int bord, int brickor, unsigned frö) {
    Fil f;
    const int spelare = 4 * bord;
    f.rad("VERSION", "4.12");
    f.rad("HEADER", "Individuell");
    f.rad("TOURNAMENTFORM", "4");
    f.rad("SPECIALPOINTS", "1");
    f.rad("BOARDSPERROUND", "2");
    f.rad("RESULTSPERBOARD", std::to_string(bord));
    f.rad("HANDICAP", "0");
    f.rad("NAMELIST", "");
    for (int p = 1; p <= spelare; ++p) {
        f.rad("PLAYER", std::to_string(p));
        f.rad("MEMBER1", std::to_string(p));
        f.rad("LASTNAME1", "Spelare" + std::to_string(p));
        f.rad("FORNAME1", "Eva");
    }
    f.rad("RESULTLIST", "");
    std::mt19937 slump(frö);
    for (int b = 1; b <= brickor; ++b) {
        f.rad("BOARD", std::to_string(b));
        f.rad("FUNCTION", "1");
        for (int t = 1; t <= bord; ++t) {
            const int bas = (t - 1 + 3 * b) % bord;
            f.rad("ROW", std::to_string(t));
            f.rad("PAIRNS", std::to_string(1 + bas));
            f.rad("INDNS", std::to_string(1 + bord + (bas + b) % bord));
            f.rad("PAIREW", std::to_string(1 + 2 * bord + (bas + 2 * b) % bord));
            f.rad("INDEW", std::to_string(1 + 3 * bord + (bas + 5 * b) % bord));
            f.rad("FUNCTION", "3");
            f.rad("SCORENS", std::to_string(static_cast<int>(slump() % 11) * 30 - 150));
        }
    }
    f.rad("END", "");
    return f.rader;
}

// Whole scores that are not tens, over a narrow spread (many tables, many ties)
// or a wide one (few tables), some written with a plus sign or a leading zero;
// adjusted rows and percentage rows whose points have decimals; a blind pair
// that plays its first boards as an ordinary pair and sits out from board
// `blind_från` on; every board finished, so that ties are broken pair against pair.
inline std::string udda_poäng(int bord, int brickor, int spridning, int blind_från, int decimaler, unsigned frö) {
    Fil f;
    const int par = 2 * bord;
    f.rad("VERSION", "4.12");
    f.rad("HEADER", "Udda po\xE4ng");
    f.rad("TOURNAMENTFORM", "3");
    f.rad("SPECIALPOINTS", "1");
    f.rad("BOARDSPERROUND", "2");
    f.rad("RESULTSPERBOARD", std::to_string(bord));
    f.rad("HANDICAP", "1");
    f.rad("MISSINGPAIR", std::to_string(par));
    f.rad("DECIMALSTOTAL", std::to_string(decimaler));
    f.rad("DECIMALSPROCENT", "3");
    f.rad("NAMELIST", "");
    std::mt19937 slump(frö);
    for (int p = 1; p <= par; ++p) {
        f.rad("PLAYER", std::to_string(p));
        f.rad("MEMBER1", std::to_string(5 * p));
        f.rad("LASTNAME1", "Berg" + std::to_string(p));
        f.rad("FORNAME1", "Siv");
        f.rad("TOTALHCP", std::to_string(p % 5));
    }
    f.rad("RESULTLIST", "");
    for (int b = 1; b <= brickor; ++b) {
        f.rad("BOARD", std::to_string(b));
        f.rad("FUNCTION", "1");
        for (int t = 1; t <= bord; ++t) {
            const int öv = bord + 1 + (t - 1 + b) % bord;
            f.rad("ROW", std::to_string(t));
            f.rad("PAIRNS", std::to_string(t));
            f.rad("PAIREW", std::to_string(öv));
            if (öv == par && b >= blind_från) {
                f.rad("FUNCTION", "8");
                continue;
            }
            const unsigned typ = slump() % 40;
            if (typ == 0) {
                f.rad("FUNCTION", "6");
                f.rad("SCORENS", std::to_string(30 + slump() % 40));
                f.rad("SCOREEW", std::to_string(30 + slump() % 40));
                continue;
            }
            f.rad("FUNCTION", typ < 3 ? "4" : "3");
            const int v = static_cast<int>(slump() % static_cast<unsigned>(spridning)) - spridning / 2;
            const unsigned skrift = slump() % 30;
            std::string text = std::to_string(v);
            if (skrift == 0 && v > 0) text = "+" + text;
            if (skrift == 1 && v > 0) text = "0" + text;
            f.rad("SCORENS", text);
        }
    }
    f.rad("END", "");
    return f.rader;
}

// The competitions by file name (without .obt).
inline std::vector<std::pair<std::string, std::string>> alla() {
    return {
        {"stor", mitchell(99, 100, "1", 11)},
        {"storimp", mitchell(99, 100, "0", 12)},
        {"oavgjorda", oavgjorda(30, 40, 34, 13)},
        {"lika", oavgjorda(30, 40, 40, 15)},
        {"individuell", individuell(12, 30, 14)},
        {"uddasmal", udda_poäng(30, 10, 3, 4, 0, 16)},
        {"uddabred", udda_poäng(6, 30, 5000, 7, 1, 17)},
    };
}

}  // namespace stora_tävlingar
