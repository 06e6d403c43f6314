// The frame "Export to Tally" of the invoice print screen: the number lists of a kind, Re-Export,
// the period's reset and the run that exports the chosen vouchers one after the other.

#include "sales/rptinvoice.h"

#include "common/dataaccess.h"
#include "export/exportvoucher.h"
#include "platform/data/recordset.h"
#include "platform/forms/constants.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "state/runstate.h"

namespace {

// A voucher kind as InvHead stores it. Three of the four kinds share the entrytype Invoice, so
// invtype is what tells them apart.
struct ExportKind {
    const char *entrytype, *invtype;
};

// The window of dates, within the chosen year, of the company.
const char *const ExportWindow =
    "chlndt>=? AND chlndt<=? AND chlndt>=? AND chlndt<=? AND clientcode=?";

} // namespace

// Containers are made before their contents, since each child is created with a pointer to its
// frame. The progress bar gets no parent frame and so stands outside Frame4.
void rptInvoice::createExportControls()
{
    // The name takes its number from the controls already on the form: with 40 present, the next
    // label is Label41.
    auto label = [this](forms::Control *parent, const char *text, double left, double top, double width) {
        auto *l = make<forms::Label>(QStringLiteral("Label%1").arg(Controls().size() + 1), parent);
        l->setCaption(QString::fromLatin1(text));
        l->Move(left, top, width, 285);
    };
    make(Frame4, QStringLiteral("Frame4"));
    Frame4->setCaption(QStringLiteral("Export to Tally"));
    Frame4->Move(7080, 720, 5280, 3400);
    auto option = [this](forms::OptionButton *&slot, const char *name, const char *caption, double left, double top) {
        make(slot, QString::fromLatin1(name), Frame4);
        slot->setCaption(QString::fromLatin1(caption));
        slot->Move(left, top, 2300, 315);
    };
    option(Option1, "Option1", "Sales", 240, 300);
    option(Option2, "Option2", "Purchase", 2600, 300);
    option(Option3, "Option3", "Labour Charge", 240, 640);
    option(Option4, "Option4", "Purchase Rejection (sales)", 2600, 640);
    make(chkreexport, QStringLiteral("chkreexport"), Frame4);
    chkreexport->setCaption(QStringLiteral("Re-Export"));
    chkreexport->Move(240, 990, 1500, 315);
    label(Frame4, "Port", 2700, 1020, 700);
    make(Txtport, QStringLiteral("Txtport"), Frame4);
    Txtport->Move(3400, 990, 1200, 315);
    Txtport->setText(QStringLiteral("9000"));
    label(Frame4, "From Date", 240, 1410, 1000);
    make(dtfrom, QStringLiteral("dtfrom"), Frame4);
    dtfrom->setFormat(forms::dtpShortDate);
    dtfrom->Move(1300, 1380, 1300, 315);
    label(Frame4, "To Date", 2700, 1410, 800);
    make(dtto, QStringLiteral("dtto"), Frame4);
    dtto->setFormat(forms::dtpShortDate);
    dtto->Move(3500, 1380, 1400, 315);
    make(Frame5, QStringLiteral("Frame5"), Frame4);
    Frame5->Move(120, 1780, 5040, 1520);
    label(Frame5, "From Chln No", 120, 150, 1400);
    make(Combo3, QStringLiteral("Combo3"), Frame5);
    Combo3->Move(120, 450, 2200, 315);
    label(Frame5, "To Chln No", 2600, 150, 1400);
    make(Combo4, QStringLiteral("Combo4"), Frame5);
    Combo4->Move(2600, 450, 2200, 315);
    label(Frame5, "Chln No", 120, 960, 800);
    make(TXTCHLNNOO, QStringLiteral("TXTCHLNNOO"), Frame5);
    TXTCHLNNOO->Move(960, 930, 1360, 315);
    make(Command5, QStringLiteral("Command5"), Frame5);
    Command5->setCaption(QStringLiteral("&Export Start"));
    Command5->Move(2600, 880, 2200, 450);
    make(ProgressBar1, QStringLiteral("ProgressBar1"));
    ProgressBar1->Move(240, 7500, 12120, 300);
    ProgressBar1->setMin(0);
    // Command5_Click stops counting at 50, so a new maximum has to be carried over there.
    ProgressBar1->setMax(50);

    // Each handler captures its own option pointer by value. The handlers are connected after the
    // controls exist, because they reach into Frame5 and both number lists.
    for (forms::OptionButton *o : {Option1, Option2, Option3, Option4})
        o->Click = [this, o] { Option_Click(o); };
    chkreexport->Click = [this] { chkreexport_Click(); };
    Command5->Click = [this] { Command5_Click(); };
    dtfrom->Change = [this] { exportPeriodChanged(); };
    dtto->Change = [this] { exportPeriodChanged(); };
}

namespace {

// Compares pointers, not captions. Anything other than the first three options, a null pointer
// included, falls through to the last kind, so Command5_Click rules out a missing choice before
// calling this.
ExportKind kindOf(const rptInvoice &f, const forms::OptionButton *option)
{
    if (option == f.Option1)
        return {"Invoice", "EI"};
    if (option == f.Option2)
        return {"Purchase", "SupPurchase"};
    if (option == f.Option3)
        return {"Invoice", "LI"};
    return {"Invoice", "Purchaserejection"};
}

// Values for the five marks of ExportWindow, in the order they stand there. Both date ranges must
// hold, so days picked outside the year bring in nothing. Callers put their own leading values
// first and append these; a new order here needs the same change in the text.
data::Params windowParams(const rptInvoice &f)
{
    return {rt::Variant(f.dtfrom->date()), rt::Variant(f.dtto->date()), rt::Variant(run::YearStartDate),
            rt::Variant(run::YearEndDate), run::CompanyCode};
}

} // namespace

// Fills both combos from one query, so either end of the range can be any listed number. Without
// Re-Export only rows with exporttally='Y' are offered; with it that condition is dropped.
void rptInvoice::Option_Click(forms::OptionButton *option)
{
    Frame5->setVisible(true);
    const ExportKind kind = kindOf(*this, option);
    data::Params params{QString::fromLatin1(kind.entrytype), QString::fromLatin1(kind.invtype)};
    for (const rt::Variant &v : windowParams(*this))
        params.push_back(v);
    const QString sql = QStringLiteral("SELECT chlnno FROM InvHead WHERE entrytype=? AND invtype=? AND ") +
                        QString::fromLatin1(ExportWindow) +
                        (chkreexport->Value() == forms::vbChecked ? QString() : QStringLiteral(" AND exporttally='Y'")) +
                        QStringLiteral(" ORDER BY chlnno");
    for (forms::ComboBox *list : {Combo3, Combo4}) {
        list->Clear();
        FillCombo(*list, sql, QStringLiteral("chlnno"), params);
    }
}

void rptInvoice::chkreexport_Click()
{
    // Each of the three is selected in turn and lists under the new state of the box.
    for (forms::OptionButton *o : {Option1, Option2, Option3}) {
        // An option already on is listed by a direct call; for the others, setting the value is
        // relied on to raise Click, which leads to the same handler.
        if (o->Value())
            Option_Click(o);
        else
            o->setValue(true);
    }
}

// The listed numbers belong to the old dates, so they are dropped and their frame hidden. With the
// options off the user has to pick a kind again, and that click fills the lists for the new
// period.
void rptInvoice::exportPeriodChanged()
{
    for (forms::OptionButton *o : {Option1, Option2, Option3, Option4})
        o->setValue(false);
    for (forms::ComboBox *list : {Combo3, Combo4}) {
        list->Clear();
        list->setText(QString());
    }
    Frame5->setVisible(false);
}

// Checks range, kind and port, gathers the vouchers, then hands them one by one to the export
// session. A failed check moves the focus to a control to correct and returns before any voucher
// is touched.
void rptInvoice::Command5_Click()
{
    if (rt::Trim(Combo3->Text()).isEmpty()) {
        forms::MsgBox(QStringLiteral("Please Select Invoice No."), forms::vbInformation);
        Combo3->SetFocus();
        return;
    }
    if (rt::Trim(Combo4->Text()).isEmpty()) {
        forms::MsgBox(QStringLiteral("Please Select Invoice No."), forms::vbInformation);
        Combo4->SetFocus();
        return;
    }
    // Compared as numbers: 9 to 10 is accepted, though as text 10 sorts before 9. Equal ends pass
    // too and export that one number.
    const double from = rt::Val(Combo3->Text()), to = rt::Val(Combo4->Text());
    if (to < from) {
        forms::MsgBox(QStringLiteral("Please Select From Invoice No. Less Than To Invoice No."), forms::vbInformation);
        Combo3->SetFocus();
        return;
    }
    forms::OptionButton *chosen = nullptr;
    for (forms::OptionButton *o : {Option1, Option2, Option3, Option4})
        if (o->Value())
            chosen = o;
    if (!chosen) {
        forms::MsgBox(QStringLiteral("Please Select The Kind To Export."), forms::vbInformation);
        Option1->SetFocus();
        return;
    }
    if (tally::portNumber(Txtport->Text()) == 0) {
        forms::MsgBox(QStringLiteral("Please Enter A Port Number From 1 To 65535."), forms::vbInformation);
        Txtport->SetFocus();
        return;
    }
    ProgressBar1->setVisible(true);
    ProgressBar1->setValue(1);
    try {
        const ExportKind kind = kindOf(*this, chosen);
        data::Params params{QString::fromLatin1(kind.invtype), from, to};
        for (const rt::Variant &v : windowParams(*this))
            params.push_back(v);
        const bool again = chkreexport->Value() == forms::vbChecked;
        data::Recordset vouchers(
            run::CompanyConnection(),
            QStringLiteral("SELECT chlnno, ENTRYNO FROM InvHead WHERE invtype=? AND chlnno>=? AND chlnno<=? AND ") +
                QString::fromLatin1(ExportWindow) + (again ? QString() : QStringLiteral(" AND exporttally='Y'")) +
                QStringLiteral(" ORDER BY chlnno, chlndt"),
            params);
        // The numbers are read and the recordset closed before the first export, so this query
        // holds no cursor open while vouchers are sent. ENTRYNO travels with chlnno to tell rows
        // with the same number apart.
        std::vector<std::pair<int, int>> chosenVouchers;
        for (; !vouchers.EOF(); vouchers.MoveNext())
            chosenVouchers.emplace_back(vouchers.value(QStringLiteral("chlnno")).toLong(),
                                        vouchers.value(QStringLiteral("ENTRYNO")).toLong());
        vouchers.close();
        // Created on the first run and kept in the member for later ones, so reExport has to be
        // set afresh each time.
        if (!exportSession)
            exportSession = std::make_unique<tally::ExportSession>();
        exportSession->reExport = again;
        for (const auto &[number, entry] : chosenVouchers) {
            forms::setMousePointer(forms::vbHourglass);
            exportSession->ExportPort = Txtport->Text();
            // A voucher with nothing to send is reported and the run goes on, whereas an rt::Error
            // ends the run at that voucher.
            if (exportSession->ExportVoucher(number, entry) == tally::Outcome::NothingToSend)
                forms::MsgBox(QStringLiteral("Nothing was sent for Invoice no= %1: its party is not in the party master "
                                             "or it is exported already.")
                                  .arg(number),
                              forms::vbOKOnly);
            TXTCHLNNOO->setText(QString::number(number));
            // The bar starts at 1 and stops at its maximum: 49 vouchers fill it, and later ones
            // leave it at 50.
            if (ProgressBar1->Value() < 50)
                ProgressBar1->setValue(ProgressBar1->Value() + 1);
            forms::setMousePointer(forms::vbDefault);
        }
    } catch (const rt::Error &e) {
        // The error may have left the loop under the hourglass. Lists and options keep their
        // values, so the same choice can be started again.
        forms::setMousePointer(forms::vbDefault);
        ShowErrorMessage(e);
        return;
    }
    forms::MsgBox(QStringLiteral("Export End"), forms::vbOKOnly);
    for (forms::ComboBox *list : {Combo3, Combo4}) {
        list->Clear();
        list->setText(QString());
    }
    for (forms::OptionButton *o : {Option1, Option2, Option3, Option4})
        o->setValue(false);
    forms::setMousePointer(forms::vbDefault);
}
