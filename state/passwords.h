#pragma once
// The stored form of passwords. Passwords do not distinguish letter case: what is stored is made
// from the upper-cased text. A stored value that is not a hash (written before hashing came in)
// is the plain upper-cased password and still signs its user in until it is written again.

#include <QString>

// The most characters a password may have, in every box that sets or types one, so that no box
// can set a password that another refuses to take.
constexpr int PasswordMaxLength = 32;

// Argon2id of the trimmed, upper-cased password with a fresh random salt; the text carries its
// parameters and salt and begins with the marker "$argon2id$".
QString HashPassword(const QString &password);

// A stored hash: true when the upper-cased typed text hashes to it. A plain stored value: true
// when it equals the typed text without regard to letter case.
bool PasswordMatches(const QString &typed, const QString &stored);

// True when the stored text is in the hashed form.
bool IsPasswordHash(const QString &stored);
