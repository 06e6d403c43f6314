#pragma once
// What the tests of the month register screens (sales and purchase) share: the month grid as
// lines, the ledger view Enter on a month opens, and the question Esc asks.

#include "accounts/frminventryitem.h"
#include "platform/forms/constants.h"
#include "platform/forms/testing.h"

#include <QLatin1Char>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace testsupport {

// The month grid as "month|debit|credit|closing" lines.
template <class Register>
QStringList monthGrid(Register &f)
{
    QStringList out;
    for (int r = 1; r < f.fa->Rows(); ++r)
        out << QStringList{f.fa->TextMatrix(r, 1), f.fa->TextMatrix(r, 2), f.fa->TextMatrix(r, 3), f.fa->TextMatrix(r, 4)}
                   .join(QLatin1Char('|'));
    return out;
}

// Enter on the grid's row `row`: the ledger view the register opened last (null when none).
template <class Register>
frminventryitem *enterOnMonth(Register &f, int row)
{
    f.fa->setRow(row);
    int enter = forms::vbKeyReturn;
    f.fa->KeyPress(enter);
    return qobject_cast<frminventryitem *>(f.lastLedgerView());
}

// Esc on the grid, answered No: the key taken, the question asked, the screen kept.
template <class Register>
void expectEscapeAsksAndNoKeepsTheScreen(Register &f, forms::testing::DialogScript &dialogs)
{
    dialogs.answer(forms::vbNo);
    int esc = forms::vbKeyEscape;
    f.fa->KeyPress(esc);
    EXPECT_EQ(esc, 0);
    const auto shown = dialogs.messages();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back().prompt, QStringLiteral("Exit Current Entry..."));
    EXPECT_TRUE(f.isLoaded());
}

} // namespace testsupport
