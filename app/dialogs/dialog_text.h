#pragma once
// The language texts are UTF-8; the dialogs show them through this one conversion.

#include <QString>

#include <string>

namespace karvolint {

inline QString DialogText(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace karvolint
