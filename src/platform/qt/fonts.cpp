/*
 * Keeps the table of Windows font names and the Linux families that stand in for them, and
 * registers each pair with Qt's font substitution, so that a font asked for by its Windows name is
 * drawn in the listed family, or in DejaVu Sans when that family is not installed.
 */
#include "platform/qt/fonts.h"

#include <QFont>
#include <QStringList>

namespace platform {

const std::vector<std::pair<const char*, const char*>>& typsnittsersättningar() {
    // A function-local static: built on the first call and shared by every caller after it.
    static const std::vector<std::pair<const char*, const char*>> lista = {
        {"Arial", "Liberation Sans"},
        {"Arial Narrow", "Liberation Sans Narrow"},
        {"Times New Roman", "Liberation Serif"},
        {"Courier New", "Liberation Mono"},
        {"MS Sans Serif", "Liberation Sans"},
        {"Microsoft Sans Serif", "Liberation Sans"},
        {"Calibri", "Carlito"},
        {"Cambria", "Caladea"},
        {"Verdana", "DejaVu Sans"},
        {"Tahoma", "DejaVu Sans"},
    };
    return lista;
}

void installera_typsnittsersättningar() {
    for (const auto& [namn, familj] : typsnittsersättningar())
        QFont::insertSubstitutions(QString::fromUtf8(namn),
                                   QStringList{QString::fromUtf8(familj), QStringLiteral("DejaVu Sans")});
}

}  // namespace platform
