/*
 * Enciphers or deciphers Input into Output with Key, cycling through the key from its first
 * character on each Execute.
 */
#include "interchange/QuillEncryption.h"

#include <QRandomGenerator>

namespace tv {

char16_t TQuillEncryption::nextKey() {
    keyIndex_ = keyIndex_ < Key.size() ? keyIndex_ + 1 : 1;
    return Key[keyIndex_ - 1].unicode();
}

bool TQuillEncryption::Execute() {
    keyIndex_ = 0;
    Output.clear();
    if (Key.isEmpty() || Input.isEmpty()) {
        Output = Input;
        return true;
    }
    if (Action == atEncryption) {
        encrypt();
        return true;
    }
    return decrypt();
}

void TQuillEncryption::encrypt() {
    // With seed 0x10, 'A' (65) and key 'k' (107): (16+65)%255 is 81, and 81^107 is 58, so Output
    // is "103A".
    uint s = uint(randomSeed ? randomSeed() : int(QRandomGenerator::global()->bounded(256)));
    Output = QString::number(s, 16).toUpper().rightJustified(2, QLatin1Char('0'));
    for (const QChar c : Input) {
        s = ((s + c.unicode()) % 255) ^ nextKey();
        Output += QString::number(s, 16).toUpper().rightJustified(2, QLatin1Char('0'));
    }
}

bool TQuillEncryption::decrypt() {
    bool ok = Input.size() % 2 == 0;
    int s = ok ? Input.left(2).toInt(&ok, 16) : 0;
    for (qsizetype i = 2; ok && i < Input.size(); i += 2) {
        const int v = Input.mid(i, 2).toInt(&ok, 16);
        const int d = v ^ nextKey();
        // Undoes the chaining by subtracting the previous pair modulo 255.
        Output += QChar(char16_t(s < d ? d - s : d - s + 255));
        s = v;
    }
    if (!ok) {
        Output.clear();
    }
    return ok;
}

} // namespace tv
