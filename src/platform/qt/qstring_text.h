#pragma once
// Text at the widget edge: the program's Windows-1252 texts to QString and back.
#include <QString>
#include <string>

#include "platform/text.h"

namespace platform {

inline QString qs(const std::string& cp1252) {
    return QString::fromStdString(utf8_from_cp1252(cp1252));
}

inline std::string från_qs(const QString& text) { return cp1252_from_utf8(text.toStdString()); }

}  // namespace platform
