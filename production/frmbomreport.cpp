/*
 * Takes a period and an optional item, has the report's rows built, then prints them. The lookup
 * fills the product box and keeps the chosen item's code in ItemCode, which the preview reads only
 * while that box holds text. Building must come before printing, and an rt::Error in either
 * handler ends as a message with the form still open.
 */
#include "production/frmbomreport.h"

#include "common/entryscreen.h"
#include "common/dataaccess.h"
#include "common/framework.h"
#include "common/frmfind.h"
#include "common/registerscreen.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "production/costing.h"
#include "state/runstate.h"

frmbomreport::frmbomreport() : Form(QStringLiteral("frmbomreport")) {}

void frmbomreport::CreateControls()
{
    setCaption(QStringLiteral("BOM Report(Inventry Of Item)"));
    setDesignSize(7200, 3900);
    // The caption sits 30 units below the given top, so callers pass the same top for a label and
    // the box beside it.
    auto label = [this](forms::Control *in, const char *text, double left, double top, double width) {
        forms::Label *l = make<forms::Label>(QString(), in);
        l->setCaption(QString::fromLatin1(text));
        l->Move(left, top + 30, width, 285);
    };
    make(Frame1, QStringLiteral("Frame1"))->Move(240, 200, 6700, 2300);
    make(framData, QStringLiteral("framData"), Frame1)->Move(120, 1150, 6450, 900);
    label(Frame1, "From Date", 240, 360, 1200);
    make(dtfrom, QStringLiteral("dtfrom"), Frame1)->Move(1500, 360, 1700, 315);
    dtfrom->setFormat(forms::dtpCustom);
    dtfrom->setCustomFormat(QStringLiteral("dd/MM/yyyy"));
    label(Frame1, "To Date", 3500, 360, 900);
    make(dtto, QStringLiteral("dtto"), Frame1)->Move(4500, 360, 1700, 315);
    dtto->setFormat(forms::dtpCustom);
    dtto->setCustomFormat(QStringLiteral("dd/MM/yyyy"));
    label(framData, "Product Name", 120, 300, 1300);
    make(txtdata, QStringLiteral("txtdata"), framData)->Move(1500, 300, 4200, 315);
    make(cmdcustname, QStringLiteral("cmdcustname"), framData)->Move(5750, 300, 450, 315);
    cmdcustname->setCaption(QStringLiteral("..."));
    make(cmdShow, QStringLiteral("cmdShow"))->Move(2000, 2800, 1500, 450);
    cmdShow->setCaption(QStringLiteral("&Preview"));
    make(cmdClose, QStringLiteral("cmdClose"))->Move(3700, 2800, 1500, 450);
    cmdClose->setCaption(QStringLiteral("C&lose"));

    cmdcustname->Click = [this] { cmdcustname_Click(); };
    cmdShow->Click = [this] { cmdShow_Click(); };
    cmdClose->Click = [this] { Unload(); };
}

void frmbomreport::Form_Load()
{
    // Both ends start at today, so a preview with nothing changed covers that one day.
    dtfrom->setValue(rt::Date::today());
    dtto->setValue(rt::Date::today());
}

void frmbomreport::Form_Resize() { ResizeFormControls(*this); }

void frmbomreport::cmdcustname_Click()
{
    try {
        // An empty row means nothing was picked, and ItemCode then keeps the code chosen before.
        const QStringList row = regscreen::pick(regscreen::itemLookupSql(), regscreen::itemColumns(), *txtdata);
        if (!row.isEmpty())
            ItemCode = regscreen::codeOf(row);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmbomreport::cmdShow_Click()
{
    try {
        // Only the date parts are compared, so a time of day held by a picker cannot refuse a
        // one-day period: 5 March to 5 March passes, 6 March to 5 March is refused.
        if (dtfrom->date().datePart().serial() > dtto->date().datePart().serial()) {
            forms::MsgBox(QStringLiteral(" To Date Not Less Than From Date."), forms::vbInformation);
            dtto->SetFocus();
            return;
        }
        // The text box decides, not ItemCode, because clearing the box leaves the last picked code
        // in ItemCode. An unset item asks for every item.
        std::optional<std::int32_t> item;
        if (!txtdata->Text().isEmpty())
            item = ItemCode;
        costing::buildBomReport(run::CompanyConnection(), run::CompanyCode, dtfrom->date(), dtto->date(), item);
        entry::printReport(QStringLiteral("Crptbomreport.rpt"), QStringLiteral("CENVAT Register"), QString(),
                           std::vector<std::pair<int, QString>>{});
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}
