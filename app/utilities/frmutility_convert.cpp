// The page "convert ITEM-PARTY" of frmUtility: moving every document reference from one item or
// party to another.

#include "app/utilities/frmutility.h"

#include "state/runstate.h"
#include "common/dataaccess.h"
#include "common/frmfind.h"
#include "common/screens.h"
#include "platform/data/connection.h"
#include "platform/data/locks.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"

using namespace forms;

namespace {

// Values of the which argument of lookupKeyPress. The enum is unscoped, so they convert to int
// without a cast.
enum Lookup { OldItem = 0, NewItem = 1, OldParty = 2, NewParty = 3 };

// The column order is part of the contract: lookupKeyPress reads the result by position, so
// Description must stay at 0, PartNo at 1 and productcode at 2. For parties the name is at 0 and
// the code at 1.
const QString ItemLookupSql = QStringLiteral("SELECT Description,PartNo,productcode,rate,clstock from productmaster  ");
const QString PartyLookupSql = QStringLiteral("SELECT partyname,partycode from partymaster  ");

// "table.column" pairs, in the order the statements run.
const std::vector<std::pair<QString, QString>> &itemUpdates()
{
    // A table is listed once for each column that can hold the code. wipDetail comes twice because
    // a row can refer to the item in either of two columns, and each is matched and rewritten on
    // its own.
    static const std::vector<std::pair<QString, QString>> updates{
        {QStringLiteral("InvDtl"), QStringLiteral("productcode")},
        {QStringLiteral("GINdetl"), QStringLiteral("materialcode")},
        {QStringLiteral("PODetail"), QStringLiteral("productcode")},
        {QStringLiteral("wipDetail"), QStringLiteral("MaterialProdCode")},
        {QStringLiteral("wipDetail"), QStringLiteral("ITEMCODE")},
        {QStringLiteral("wipHeader"), QStringLiteral("productcode")},
    };
    return updates;
}

const std::vector<std::pair<QString, QString>> &partyUpdates()
{
    // PayRecHeader holds party codes in two columns and so has two entries. Adding a pair here is
    // enough for a new column to be updated, counted and reported.
    static const std::vector<std::pair<QString, QString>> updates{
        {QStringLiteral("InvHead"), QStringLiteral("PARTYCODE")},
        {QStringLiteral("GINHead"), QStringLiteral("supcode")},
        {QStringLiteral("POHeader"), QStringLiteral("custcode")},
        {QStringLiteral("PODetail"), QStringLiteral("custcode")},
        {QStringLiteral("wipDetail"), QStringLiteral("PARTYCODE")},
        {QStringLiteral("wipHeader"), QStringLiteral("PARTYCODE")},
        {QStringLiteral("account"), QStringLiteral("ledgercode")},
        {QStringLiteral("PayRecDtl"), QStringLiteral("ledgercode")},
        {QStringLiteral("PayRecHeader"), QStringLiteral("ledgercode")},
        {QStringLiteral("PayRecHeader"), QStringLiteral("custcode")},
    };
    return updates;
}

// A code handed back by the lookup: the text as a whole number.
std::int32_t codeOf(const QString &text) { return std::int32_t(rt::CLng(rt::Variant(text))); }

} // namespace

// Builds the page and wires its events. The controls go in through references to the member
// pointers, so the handlers below must be set after the controls they belong to are made.
void frmUtility::createConvertPage(TabPage *page)
{
    auto makeBox = [&](CheckBox *&slot, const char *name, const char *caption, double top) {
        make(slot, QString::fromLatin1(name), page);
        slot->setCaption(QString::fromLatin1(caption));
        slot->Move(240, top, 3000, 360);
    };
    makeBox(chkQRate, "chkQRate", "Quotation Rate", 240);
    makeBox(chkQAmt, "chkQAmt", "Quotation Amount", 720);
    makeBox(ChkCAmt, "ChkCAmt", "Cost head Amount", 1200);
    makeBox(ChkFCost, "ChkFCost", "Final Cost", 1680);

    // Label and box form one row: the label runs from 3600 to 5400, the box from 5460 to 10860.
    // The save buttons start at 9060 and are 1800 wide, so they end on the same right edge.
    auto makeField = [&](Label *&label, const char *labelName, const char *caption, TextBox *&box, const char *name,
                         double top) {
        make(label, QString::fromLatin1(labelName), page);
        label->setCaption(QString::fromLatin1(caption));
        label->Move(3600, top, 1800, 360);
        make(box, QString::fromLatin1(name), page);
        box->Move(5460, top, 5400, 360);
    };
    makeField(lblolditem, "lblolditem", "old Item Name", txtolditem, "txtolditem", 240);
    makeField(lblolditemdesc, "lblolditemdesc", "old Item desc", txtolditemdesc, "txtolditemdesc", 720);
    makeField(lblnewitem, "lblnewitem", "New Item name", txtnewitem, "txtnewitem", 1200);
    makeField(lblnewitemdesc, "lblnewitemdesc", "New Item desc", txtnewitemdesc, "txtnewitemdesc", 1680);
    make(Command2, QStringLiteral("Command2"), page);
    Command2->setCaption(QStringLiteral("save Item"));
    Command2->Move(9060, 2160, 1800, 420);
    makeField(lbloldparty, "lbloldparty", "old Party Name", txtoldparty, "txtoldparty", 3000);
    makeField(lblnewparty, "lblnewparty", "New Party Name", txtnewparty, "txtnewparty", 3480);
    make(Command3, QStringLiteral("Command3"), page);
    Command3->setCaption(QStringLiteral("save party"));
    Command3->Move(9060, 3960, 1800, 420);

    // A key press in a name box opens the lookup instead of typing, so the name shown and the code
    // member behind it are set together.
    txtolditem->KeyPress = [this](int &KeyAscii) { lookupKeyPress(OldItem, KeyAscii); };
    txtnewitem->KeyPress = [this](int &KeyAscii) { lookupKeyPress(NewItem, KeyAscii); };
    txtoldparty->KeyPress = [this](int &KeyAscii) { lookupKeyPress(OldParty, KeyAscii); };
    txtnewparty->KeyPress = [this](int &KeyAscii) { lookupKeyPress(NewParty, KeyAscii); };
    // The description boxes swallow typed characters, as their text comes from the item chosen in
    // the name box.
    txtolditemdesc->KeyPress = [](int &KeyAscii) { KeyAscii = 0; };
    txtnewitemdesc->KeyPress = [](int &KeyAscii) { KeyAscii = 0; };
    Command2->Click = [this] { Command2_Click(); };
    Command3->Click = [this] { Command3_Click(); };
}

// Picks an item or party through the shared lookup window, then stores its code in the member for
// that box and shows its text. A lookup that yields nothing leaves the earlier choice in place.
void frmUtility::lookupKeyPress(int which, int &KeyAscii)
{
    // Must run before the next line, which clears the key so that the character does not land in
    // the box.
    RememberKeyChar(std::int16_t(KeyAscii));
    KeyAscii = 0;
    try {
        const bool item = which == OldItem || which == NewItem;
        if (item) {
            FrmFindWindow().ShowHelp(ItemLookupSql, {{QStringLiteral("Description"), 6000},
                                                     {QStringLiteral("Part Number"), 5000},
                                                     {QStringLiteral("prcode"), 1000},
                                                     {QStringLiteral("RATE"), 2000},
                                                     {QStringLiteral("STOCK"), 2000}});
        } else {
            FrmFindWindow().ShowHelp(PartyLookupSql,
                                     {{QStringLiteral("Party Name"), 8000}, {QStringLiteral("Party code"), 2000}});
        }
        // The lookup leaves the chosen row in this shared list, with its values in the order of
        // the SELECT columns.
        const QStringList &result = run::HelpResult;
        if (result.isEmpty() || result.at(0).isEmpty())
            return;
        // The screen may have been closed while the lookup was up.
        if (!isLoaded())
            return;
        switch (which) {
        case OldItem:
            // The code is converted before the texts are set, so a conversion error leaves the old
            // code and the old texts together.
            m_oldItemCode = codeOf(result.value(2));
            txtolditem->setText(result.at(0));
            txtolditemdesc->setText(result.value(1));
            break;
        case NewItem:
            m_newItemCode = codeOf(result.value(2));
            txtnewitem->setText(result.at(0));
            txtnewitemdesc->setText(result.value(1));
            break;
        case OldParty:
            // The party query has only two columns, so the code is at position 1, not 2 as for
            // items.
            m_oldPartyCode = codeOf(result.value(1));
            txtoldparty->setText(result.at(0));
            break;
        case NewParty:
            m_newPartyCode = codeOf(result.value(1));
            txtnewparty->setText(result.at(0));
            break;
        }
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

bool frmUtility::replaceCodes(const std::vector<std::pair<QString, QString>> &updates, const QString &markTable,
                              std::int32_t oldCode, std::int32_t newCode)
{
    data::Connection &db = run::CompanyConnection();
    // Collected locally and copied to m_lastReplacement after the commit, so a failed run keeps
    // the result of the one before.
    std::vector<std::pair<QString, long long>> changed;
    setMousePointer(vbHourglass);
    try {
        // All or nothing: a failed statement leaves every document with its old code.
        const data::WholeSchema wholeSchema(db); // every document's code rewritten: no save beside it
        // Declared after wholeSchema and therefore destroyed before it: the transaction has ended
        // by the time wholeSchema goes.
        data::Transaction transaction(db);
        for (const auto &[table, column] : updates) {
            // Both uses of %2 take the same column, and the new code is bound first. Replacing
            // code 12 by 40 in InvDtl sets productcode to 40 where it is 12. A statement that
            // matches no row is still listed, with a count of 0.
            const long long n = db.execute(QStringLiteral("update %1 set %2=? where %2=?")
                                               .arg(data::Connection::quoteName(table), data::Connection::quoteName(column)),
                                           {newCode, oldCode});
            changed.emplace_back(table + QLatin1Char('.') + column, n);
        }
        // Marks the master rows of both codes, since the documents of both have changed. It
        // belongs to the same transaction, but its row count is not reported. The comparison is
        // case-sensitive: any name other than exactly ProductMaster selects partycode.
        db.execute(QStringLiteral("update %1 set STOCKREM='Y' where %2=? or %2=?")
                       .arg(markTable, markTable == QLatin1String("ProductMaster") ? QStringLiteral("productcode")
                                                                                     : QStringLiteral("partycode")),
                   {newCode, oldCode});
        transaction.commit();
    } catch (const rt::Error &e) {
        // The pointer is reset before the message box, so the user does not answer it under an
        // hourglass.
        setMousePointer(vbDefault);
        ShowErrorMessage(e);
        return false;
    }
    setMousePointer(vbDefault);
    m_lastReplacement = changed;
    // The message is "ok", a blank line, then one line per statement, such as "InvDtl.productcode:
    // 3".
    QString report = QStringLiteral("ok");
    QStringList lines;
    for (const auto &[name, n] : changed)
        lines << QStringLiteral("%1: %2").arg(name).arg(n);
    report += QStringLiteral("\n\n") + lines.join(QLatin1Char('\n'));
    MsgBox(report, vbOKOnly);
    return true;
}

void frmUtility::Command2_Click()
{
    // The new item is checked first, so with all four boxes empty the focus goes to txtnewitem. An
    // item whose PartNo is empty also stops here, because its description box stays empty.
    for (TextBox *box : {txtnewitem, txtnewitemdesc, txtolditem, txtolditemdesc}) {
        if (box->Text().isEmpty()) {
            MsgBox(QStringLiteral("Please Enter  Item code"), vbInformation);
            box->SetFocus();
            return;
        }
    }
    // Compares the codes, not the texts, so two items with the same name but different codes can
    // be replaced.
    if (m_oldItemCode == m_newItemCode) {
        MsgBox(QStringLiteral("Old And New Item Are The Same"), vbInformation);
        return;
    }
    // A failed replacement returns with the boxes still filled, ready for another try. Answering
    // No changes no data but still clears them below.
    if (MsgBox(QStringLiteral("Save Current Entry..."), vbYesNo) == vbYes) {
        if (!replaceCodes(itemUpdates(), QStringLiteral("ProductMaster"), m_oldItemCode, m_newItemCode))
            return;
    }
    if (!isLoaded())
        return;
    // Only the texts are cleared; the code members keep their values and stay readable through the
    // accessors. The check for empty boxes above is what stops a second click from running with
    // those old codes.
    for (TextBox *box : {txtolditem, txtolditemdesc, txtnewitem, txtnewitemdesc})
        box->setText(QString());
}

// Same course as Command2_Click, but the old party is checked first and each box has its own
// message.
void frmUtility::Command3_Click()
{
    if (txtoldparty->Text().isEmpty()) {
        MsgBox(QStringLiteral("Please Enter  txtoldparty code"), vbInformation);
        txtoldparty->SetFocus();
        return;
    }
    if (txtnewparty->Text().isEmpty()) {
        MsgBox(QStringLiteral("Please Enter  txtnewparty code"), vbInformation);
        txtnewparty->SetFocus();
        return;
    }
    if (m_oldPartyCode == m_newPartyCode) {
        MsgBox(QStringLiteral("Old And New Party Are The Same"), vbInformation);
        return;
    }
    if (MsgBox(QStringLiteral("Save Current Entry..."), vbYesNo) == vbYes) {
        if (!replaceCodes(partyUpdates(), QStringLiteral("PartyMaster"), m_oldPartyCode, m_newPartyCode))
            return;
    }
    // The screen may have been closed while a message box was up, so its controls are not touched
    // before this check.
    if (!isLoaded())
        return;
    txtoldparty->setText(QString());
    txtnewparty->setText(QString());
}
