/*
 * Turns a password into an Argon2id text with libsodium and checks typed text against a stored
 * value. Both hashing paths upper-case first, so letter case cannot decide a match. The marker at
 * the start of the stored value picks the check: libsodium for a hash, a plain comparison for the
 * rest.
 */
#include "state/passwords.h"

#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"

#include <sodium.h>

namespace {

// The recommended interactive minimum for Argon2id (19 MiB, two passes): a login stays quick
// while a stolen file still costs a guesser dearly.
constexpr unsigned long long kOpsLimit = 2;
constexpr size_t kMemLimit = 19u * 1024u * 1024u;
const QString kMarker = QStringLiteral("$argon2id$");

void ensureSodium()
{
    // The static runs sodium_init once and keeps its result, so after a failed start later calls
    // throw as well.
    static const int ready = sodium_init();
    if (ready < 0)
        throw rt::Error(rt::err::InvalidProcedureCall, QStringLiteral("The password library cannot start."));
}

} // namespace

bool IsPasswordHash(const QString &stored) { return stored.startsWith(kMarker); }

QString HashPassword(const QString &password)
{
    ensureSodium();
    const QByteArray text = rt::UCase(rt::Trim(password)).toUtf8();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(out, text.constData(), static_cast<unsigned long long>(text.size()), kOpsLimit,
                              kMemLimit, crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw rt::Error(rt::err::InvalidProcedureCall, QStringLiteral("Out of memory while storing the password."));
    return QString::fromLatin1(out);
}

bool PasswordMatches(const QString &typed, const QString &stored)
{
    if (!IsPasswordHash(stored))
        return QString::compare(typed, stored, Qt::CaseInsensitive) == 0;
    ensureSodium();
    // Parameters and salt come from the stored text, so hashes made under other limits still
    // verify.
    const QByteArray hash = stored.toLatin1();
    const QByteArray text = rt::UCase(typed).toUtf8();
    return crypto_pwhash_str_verify(hash.constData(), text.constData(),
                                    static_cast<unsigned long long>(text.size())) == 0;
}
