#pragma once

#include <QString>
#include <functional>

namespace tv {

// The field cipher of older files: each character chained to the one before and mixed with the
// key, written as pairs of hexadecimal digits after a random seed.
class TQuillEncryption {
public:
    enum TAction { atEncryption, atDecryption };

    QString Input;
    QString Output;
    QString Key;
    TAction Action = atDecryption;

    // Runs the action on Input into Output. Decryption of text that is not pairs of hexadecimal
    // digits gives an empty output and false.
    bool Execute();

    // The seed source for encryption (0..255); tests fix it.
    std::function<int()> randomSeed;

private:
    char16_t nextKey();
    void encrypt();
    bool decrypt();

    int keyIndex_ = 0;
};

} // namespace tv
