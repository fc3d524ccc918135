#pragma once

#include <QString>

namespace tv {

// Passwords are kept as Argon2id hashes, never as typed. An empty password is no password.
QString hashPassword(const QString& plain);
bool isPasswordHash(const QString& stored);
// True when the typed text opens the stored password: the hash, or (from an older table) the
// plain text compared case-sensitively. An empty stored password is opened by an empty entry only.
bool passwordMatches(const QString& stored, const QString& typed);

} // namespace tv
