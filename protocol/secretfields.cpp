/*
 * Looks up a line's code in the table of secret fields, then counts commas to find where its
 * secret starts.
 */
#include "secretfields.h"

int SecretFieldOf(QByteArrayView code)
{
    for (const SecretField &s : kSecretFields)
        if (code == QByteArrayView(s.code))
            return s.field;
    return -1;
}

qsizetype SecretOffset(const QByteArray &line)
{
    if (!line.startsWith('#'))
        return -1;
    qsizetype pos = line.indexOf(',');
    if (pos < 0)
        return -1;
    const int field = SecretFieldOf(QByteArrayView(line).sliced(1, pos - 1));
    if (field < 0)
        return -1;
    // For "#B01,net,me,pw" field is 2: pos moves from 4 to 8 to 11, giving 12.
    for (int i = 0; i < field; ++i) {
        pos = line.indexOf(',', pos + 1);
        if (pos < 0)
            return -1;
    }
    return pos + 1;
}
