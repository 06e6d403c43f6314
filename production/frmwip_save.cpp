// The data side of the production entry screen: the checks, the write through
// production/wipentry, the showing of a stored entry, the find list, the delete and the print.

#include "production/frmwip.h"

#include "common/dataaccess.h"
#include "common/documents.h"
#include "common/gridhelpers.h"
#include "common/inpututils.h"
#include "common/screens.h"
#include "platform/data/locks.h"
#include "platform/data/recordset.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "state/runstate.h"

using forms::MsgBox;

// The tests run in order and the first failure ends them, so a missing product is reported before
// a missing process. Refusals and errors both come back as false.
bool FRMWIP::validate()
{
    try {
        if (cmbcustname->Text().isEmpty())
            return entry::refuseEntry(QStringLiteral("Please Select Product Name From List"), cmbcustname);
        if (machine->Text().isEmpty())
            return entry::refuseEntry(QStringLiteral("Please Select Process Name From List"), machine);
        // The stock test applies just to the type WIP, in any letter case and with outer spaces
        // ignored, and just when requno() holds; other entries pass with the product and process
        // alone.
        if (rt::Trim(CmbbomType->Text()).compare(QLatin1String("WIP"), Qt::CaseInsensitive) == 0 && requno()) {
            for (int r = fa->FixedRows(); r < fa->Rows(); ++r) {
                if (fa->TextMatrix(r, ColPartNo).isEmpty())
                    continue;
                // The grid's current row follows the test, so after a refusal it rests on the line
                // named in the message.
                fa->setRow(r);
                // What the save issues: the consumption (already off the Stock column) and the scrap.
                const double left = NumericValue(fa->TextMatrix(r, ColStock)) - NumericValue(fa->TextMatrix(r, ColScrapQty));
                // A stock of 5 with a scrap of 7 leaves -2 and is refused; 5 with 5 leaves 0 and
                // passes.
                if (left < 0) {
                    MsgBox(QStringLiteral("Please  Quantity More Than Zero ") + fa->TextMatrix(r, ColPartNo) +
                               QStringLiteral(" /  ") + fa->TextMatrix(r, ColDescription) + QStringLiteral("=") +
                               rt::CStr(left) + QStringLiteral(" "),
                           forms::vbInformation);
                    return false;
                }
            }
        }
    } catch (const rt::Error &e) {
        // An error while checking counts as a failed check, so true is returned just when the
        // tests ran to their end.
        ShowErrorMessage(e);
        return false;
    }
    return true;
}

// Gathers the controls and grid into one record without touching the database; saverecord hands
// that record on whole.
production::WipEntry FRMWIP::entryOnScreen() const
{
    production::WipEntry e;
    // A new entry carries 0 whatever number the box shows; its real number comes back in the
    // save's result.
    e.entryNo = EditMode ? std::int32_t(NumericValue(txtEntNo->Text())) : 0;
    e.date = dtpEntDt->date().datePart();
    e.type = CmbbomType->Text();
    e.partNo = cmbcustname->Text();
    e.description = txtItemDesc->Text();
    e.quantity = NumericValue(txtqty->Text());
    e.operatorName = operator_->Text();
    e.process = machine->Text();
    e.batch = txtBNo->Text();
    e.step = NumericValue(txtstep->Text());
    e.rate = NumericValue(txtrate->Text());
    e.value = NumericValue(TXTAMT->Text());
    e.childItems = txtsize1->Text();
    e.shift = cmbshift->Text();
    e.remark = reason->Text();
    e.orderNo = txtpono->Text();
    e.partyName = txtpartyname->Text();
    e.productionKind = CMBPRODUCTIONTYPE->Text();
    e.challan = txtchallanno->Text();
    for (int r = fa->FixedRows(); r < fa->Rows(); ++r) {
        production::WipLine l;
        // Captures the row by reference, so it reads the row the loop is on; it is made afresh for
        // each line.
        const auto n = [&](int c) { return NumericValue(fa->TextMatrix(r, c)); };
        l.partNo = rt::Trim(fa->TextMatrix(r, ColPartNo));
        l.description = rt::Trim(fa->TextMatrix(r, ColDescription));
        // A line is dropped only when both texts are blank after trimming, so one with a
        // description but no part number is still passed on.
        if (l.partNo.isEmpty() && l.description.isEmpty())
            continue;
        l.unit = fa->TextMatrix(r, ColUnit);
        l.bomQty = n(ColBomQty);
        l.consumes = n(ColConsumes);
        l.stock = n(ColStock);
        l.rate = n(ColRate);
        l.amount = n(ColAmount);
        l.scrap = n(ColScrap);
        l.scrapQty = n(ColScrapQty);
        // "None" names no party unless one bears the name.
        l.partyName = fa->TextMatrix(r, ColParty);
        e.lines.push_back(l);
    }
    return e;
}

// The screen is read once, before the write begins, so the whole write works from one fixed
// picture of it. The result is declared outside the lambda because the entry number is needed
// after writeRecord returns.
bool FRMWIP::saverecord()
{
    const production::WipEntry e = entryOnScreen();
    production::WipSave result;
    // Saved beside other desks' saves: an edit under its entry's lock, the materials' stock
    // checked under their items' locks (production::saveWipEntry).
    const bool saved = writeRecord([&](data::Connection &cn) {
        result = production::saveWipEntry(cn, e, EditMode, requno());
        // The focus is chosen by the first word of the refusal: "Batch" leads to the batch box,
        // "Please" to the grid, other texts to no control. Rewording a refusal in
        // production::saveWipEntry therefore changes where the user lands.
        if (!result.saved) {
            forms::Control *focus = nullptr;
            if (result.refusal.startsWith(QLatin1String("Batch")))
                focus = txtBNo;
            else if (result.refusal.startsWith(QLatin1String("Please")))
                focus = fa;
            entry::refuse(result.refusal, focus, forms::vbInformation);
        }
        return rt::Variant(result.entryNo);
    });
    if (!saved)
        return false;
    // The number box changes only after a successful write; a failed one leaves it as it was.
    txtEntNo->setText(QString::number(result.entryNo));
    return true;
}

// Reads the entry before touching a control, so an unknown number returns false with the screen
// unchanged. txtEntNo is not set here; the caller does that, as findListChoose shows.
bool FRMWIP::showrecord(std::int32_t entryNo)
{
    data::Connection &cn = run::CompanyConnection();
    production::WipEntry e;
    if (!production::readWipEntry(cn, entryNo, e))
        return false;
    // Stays true while the controls are filled and drops only once the lines are shown and
    // m_shownEntry is set.
    m_showing = true;
    dtpEntDt->setValue(rt::Variant(e.date));
    // The product's code is fetched separately, since the record fills the screen with the part
    // number alone; no value reads as 0.
    ProductCode = std::int32_t(
        cn.scalar(QStringLiteral("select productcode from wipHeader where EntryNO=?"), {entryNo}).toDoubleOr(0));
    cmbcustname->setText(e.partNo);
    txtItemDesc->setText(e.description);
    txtqty->setText(rt::CStr(e.quantity));
    operator_->setText(e.operatorName);
    machine->setText(e.process);
    CmbbomType->setText(e.type);
    txtBNo->setText(e.batch);
    m_bill = 0;
    txtstep->setText(rt::CStr(e.step));
    txtrate->setText(rt::CStr(e.rate));
    TXTAMT->setText(rt::CStr(e.value));
    txtsize1->setText(e.childItems);
    cmbshift->setText(e.shift);
    reason->setText(e.remark);
    txtpono->setText(e.orderNo);
    txtchallanno->setText(e.challan);
    CMBPRODUCTIONTYPE->setText(e.productionKind);
    txtpartyname->setText(e.partyName);
    showLines(e.lines);
    // This number, not the text in the box, is what toolbarDelete acts on.
    m_shownEntry = entryNo;
    m_base.reset();
    m_showing = false;
    return true;
}

// Lists the company's entries of the type on screen, newest number first, with both end dates
// included. The left join keeps an entry whose user is gone, while an entry without its product
// row does not appear.
void FRMWIP::fillGrid()
{
    try {
        QString sql = QStringLiteral(
            "select h.EntryNO, p.PartNo, p.Description, h.EntryDate, h.productqty, h.bno, h.txtsize1, u.UName "
            "from wipHeader h join ProductMaster p on p.ProductCode=h.productcode "
            "left join UserMaster u on u.UID=h.usercode "
            "where h.EntryDate>=? and h.EntryDate<=? and h.clientcode=? and h.type=? collate nocase");
        data::Params params{DTPicker2->date().datePart(), DTPicker3->date().datePart(), run::CompanyCode,
                            rt::Trim(CmbbomType->Text())};
        // The name box only decides whether to filter; the value compared is FilterCode. Its
        // placeholder comes last in the text, so its parameter must be pushed last too.
        if (!cmbcname->Text().isEmpty()) {
            sql += QStringLiteral(" and h.productcode=?");
            params.push_back(FilterCode);
        }
        // The order clause is added here because the optional condition has to come before it.
        documents::FillFindList(*MSFlexGrid2, nullptr, run::CompanyConnection(),
                                sql + QStringLiteral(" order by h.EntryNO desc"), params);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// Column 0 is EntryNO, the first column selected in fillGrid; moving it there means changing
// keyColumn here.
void FRMWIP::findListChoose()
{
    chooseFromList({.keyColumn = 0}, [this](const QString &key) {
        const auto entryNo = std::int32_t(NumericValue(key));
        txtEntNo->setText(QString::number(entryNo));
        return showrecord(entryNo);
    });
}

void FRMWIP::toolbarDelete()
{
    // Only the entry shown goes, head, lines and marks together.
    const std::int32_t entryNo = m_shownEntry;
    // With 0 no entry is on screen, and the button does nothing.
    if (entryNo == 0)
        return;
    // The lambda answers with a text when the entry could not be deleted, and with nullopt when it
    // was.
    deleteDocument([&](data::Connection &cn) -> std::optional<QString> {
        if (!production::deleteWipEntry(cn, entryNo))
            return QStringLiteral("Entry No. %1 Is Not A Production Entry").arg(entryNo);
        return std::nullopt;
    });
}

// The report is filtered by the number in the box, not by m_shownEntry: a box holding 12 gives
// {wipHeader.entryno}=12.
void FRMWIP::printWip()
{
    previewReport(QStringLiteral("rptwip1.rpt"), QStringLiteral("Invoice"),
                  QStringLiteral("{wipHeader.entryno}=") + rt::CStr(NumericValue(txtEntNo->Text())));
}

std::vector<references::SavedRows> FRMWIP::savedRows(const rt::Variant &headKey) const
{
    // The tariff heading is the product's.
    return {{QStringLiteral("wipHeader"), QStringLiteral("EntryNO=?"), {headKey}, {QStringLiteral("ChptCode")}},
            {QStringLiteral("wipDetail"), QStringLiteral("entryno=?"), {headKey}}};
}
