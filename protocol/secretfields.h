// Which fields of a command line hold a secret, in one place: the trace,
// the screens, vornctl, the record store and the file views hide exactly
// these.
//
//   #B01,apn,user,<password>   the access point's password
//   #B10,<password>            the SMS password
//
// A secret runs from its field to the line end, so a password holding a
// comma does not leak its tail.
#pragma once

#include <QByteArray>
#include <QByteArrayView>

struct SecretField {
    const char *code;  // "B01"
    int field;         // the first secret field; 0 is the first after the code
};
inline constexpr SecretField kSecretFields[] = {{"B01", 2}, {"B10", 0}};

// The first secret field of a family; -1 when it holds none.
int SecretFieldOf(QByteArrayView code);

// Where the secret of a line ("#B10,123456...") begins: the offset just
// after the comma that opens its first secret field; -1 when the line is of
// no such family or stops before that field. Commas are counted through the
// whole text, line ends included.
qsizetype SecretOffset(const QByteArray &line);
