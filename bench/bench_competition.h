#pragma once
// Competition files for the benchmarks, written line by line as the scoring
// program writes them: "[KEY]value" and CR LF.
#include <functional>
#include <random>
#include <string>
#include <string_view>

struct Tävlingstext {
    std::string text;

    Tävlingstext& rad(std::string_view nyckel, std::string_view värde) {
        text += '[';
        text += nyckel;
        text += ']';
        text += värde;
        text += "\r\n";
        return *this;
    }
    Tävlingstext& rad(std::string_view nyckel, int värde) { return rad(nyckel, std::to_string(värde)); }

    // The result list: `brickor` boards of `rader` rows, each row NS pair r
    // against the EW pair öv(board, r), a finished result with a random score
    // from -140 to 140 in steps of 10 (the same scores for the same seed), and
    // with `spelkort` its contract, declarer, result and lead too.
    Tävlingstext& resultatlista(int brickor, int rader, const std::function<int(int, int)>& öv, unsigned frö,
                                bool spelkort) {
        rad("RESULTLIST", "");
        std::mt19937 slump(frö);
        for (int b = 1; b <= brickor; ++b) {
            rad("BOARD", b);
            rad("FUNCTION", "1");
            for (int r = 1; r <= rader; ++r) {
                rad("ROW", r);
                rad("PAIRNS", r);
                rad("PAIREW", öv(b, r));
                rad("FUNCTION", "3");
                rad("SCORENS", static_cast<int>(slump() % 29) * 10 - 140);
                if (spelkort) {
                    rad("CONTRACT", "4S");
                    rad("DECLARER", "N");
                    rad("RESULT", "=");
                    rad("LEADCARD", "HK");
                }
            }
        }
        return *this;
    }
};
