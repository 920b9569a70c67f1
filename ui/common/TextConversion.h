#pragma once

#include <QString>

#include <string_view>

// Text of the engine, which is UTF-8, as Qt holds it.
inline QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
