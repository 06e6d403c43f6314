/*
 * Saves a designation's rate card in a fixed order: the lock, the card's number, the statutory
 * rates, the card row, then the employees. The number is settled first because the rate rows and
 * the card row both carry it. For the card and the employees, column names and values grow in two
 * parallel lists, so a name and its value must be added at the same place in each.
 */
#include "payroll/ratecard.h"
#include "common/savelocks.h"

#include "platform/runtime/functions.h"

#include <QStringList>

namespace payroll {

namespace {

// The separator stands only between names: with "=?," the names a and b give a=?,b (each quoted),
// so the statement around it has to add the last =? itself.
QString columnList(const std::vector<QString> &columns, const QString &separator)
{
    QStringList names;
    for (const QString &c : columns)
        names << data::Connection::quoteName(c);
    return names.join(separator);
}

} // namespace

std::int32_t saveRateCard(data::Connection &cn, int company, const RateCard &card,
                          const std::vector<StatutoryRates> &rates)
{
    // One desk at a time rewrites the company's statutory rates and numbers the cards.
    LockNumbering(cn, QStringLiteral("PAYROLLTAXRATE"));
    std::int32_t entryNo = card.entryNo;
    rt::Variant row = rt::Variant::null();
    if (entryNo != 0)
        row = cn.scalar(QStringLiteral("SELECT rowid FROM PAYROLLTAXRATE WHERE entryno=? AND clientcode=?"),
                        {entryNo, company});
    // No row means that entryNo was 0 or is no card number of this company. The maximum runs over
    // the cards of all companies: if 41 is the largest, the new card gets 42; in an empty table it
    // gets 1.
    if (row.isNull()) {
        entryNo = std::int32_t(
            rt::CLng(cn.scalar(QStringLiteral("SELECT ifnull(max(entryno), 0) + 1 FROM PAYROLLTAXRATE"))));
    }

    // Every rate row of the company goes, whatever card number it carries; an empty list leaves
    // none.
    cn.execute(QStringLiteral("DELETE FROM PAYROLLTaxMst WHERE clientcode=?"), {company});
    for (const StatutoryRates &r : rates) {
        data::Params values{entryNo, r.from};
        for (double rate : r.rates)
            values.push_back(rate);
        values.push_back(company);
        cn.execute(QStringLiteral("INSERT INTO PAYROLLTaxMst (entryno, Fromdt, pf, esi, Fpf, Epf, basicper, hraper, "
                                  "convper, medper, clientcode) VALUES (?,?,?,?,?,?,?,?,?,?,?)"),
                   values);
    }

    std::vector<QString> columns{QStringLiteral("entryno"), QStringLiteral("Fromdt"), QStringLiteral("desigNo")};
    data::Params values{entryNo, card.from, card.designation};
    for (std::size_t i = 0; i < kAmountColumns.size(); ++i) {
        columns.push_back(QString::fromLatin1(kAmountColumns[i]));
        values.push_back(card.amounts[i]);
    }
    columns.insert(columns.end(), {QStringLiteral("cmbOTType"), QStringLiteral("cmbotcalon"), QStringLiteral("clientcode")});
    values.insert(values.end(), {card.otType, card.otCalcOn, company});
    for (std::size_t i = 0; i < kFlagColumns.size(); ++i) {
        columns.push_back(QString::fromLatin1(kFlagColumns[i]));
        values.push_back(card.rounded[i] ? QStringLiteral("Y") : QStringLiteral("N"));
    }
    if (row.isNull()) {
        // The first mark is in the text and the rest are repeated: 3 + 25 + 3 + 23 = 54 columns,
        // so 53 more marks.
        cn.execute(QStringLiteral("INSERT INTO PAYROLLTAXRATE (%1) VALUES (?%2)")
                       .arg(columnList(columns, QStringLiteral(",")),
                            QStringLiteral(",?").repeated(qsizetype(columns.size() - 1))),
                   values);
    } else {
        // The rowid goes last, since its mark in the WHERE follows all the SET marks.
        values.push_back(row);
        cn.execute(QStringLiteral("UPDATE PAYROLLTAXRATE SET %1=? WHERE rowid=?").arg(columnList(columns, QStringLiteral("=?,"))),
                   values);
    }

    // The employees get every amount as it stands, 0 included; their rounding is the card's.
    std::vector<QString> pay;
    data::Params payValues;
    for (std::size_t i = 0; i < kAmountColumns.size(); ++i) {
        pay.push_back(QString::fromLatin1(kAmountColumns[i]));
        payValues.push_back(card.amounts[i]);
    }
    pay.insert(pay.end(), {QStringLiteral("cmbOTType"), QStringLiteral("cmbotcalon")});
    // The designation and company fill the two WHERE marks, so they have no name in pay.
    payValues.insert(payValues.end(), {card.otType, card.otCalcOn, card.designation, company});
    cn.execute(QStringLiteral("UPDATE PAYROLLEmpMast SET %1=? WHERE DesignNo=? AND clientcode=?")
                   .arg(columnList(pay, QStringLiteral("=?,"))),
               payValues);
    return entryNo;
}

} // namespace payroll
