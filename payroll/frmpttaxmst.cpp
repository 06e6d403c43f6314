/*
 * Keeps the professional-tax slabs of one company, the rows of PAYROLLptTax found under
 * run::CompanyCode. The boxes are the working copy: toolbarAdd readies them for a new slab,
 * toolbarEdit fills them from a picked row through showrecord, and savrecord writes them back,
 * with AddMode choosing between insert and update. The code in txtCd is the key by which both the
 * update and the delete find their row, so the box is locked against typing.
 */
#include "payroll/frmpttaxmst.h"

#include "common/dataaccess.h"
#include "common/inpututils.h"
#include "common/savelocks.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/money.h"
#include "state/runstate.h"

namespace {

// Blue is the high byte: C0 blue, FF green and FF red mix to light yellow. Read as red-green-blue
// the same number would be a pale cyan.
constexpr std::uint32_t kLightYellow = 0xC0FFFFu;

} // namespace

frmPtTaxMst::frmPtTaxMst() : CmdMenuScreen(QStringLiteral("frmPtTaxMst")) {}

// The boxes lose the focus while the window goes; the screen is gone by then.
frmPtTaxMst::~frmPtTaxMst()
{
    // The box pointers start null and are set in CreateControls, so the test covers a screen
    // destroyed before its controls were made.
    for (forms::TextBox *box : {txtFrWg, txtToWg, txtPTSlab})
        if (box)
            box->LostFocus = nullptr;
}

void frmPtTaxMst::CreateControls()
{
    setCaption(QStringLiteral("Professional Tax Slab"));
    setDesignSize(7400, 4200);

    makeCmdMenu(7400, {{0, "ADD"}, {1, "EDIT/LIST"}, {2, "LIST"}, {3, "DELETE"}, {4, "PREVIEW"}, {5, "EXIT"}});
    makeHeading(lblHeading, QStringLiteral("lblHeading"), QStringLiteral("PROFESSIONAL TAX SLAB"), 120, 800, 4000);

    makeEntryFrame(Frame1, QStringLiteral("Frame1"), 7160, 2600, 1200);
    // Typing stays shut out until an entry is opened. toolbarAdd enables the frame before it calls
    // SetFocus, because a box in a disabled frame cannot take the focus.
    Frame1->setEnabled(false);
    // The two reference fields are bound to the screen's own pointers, so make() in the loop below
    // sets Label1, txtCd and the rest directly.
    struct Row {
        forms::Label *&label;
        const char *labelName, *caption;
        forms::TextBox *&box;
        const char *boxName;
    };
    const Row rows[] = {
        {Label1, "Label1", "Prof Tax Code", txtCd, "txtCd"},
        {Label2, "Label2", "From wages", txtFrWg, "txtFrWg"},
        {Label3, "Label3", "To Wages", txtToWg, "txtToWg"},
        {Label4, "Label4", "PT Slab", txtPTSlab, "txtPTSlab"},
    };
    double top = 360;
    for (const Row &r : rows) {
        make(r.label, QString::fromLatin1(r.labelName), Frame1);
        r.label->setCaption(QString::fromLatin1(r.caption));
        r.label->Move(240, top + 20, 1800, 315);
        make(r.box, QString::fromLatin1(r.boxName), Frame1);
        r.box->Move(2100, top, 1800, 315);
        // Eight characters leave room for 99999.99, the largest amount that can be typed with both
        // decimals.
        r.box->setMaxLength(8);
        r.box->setText(QStringLiteral(" "));
        top += 520;
    }
    txtCd->setLocked(true);
    txtCd->setBackColor(kLightYellow);
    // From, To, Slab, then the code.
    txtFrWg->setTabIndex(0);
    txtToWg->setTabIndex(1);
    txtPTSlab->setTabIndex(2);
    txtCd->setTabIndex(3);
    for (forms::TextBox *box : {txtFrWg, txtToWg, txtPTSlab}) {
        // The handlers run long after this loop has ended, so box is captured by value; a
        // reference would point to a loop variable that is gone.
        box->KeyPress = [this, box](int &KeyAscii) { amount_KeyPress(box, KeyAscii); };
        box->LostFocus = [this, box] { amount_LostFocus(box); };
    }
}

void frmPtTaxMst::amount_KeyPress(forms::TextBox *box, int &KeyAscii)
{
    KeyAscii = FilterNumericKey(std::int16_t(KeyAscii), true, box->Text());
}

void frmPtTaxMst::amount_LostFocus(forms::TextBox *box)
{
    // Ties go to the even digit: 0.125 becomes 0.12 and 0.375 becomes 0.38.
    box->setText(rt::CStr(money::halfEven(NumericValue(box->Text()), 2)));
}

void frmPtTaxMst::cleartext()
{
    for (forms::TextBox *box : {txtCd, txtFrWg, txtToWg, txtPTSlab})
        box->setText(QString());
}

bool frmPtTaxMst::validate()
{
    const double from = NumericValue(txtFrWg->Text());
    // The range check comes first because the tax check below takes the lower bound as its limit.
    if (from > NumericValue(txtToWg->Text()))
        return entry::refuseEntry(QStringLiteral("To Wages Must Be Greater Than From Wages"), txtToWg, messageTitle);
    // The tax may not exceed the lower wage bound: 200 from wages of 7500 passes, while a slab
    // from 0 admits no tax above 0. The refused figure is wiped, unlike the wages above, which
    // stay for correction.
    if (from < NumericValue(txtPTSlab->Text())) {
        txtPTSlab->setText(QString());
        return entry::refuseEntry(QStringLiteral("PT Slab Must Be Less Than From Wages"), txtPTSlab, messageTitle);
    }
    // Empty means exactly empty: a box left once reads "0".
    if (txtFrWg->Text().isEmpty())
        return entry::refuseEntry(QStringLiteral("Please Enter From Wages"), txtFrWg, messageTitle);
    if (txtToWg->Text().isEmpty())
        return entry::refuseEntry(QStringLiteral("Please Enter To Wages"), txtToWg, messageTitle);
    if (txtPTSlab->Text().isEmpty())
        return entry::refuseEntry(QStringLiteral("Please Enter Pt Slab"), txtPTSlab, messageTitle);
    return true;
}

bool frmPtTaxMst::savrecord()
{
    // The lambda hands back the code it wrote, since the code of a new slab is settled only inside
    // the write.
    return writeRecord([this](data::Connection &cn) {
        LockNumbering(cn, QStringLiteral("PAYROLLptTax")); // one desk at a time changes the slabs
        // A new slab takes the company's next code now, never one another desk saved meanwhile.
        const rt::Variant code = AddMode ? rt::Variant(NextNumberForCompany(QStringLiteral("PAYROLLptTax"),
                                                                            QStringLiteral("PtCode"), {}, {}))
                                         : rt::Variant(rt::Trim(txtCd->Text()));
        // The amounts go as typed; the columns take them as numbers.
        const entry::Fields fields{{"PtCode", code},
                                   {"FrWages", txtFrWg},
                                   {"ToWages", txtToWg},
                                   {"TaxAmt", txtPTSlab},
                                   {"CCode", run::CompanyCode},
                                   {"clientcode", run::CompanyCode}};
        if (AddMode) {
            entry::insertRow(cn, QStringLiteral("PAYROLLptTax"), {}, fields);
        } else {
            // The company's slab of the code; one deleted meanwhile is not made again.
            const rt::Variant row = cn.scalar(QStringLiteral("SELECT rowid FROM PAYROLLptTax WHERE clientcode=? AND PtCode=?"),
                                              {run::CompanyCode, code});
            if (row.isNull())
                rt::raise(rt::err::NoCurrentRecord);
            entry::updateRow(cn, QStringLiteral("PAYROLLptTax"), {QStringLiteral("rowid"), row}, fields);
        }
        return code;
    });
}

void frmPtTaxMst::showrecord(const QString &query, const data::Params &params)
{
    showFields(query, params,
               {{"PtCode", txtCd}, {"FrWages", txtFrWg}, {"ToWages", txtToWg}, {"TaxAmt", txtPTSlab}});
}

void frmPtTaxMst::toolbarAdd()
{
    AddMode = true;
    Frame1->setEnabled(true);
    ADDCLICK();
    // This code is only a forecast for the screen. savrecord draws the number again under its
    // lock, so when another desk saves code 7 first, the slab that showed 7 is stored under a
    // later one.
    txtCd->setText(NextNumberForCompany(QStringLiteral("PAYROLLptTax"), QStringLiteral("PtCode"), {}, {}));
    txtFrWg->SetFocus();
}

void frmPtTaxMst::toolbarEdit()
{
    editFromLookup(
        QStringLiteral("SELECT PtCode,frwages,towages,taxamt FROM PAYROLLptTax WHERE clientcode=%1").arg(run::CompanyCode),
        {{QStringLiteral("PtCode"), 1400},
         {QStringLiteral("Fr Wages"), 1500},
         {QStringLiteral("To Wages"), 1500},
         {QStringLiteral("PT Slab"), 1500}},
        [this](const QString &code) {
            // The lookup supplies only the code; the slab is read again from the table, so the
            // boxes show what is stored at that moment.
            showrecord(QStringLiteral("SELECT * FROM PAYROLLptTax where clientcode=? AND PtCode=?"),
                       {run::CompanyCode, code});
        });
}

void frmPtTaxMst::toolbarDelete()
{
    deleteEntry([this](data::Connection &cn) -> std::optional<QString> {
        cn.execute(QStringLiteral("DELETE FROM PAYROLLptTax WHERE clientcode=? AND PtCode=?"),
                   {run::CompanyCode, rt::Trim(txtCd->Text())});
        return std::nullopt;
    });
}
