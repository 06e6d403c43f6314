/*
 * Tests how selection formulas become SQL conditions with bound values, and how "name=value"
 * formula texts become typed values. The selection tests run parseSelection with fakeField in
 * place of a template: the parser hands over table and field, and the column text it gets back
 * goes into the SQL. Constants leave the SQL as "?" and are compared through paramsText, in the
 * order of their marks. The formula text tests call parseFormulaText and check name, type and
 * value. Both halves have tables of accepted and refused input, and the refused ones must raise an
 * error with a given number and a telling message.
 */
#include "platform/reports/formulas.h"
#include "platform/reports/reporterror.h"
#include "platform/reports/selection.h"
#include "tests/support/casename.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace reports;

namespace {

// Fields come back as "table.field" in lower case; the table "nosuch" is not in the template.
QString fakeField(const QString &table, const QString &field)
{
    // Raises from inside the callback, as a field lookup does for a table it doesn't know; the
    // last refused case depends on this error reaching the caller of parseSelection.
    if (table.compare(QLatin1String("nosuch"), Qt::CaseInsensitive) == 0)
        rt::raise(err::FieldNotKnown, QStringLiteral("no table %1").arg(table));
    return table.toLower() + u'.' + field.toLower();
}

// Quotes mark the values bound as text, so 1 and '1' can be told apart. Days show up in quotes as
// well, because they are bound as ISO text.
QString paramsText(const data::Params &params)
{
    QStringList out;
    for (const auto &p : params)
        out << (p.isString() ? QStringLiteral("'%1'").arg(p.toString()) : p.toString());
    return out.join(u'|');
}

struct SelectionCase {
    const char *name;
    const char *formula;
    // Expected SQL with one "?" for each entry in params, read from left to right.
    const char *sql;
    const char *params;
};

// The upper bound of a day works because the comparison is between texts. 2015-03-31 gives
// '2015-03-32', which is no date but sorts after '2015-03-31 23:59:59'. For 2008-04-09 the raised
// last digit is ':', the character after '9' in ASCII, so '2008-04-09 18:00:00' is still below
// '2008-04-0:'. Equality needs both bounds and stands in parentheses, so that a NOT before it
// covers the pair. With the day on the left the operator is turned round: Date(2008,4,9)<{t.d}
// asks for t.d >= '2008-04-0:'.
const SelectionCase selectionCases[] = {
    {"empty formula", "", "", ""},
    {"blanks only", "   ", "", ""},
    {"one equals one", "1=1", "? = ?", "1|1"},
    {"invoice print, mixed case tables",
     "{invhead.chlnno}=12 and {invhead.entryno}=345 and {invhead.entrytype}='Invoice' and {InvHead.invtype}='EI' ",
     "invhead.chlnno = ? AND invhead.entryno = ? AND invhead.entrytype = ? AND invhead.invtype = ?",
     "12|345|'Invoice'|'EI'"},
    {"zero-padded dates compare the day",
     "{poheader.podate}>=Date(2014,04,01) and {poheader.podate}<=Date(2015,03,31)",
     "poheader.podate >= ? AND poheader.podate < ?",
     "'2014-04-01'|'2015-03-32'"},
    {"upper-case AND and stray blanks", "{InvHead.Chlnno}=12  AND {InvHead.ENTRYNO}=345   ",
     "invhead.chlnno = ? AND invhead.entryno = ?", "12|345"},
    {"text then and with no blank", "{poheader.potype}='IPO'and {poheader.clientcode}=1",
     "poheader.potype = ? AND poheader.clientcode = ?", "'IPO'|1"},
    {"number then and with no blank", "{invhead.chlnno}=12and {invhead.partycode}=3",
     "invhead.chlnno = ? AND invhead.partycode = ?", "12|3"},
    {"and then field with no blank", "{InvHead.clientcode}=1 and{PartyMaster.City}='Pune'",
     "invhead.clientcode = ? AND partymaster.city = ?", "1|'Pune'"},
    {"blank after equals", "{tmpcom.clientcode}= 3", "tmpcom.clientcode = ?", "3"},
    {"leading blanks", "   {GinHead.entryno}=7 and {GinHead.Gindate}=Date(2007,05,03)",
     "ginhead.entryno = ? AND (ginhead.gindate >= ? AND ginhead.gindate < ?)", "7|'2007-05-03'|'2007-05-04'"},
    {"doubled quote inside a text", "{ComplaintEntry.description}='O''Neil''s pump'",
     "complaintentry.description = ?", "'O'Neil's pump'"},
    {"double-quoted text", "{t.a}=\"say \"\"hi\"\"\"", "t.a = ?", "'say \"hi\"'"},
    {"decimals and negative numbers", "{t.a}>=12.5 and {t.b}<-3.25 and {t.c}>.5",
     "t.a >= ? AND t.b < ? AND t.c > ?", "12.5|-3.25|0.5"},
    {"every comparison", "{t.a}<>1 and {t.a}<2 and {t.a}>3 and {t.a}<=4 and {t.a}>=5 and {t.a}=6",
     "t.a <> ? AND t.a < ? AND t.a > ? AND t.a <= ? AND t.a >= ? AND t.a = ?", "1|2|3|4|5|6"},
    {"or, not and parentheses in any case", "NOT ({t.a}=1 Or {t.b}<>2) aNd {t.c}='x'",
     "NOT (t.a = ? OR t.b <> ?) AND t.c = ?", "1|2|'x'"},
    {"field compared with a field", "{t.a}>={u.b}", "t.a >= u.b", ""},
    {"date on the left", "Date(2008,4,1)<={t.d}", "t.d >= ?", "'2008-04-01'"},
    // A day compared with a field: a range of the field itself (an index serves it), the day's
    // later hours inside the day; the bound above a day is the day with its last digit raised.
    {"every comparison with a day",
     "{t.d}<Date(2008,4,9) and {t.d}>Date(2008,4,9) and {t.d}<=Date(2008,4,9) and {t.d}<>Date(2008,4,9)",
     "t.d < ? AND t.d >= ? AND t.d < ? AND (t.d < ? OR t.d >= ?)",
     "'2008-04-09'|'2008-04-0:'|'2008-04-0:'|'2008-04-09'|'2008-04-0:'"},
    {"day on the left of each comparison", "Date(2008,4,9)<{t.d} or Date(2008,4,9)>={t.d} or not Date(2008,4,9)={t.d}",
     "t.d >= ? OR t.d < ? OR NOT (t.d >= ? AND t.d < ?)", "'2008-04-0:'|'2008-04-0:'|'2008-04-09'|'2008-04-0:'"},
    {"text that looks like SQL stays a value", "{t.a}='x'' or 1=1 --'", "t.a = ?", "'x' or 1=1 --'"},
};

class SelectionCases : public ::testing::TestWithParam<SelectionCase> {};

TEST_P(SelectionCases, BecomesBoundCondition)
{
    const auto &c = GetParam();
    // No formula lookup is passed, so none of the cases in this table may use an {@name} field.
    const Condition cond = parseSelection(QString::fromUtf8(c.formula), fakeField);
    EXPECT_EQ(cond.sql, QString::fromUtf8(c.sql));
    // Checked apart from the SQL: a constant written into the condition text would fail the line
    // above, and a wrong order or type of the values fails here.
    EXPECT_EQ(paramsText(cond.params), QString::fromUtf8(c.params));
}

INSTANTIATE_TEST_SUITE_P(Parser, SelectionCases, ::testing::ValuesIn(selectionCases), testsupport::CaseName());

struct RefusedCase {
    const char *name;
    const char *formula;
    // Kept per case because the last row expects FieldNotKnown from the field callback, while the
    // others expect the parser's own FormulaError.
    long number;
    const char *inMessage;
};

// Several rows are what a program produces when it joins a formula from an input box left empty.
// "{InvHead.Chlnno}=  AND ..." must not take the word AND as the value, and an empty box must not
// turn into a condition that matches other rows.
const RefusedCase refusedCases[] = {
    {"empty right-hand side", "{ComplaintEntry.complaintno}=", err::FormulaError, "a value is missing after \"=\""},
    {"empty box in the middle", "{InvHead.Chlnno}=  AND {InvHead.ENTRYNO}=5", err::FormulaError, "a value is missing after \"=\""},
    {"empty box at the end", "{InvHead.Chlnno}=12  AND {InvHead.ENTRYNO}=   ", err::FormulaError, "a value is missing"},
    {"two comparisons with no and", "{t.a}=12 {t.b}=3", err::FormulaError, "\"and\" or \"or\" is expected"},
    {"field alone", "{t.a}", err::FormulaError, "a comparison"},
    {"no such month", "{t.d}=Date(2008,13,01)", err::FormulaError, "is not a date"},
    {"date with two parts", "{t.d}=Date(2008,04)", err::FormulaError, "Date(yyyy,mm,dd)"},
    {"text not closed", "{t.a}='abc", err::FormulaError, "no closing quote"},
    {"statement separator", "{t.a}=1; DROP TABLE t", err::FormulaError, "\";\""},
    {"field without table", "{a}=1", err::FormulaError, "{Table.Field}"},
    {"field not closed", "{t.a=1", err::FormulaError, "no closing \"}\""},
    {"parenthesis not closed", "({t.a}=1", err::FormulaError, "\")\" is expected"},
    {"table the template lacks", "{nosuch.a}=1", err::FieldNotKnown, "nosuch"},
};

class RefusedSelections : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedSelections, RaiseClearError)
{
    const auto &c = GetParam();
    try {
        parseSelection(QString::fromUtf8(c.formula), fakeField);
        // FAIL returns from the test, so the catch block below is what runs in the good case; an
        // exception of another type is reported by GoogleTest itself.
        FAIL() << "accepted: " << c.formula;
    } catch (const rt::Error &e) {
        EXPECT_EQ(e.number(), c.number);
        EXPECT_TRUE(e.description().contains(QString::fromUtf8(c.inMessage)))
            << e.description().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Parser, RefusedSelections, ::testing::ValuesIn(refusedCases), testsupport::CaseName());

TEST(SelectionFormulaFields, BoundFromTheFormulas)
{
    // The return type is written out because the body returns a Date, which has to become a
    // Variant. The name is compared without case, as the formula asks for {@monthyr} and the value
    // is held as MonthYr.
    const FormulaLookup lookup = [](const QString &name) -> rt::Variant {
        if (name.compare(QLatin1String("MonthYr"), Qt::CaseInsensitive) == 0)
            return rt::Date::fromYmd(2008, 4, 1);
        rt::raise(err::FormulaError, QStringLiteral("unknown ") + name);
    };
    const Condition c = parseSelection(QStringLiteral("{PAYROLLTranS.mmyyyy}={@monthyr}"), fakeField, lookup);
    // A Date from the lookup is treated like a Date(...) constant: equality turns into the
    // half-open range from 2008-04-01 up to 2008-04-02.
    EXPECT_EQ(c.sql, QStringLiteral("(payrolltrans.mmyyyy >= ? AND payrolltrans.mmyyyy < ?)"));
    EXPECT_EQ(paramsText(c.params), QStringLiteral("'2008-04-01'|'2008-04-02'"));
    // The error raised inside the lookup passes through parseSelection; an unknown formula is not
    // taken as an empty value.
    EXPECT_THROW(parseSelection(QStringLiteral("{t.a}={@nosuch}"), fakeField, lookup), rt::Error);
}

// ---- formula texts

struct FormulaCase {
    const char *name;
    const char *text;
    const char *formulaName;
    const char *value;     // as text; for numbers the number
    // Checked on its own, since the text "1" is the same for the Long from clientcode=1 and the
    // String from clientcode='1'.
    rt::VarType type;
};

// Quotes decide the type: a quoted value stays text with its blanks, an unquoted one must be a
// number or a datevalue call. The closing quote is the last one in the text, so the single
// apostrophe in ' Party Name-   O'Neil        ' stays part of the value. A name with nothing after
// "=" yields an empty String and not an error. The name keeps the case it was written in.
const FormulaCase formulaCases[] = {
    {"empty quoted value", "x=''", "x", "", rt::VarType::String},
    {"blanks inside the quotes kept", "x='From 01/04/2013 To 31/03/2014               '", "x",
     "From 01/04/2013 To 31/03/2014               ", rt::VarType::String},
    {"blanks outside the quotes dropped", "innumber= '123'  ", "innumber", "123", rt::VarType::String},
    {"blank after equals", "x= ' Date wise- from 01/04/2008'", "x", " Date wise- from 01/04/2008", rt::VarType::String},
    {"apostrophe inside runs to the last quote", "y=' Party Name-   O'Neil        '         ", "y",
     " Party Name-   O'Neil        ", rt::VarType::String},
    {"a doubled apostrophe is one", "partyname='O''Neil Traders '", "partyname", "O'Neil Traders ",
     rt::VarType::String},
    {"upper-case name", "X='FROM DATE - 01/04/2008'", "X", "FROM DATE - 01/04/2008", rt::VarType::String},
    {"unquoted decimal with a blank", "issuetoal=1234.5 ", "issuetoal", "1234.5", rt::VarType::Double},
    {"unquoted whole number", "clientcode=1", "clientcode", "1", rt::VarType::Long},
    {"quoted number stays text", "clientcode='1'", "clientcode", "1", rt::VarType::String},
    {"no value", "drop=", "drop", "", rt::VarType::String},
    {"only a blank as value", "name= ", "name", "", rt::VarType::String},
    {"double quotes", "x=\"Profit & Loss A/c\"", "x", "Profit & Loss A/c", rt::VarType::String},
    {"a month as a date", "MonthYr=datevalue('04/2008')", "MonthYr", "2008-04-01", rt::VarType::Date},
};

class FormulaCases : public ::testing::TestWithParam<FormulaCase> {};

TEST_P(FormulaCases, Parse)
{
    const auto &c = GetParam();
    const auto f = parseFormulaText(QString::fromUtf8(c.text));
    // Has to end the test on failure, because the lines below dereference the optional.
    ASSERT_TRUE(f.has_value());
    EXPECT_EQ(f->name, QString::fromUtf8(c.formulaName));
    EXPECT_EQ(f->value.type(), c.type);
    // Dates are compared in ISO form, which does not change with the short date format the program
    // has set.
    const QString got = f->value.isDate() ? f->value.toDate().toIso() : f->value.toString();
    EXPECT_EQ(got, QString::fromUtf8(c.value));
}

INSTANTIATE_TEST_SUITE_P(Formulas, FormulaCases, ::testing::ValuesIn(formulaCases), testsupport::CaseName());

TEST(FormulaTexts, EmptySlotsAreSkipped)
{
    // A null text and one of blanks mean "no formula here" and return no value without raising.
    // This differs from "drop=", which does set a formula, to an empty text.
    EXPECT_FALSE(parseFormulaText(QString()).has_value());
    EXPECT_FALSE(parseFormulaText(QStringLiteral("   ")).has_value());
}

TEST(FormulaTexts, RefusedWithTheText)
{
    // In order: no closing quote, no "=", unquoted text that is no number, no name, something
    // after the closing quote, and a datevalue that holds no month.
    for (const char *bad : {"x='abc", "justtext", "x=abc", "='v'", "x='a' b", "m=datevalue('xx/yy')"}) {
        try {
            parseFormulaText(QString::fromUtf8(bad));
            // ADD_FAILURE, unlike FAIL, does not return, so the remaining texts are still tried
            // after one was wrongly accepted.
            ADD_FAILURE() << "accepted: " << bad;
        } catch (const rt::Error &e) {
            EXPECT_EQ(e.number(), err::FormulaError);
            // The message must quote the whole text, so that the user can see which of several
            // formulas was refused.
            EXPECT_TRUE(e.description().contains(QString::fromUtf8(bad))) << e.description().toStdString();
        }
    }
}

} // namespace
