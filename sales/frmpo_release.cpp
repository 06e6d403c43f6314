// The release of the order on screen by the designated user, and its print.

#include "sales/frmpo.h"

#include "common/dataaccess.h"
#include "common/gridhelpers.h"
#include "common/ordergrid.h"
#include "platform/data/recordset.h"
#include "platform/forms/dialogs.h"
#include "platform/reports/reportcontrol.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "state/runstate.h"

using forms::MsgBox;

namespace {

// The one user who releases customers' orders.
constexpr int ReleasingUser = 3;

} // namespace

void frmPO::Command5_Click()
{
    try {
        // The typed text is copied first, because the box is emptied before releaseOrder gets it.
        const QString typed = txtPassword->Text();
        // Each attempt starts from an empty box.
        txtPassword->setText(QString());
        // The UID in the query is fixed to ReleasingUser, so the name of another user finds no
        // row. The order is named by its PO number and by the hidden entry number, which
        // saverecord fills in after a successful save.
        const orders::Release released = orders::releaseOrder(
            run::CompanyConnection(),
            QStringLiteral("select Password from UserMaster where UName=? and UID=") + QString::number(ReleasingUser),
            cmbUserName->Text(), typed, txtPO->Text(), rt::Val(txtentryno->Text()));
        if (released == orders::Release::WrongPassword) {
            MsgBox(QStringLiteral("CHECK THE PASSWARD"));
            return;
        }
        if (released == orders::Release::NotSaved) {
            MsgBox(QStringLiteral("This PO Is Not Saved Yet: Save The PO First, Then Release It"));
            return;
        }
        // Every outcome not handled above is announced as a release; a new value of
        // orders::Release needs its own branch before this line.
        MsgBox(QStringLiteral("PO IN ACTIVE FOR NEXT PROCESS"));
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmPO::printPO()
{
    if (MsgBox(QStringLiteral("Are You Sure take Preview ?"), forms::vbYesNo) != forms::vbYes)
        return;
    if (txtPO->Text().isEmpty()) {
        MsgBox(QStringLiteral("Select PO Number"));
        return;
    }
    ClearReportFormulas();
    reports::ReportControl *report = &MainReport();
    // The order is picked by entry number, since a PO number can occur again with another customer
    // or in another year. Entry 57 gives "{poheader.entryno}=57 ".
    report->setSelectionFormula(QStringLiteral("{poheader.entryno}=") + rt::CStr(rt::Val(txtentryno->Text())) +
                                QLatin1Char(' '));
    // Gives the report the number with its year: year code 2024 and PO 15 become
    // PONoYearWise='2024/15'.
    report->setFormulas(1, QStringLiteral("PONoYearWise='") + run::YearCode + QLatin1Char('/') + txtPO->Text() +
                               QLatin1Char('\''));
    report->setReportFileName(run::BasePath + QStringLiteral("\\Reports\\RepoIssuePOcust.rpt"));
    report->setWindowTitle(QStringLiteral("Sales Order"));
    report->setAction(1);
}
