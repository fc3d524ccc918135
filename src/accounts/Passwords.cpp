#include "accounts/Passwords.h"

#include <QCoreApplication>
#include <sodium.h>
#include <stdexcept>

namespace tv {

namespace {

void ensureSodium() {
    static const bool ready = sodium_init() >= 0;
    if (!ready) {
        throw std::runtime_error(
            QCoreApplication::translate("Passwords", "the password library could not start").toStdString());
    }
}

} // namespace

QString hashPassword(const QString& plain) {
    ensureSodium();
    const QByteArray utf8 = plain.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(out, utf8.constData(), static_cast<unsigned long long>(utf8.size()),
                              crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE,
                              crypto_pwhash_ALG_ARGON2ID13) != 0) {
        throw std::runtime_error(
            QCoreApplication::translate("Passwords", "out of memory while protecting a password")
                .toStdString());
    }
    return QString::fromLatin1(out);
}

bool isPasswordHash(const QString& stored) {
    return stored.startsWith(QLatin1String("$argon2id$"));
}

bool passwordMatches(const QString& stored, const QString& typed) {
    if (stored.isEmpty()) {
        return typed.isEmpty();
    }
    if (!isPasswordHash(stored)) {
        return stored == typed;
    }
    ensureSodium();
    const QByteArray hash = stored.toLatin1();
    const QByteArray utf8 = typed.toUtf8();
    return crypto_pwhash_str_verify(hash.constData(), utf8.constData(),
                                    static_cast<unsigned long long>(utf8.size())) == 0;
}

} // namespace tv
