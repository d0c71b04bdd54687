// The line rates the tracker and its serial adapters run at, in the order
// the port dialog lists them: the one list behind the dialog, the Station
// window, vornctl's --baud, doctor's search for the tracker's rate and the
// completion. A new rate is added here and nowhere else.
#pragma once

#include <QString>
#include <QStringList>

#include <array>

namespace BaudRates {

inline constexpr std::array<int, 6> kRates = {9600, 14400, 19200, 38400, 57600, 115200};
inline constexpr int kDefault = 9600;

// "9600, 14400, 19200, 38400, 57600 or 115200"; markDefault: "9600 (default), ..."
inline QString ListText(bool markDefault = false)
{
    QStringList names;
    for (int rate : kRates)
        names << QString::number(rate) + (markDefault && rate == kDefault ? QStringLiteral(" (default)") : QString());
    const QString last = names.takeLast();
    return names.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
}

// The rate text names (digits only), or 0 when it names none of the list.
inline int Parse(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed() == text ? text.toInt(&ok) : 0;
    for (int rate : kRates)
        if (ok && value == rate)
            return rate;
    return 0;
}

// The one message for a rate not in the list, wherever it was typed.
inline QString UnknownRateMessage(const QString &text)
{
    return QStringLiteral("unknown rate '%1': use %2").arg(text, ListText());
}

}  // namespace BaudRates
