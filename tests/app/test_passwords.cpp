/*
 * Checks that hashed passwords and plain stored values both match what is typed regardless of
 * letter case, with the typed text as first argument and the stored one as second.
 */
#include "state/passwords.h"

#include <gtest/gtest.h>

TEST(Passwords, EachWriteHasItsOwnSaltAndBothMatch)
{
    const QString a = HashPassword(QStringLiteral("Secret1"));
    const QString b = HashPassword(QStringLiteral("Secret1"));
    // The salt differs per call, so equal passwords cannot be found by comparing two hashes;
    // PasswordMatches has to do it.
    EXPECT_NE(a, b);
    EXPECT_TRUE(a.startsWith(QStringLiteral("$argon2id$")));
    EXPECT_LE(a.size(), 128) << "fits UserMaster.Password";
    for (const QString &stored : {a, b}) {
        EXPECT_TRUE(PasswordMatches(QStringLiteral("SECRET1"), stored));
        EXPECT_TRUE(PasswordMatches(QStringLiteral("secret1"), stored)) << "small letters match capitals";
        EXPECT_FALSE(PasswordMatches(QStringLiteral("secret2"), stored));
        // An empty entry fails against a hash, though it matches an empty plain value in the next
        // test.
        EXPECT_FALSE(PasswordMatches(QString(), stored));
    }
}

TEST(Passwords, PlainValuesStoredBeforeStillMatch)
{
    struct Case {
        const char *name, *typed, *stored;
        bool matches;
    } cases[] = {
        {"same letters", "MANAGER", "MANAGER", true},
        {"small letters typed", "manager", "MANAGER", true},
        {"other word", "MANAGE", "MANAGER", false},
        {"empty against empty", "", "", true},
        {"empty against a value", "", "MANAGER", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PasswordMatches(QString::fromLatin1(c.typed), QString::fromLatin1(c.stored)), c.matches) << c.name;
}

TEST(Passwords, HashIsMadeFromTheTrimmedUpperCasedText)
{
    // Differs from "PASS WORD" only in outer spaces and case, so a match needs both evened out.
    const QString stored = HashPassword(QStringLiteral("  pass word "));
    EXPECT_TRUE(PasswordMatches(QStringLiteral("PASS WORD"), stored));
    EXPECT_FALSE(IsPasswordHash(QStringLiteral("PASS WORD")));
}
