#include "common/screens.h"

#include "state/runstate.h"
#include "common/dataaccess.h"
#include "common/moduleaccess.h"
#include "common/screenregistry.h"
#include "platform/data/connection.h"
#include "platform/data/locks.h"
#include "platform/forms/form.h"
#include "platform/runtime/functions.h"

namespace {

struct DrillDownEntry {
    const char *typeCode;
    const char *screen;
};

// In the order of the comparisons; codes are exact, letter case included.
const DrillDownEntry kDrillDown[] = {
    {"EI", "frmInvoice"},
    {"LI", "frmInvoice"},
    {"CO", "frm57A4"},
    {"SUBCDC", "FRMDELIVERYCHALLAN"},
    {"IS", "FrmIssueSlip"},
    {"AgPO", "frmGINEntry"},
    {"Inward", "frmInwMain"},
    {"Inward1", "frmInwMain"},
    {"MR", "frmMaterialReceipt"},
    {"SupPurchase", "frmPurchase"},
    {"WIP", "FRMWIP"},
    {"I", "frmRecptIssueEnt"},
    {"R", "frmRecptIssueEnt"},
    {"J", "frmRecptIssueEnt"},
    {"JV", "frmJV"},
    {"SI", "frmJV"},
    {"receipt", "frmRecptIssueEnt"},
    {"Receipt", "frmRecptIssueEnt"},
    {"Payment", "frmRecptIssueEnt"},
    {"payment", "frmRecptIssueEnt"},
};

} // namespace

void ShowInMainWindow(forms::Form &screen)
{
    screen.setMdiChild(true);
    screen.Show(forms::vbModeless);
}

QString ShortcutScreen(std::int16_t keyCode)
{
    switch (keyCode) {
    case forms::vbKeyF2:
        return QStringLiteral("frmYearSelection");
    case forms::vbKeyF5:
        return QStringLiteral("frmRecptIssueEnt");
    case forms::vbKeyF8:
        return QStringLiteral("frmInvoice");
    case forms::vbKeyF9:
        return QStringLiteral("frmPurchase");
    default:
        return QString();
    }
}

void HandleShortcutKey(std::int16_t keyCode)
{
    run::DrillDownNumber = 0;
    const QString name = ShortcutScreen(keyCode);
    if (name.isEmpty())
        return;
    // Not closed first: a screen already open comes forward as it is.
    if (forms::Form *screen = openScreen(name))
        ShowInMainWindow(*screen);
}

QString DrillDownScreen(const QString &typeCode)
{
    for (const DrillDownEntry &e : kDrillDown) {
        if (typeCode == QLatin1String(e.typeCode))
            return QLatin1String(e.screen);
    }
    return QString();
}

void OpenSourceDocument(const QString &typeCode, const QString &numberText)
{
    if (numberText.isEmpty())
        return;
    run::DrillDownType = typeCode;
    run::DrillDownNumber = rt::Variant(numberText).toDouble();
    const QString name = DrillDownScreen(typeCode);
    if (name.isEmpty())
        return;
    // A refused screen that is open stays as it is, and no document is left pending for it.
    if (!ScreenAllowedOrRefused(name)) {
        run::DrillDownNumber = 0;
        return;
    }
    // Built afresh, so that its load shows the document.
    if (forms::Form *open = existingScreen(name); open && open->isLoaded())
        open->Unload();
    if (forms::Form *screen = openScreen(name))
        ShowInMainWindow(*screen);
}

void RememberKeyChar(std::int16_t keyCode)
{
    if (keyCode == forms::vbKeyReturn || keyCode == forms::vbKeyBack)
        return;
    run::LastKeyChar = rt::Chr(keyCode);
}

void EnsurePartyOpeningStock(std::int32_t itemCode, std::int32_t partyCode)
{
    EnsurePartyOpeningStock(std::vector<std::int32_t>{itemCode}, partyCode);
}

void EnsurePartyOpeningStock(const std::vector<std::int32_t> &itemCodes, std::int32_t partyCode)
{
    EnsurePartyOpeningStock(run::CompanyConnection(), itemCodes, partyCode);
}

void EnsurePartyOpeningStock(data::Connection &db, const std::vector<std::int32_t> &itemCodes, std::int32_t partyCode)
{
    if (itemCodes.empty())
        return;
    QStringList codes;
    for (std::int32_t code : itemCodes)
        codes << QString::number(code);
    const rt::Variant items(QLatin1Char('[') + codes.join(QLatin1Char(',')) + QLatin1Char(']'));
    // The opening date is bound as a date, never pasted into the statement.
    const rt::Variant opening(run::YearStartDate.datePart());
    // Most saves find every row there and marked: then nothing is written, and no lock taken that
    // the other desks' saves for the party would wait on to their commit.
    const rt::Variant missing = db.scalar(
        QStringLiteral("select 1 from json_each(?3) j where not exists (select 1 from opparty o where "
                       "o.PRODUCTCODE=j.value and o.PARTYCODE=?1 and o.entrydt=?2) "
                       "union all select 1 from opparty where PARTYCODE=?1 and entrydt=?2 and PRODUCTCODE in "
                       "(select value from json_each(?3)) and coalesce(STOCKREM, '') <> 'Y' "
                       "union all select 1 from ProductMaster where productcode in (select value from json_each(?3)) "
                       "and coalesce(STOCKREM, '') <> 'Y' limit 1"),
        {partyCode, opening, items});
    if (missing.isNull() || missing.isEmpty())
        return;
    data::Transaction transaction(db);
    // Two desks' saves for one party would both find its opening row missing.
    data::lockFor(db, QStringLiteral("opening:%1").arg(partyCode));
    // Rows marked already are left unwritten (and unlocked, for saves beside each other).
    db.execute(QStringLiteral("update opparty set STOCKREM='Y' where PARTYCODE=?1 and entrydt=?2 and PRODUCTCODE in "
                              "(select value from json_each(?3)) and coalesce(STOCKREM, '') <> 'Y'"),
               {partyCode, opening, items});
    // The party's code cast where it is written as well as compared: one type for it on a server.
    db.execute(QStringLiteral("insert into opparty (Productcode, PARTYCODE, ENTRYdt, OPQTY, STOCKREM) "
                              "select distinct j.value, cast(?1 as integer), ?2, 0, 'Y' from json_each(?3) j where not exists "
                              "(select 1 from opparty o where o.PRODUCTCODE=j.value and o.PARTYCODE=?1 and o.entrydt=?2)"),
               {partyCode, opening, items});
    db.execute(QStringLiteral("update ProductMaster set STOCKREM='Y' where productcode in (select value from json_each(?)) "
                              "and coalesce(STOCKREM, '') <> 'Y'"),
               {items});
    transaction.commit();
}

