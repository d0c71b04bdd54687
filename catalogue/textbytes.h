// Texts are bytes. A setting line goes to the tracker byte for byte, as the
// file holds it; every window and output shows each byte as its Latin-1
// letter. A byte outside printable ASCII (0x80 and above) is kept and sent,
// but the tracker's SMS and display may not show it, and a file saved by a
// UTF-8 editor carries two or more bytes for each such letter ("Zürich" is
// shown as "ZÃ¼rich" and sent as 7 bytes). These warnings say so; they never
// block. (Control bytes break the line rules and are problems elsewhere.)
#pragma once

#include "catalogue.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The warning for one value, empty when it holds only printable ASCII:
// "\"ZÃ¼rich\" holds 2 bytes outside printable ASCII (read as Latin-1; as
// UTF-8 it is \"Zürich\"): the tracker may not show them". A secret value
// is not quoted.
QString TextByteWarning(const QByteArray &raw, bool secret);
// One warning per field of a decoded line, prefixed with the field's name
// as the other field warnings are ("SMS Header: ...").
QStringList TextByteWarnings(const DecodedLine &line);
