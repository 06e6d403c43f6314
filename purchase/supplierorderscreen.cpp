/*
 * Supplies the parts that the two order screens share: the terms columns to write, the same
 * columns to show back, and two refusals used when checking an order. The field lists bind column
 * names to the screen's boxes, so a term added to one list usually belongs in the other too. The
 * refusals show a message and move the focus, but their return values have opposite senses.
 */
#include "purchase/supplierorderscreen.h"

#include "common/inpututils.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/functions.h"

const QString SupplierOrderScreen::UsedNumberText = QStringLiteral("You Allready Enter This PO No.");

entry::Fields SupplierOrderScreen::termsFields() const
{
    // The drawing charges and the amendment go through NumericValue, so numbers are written rather
    // than the typed text. poclose is a constant with no box behind it.
    return {{"prjno", txtProjNo},
            {"prjdescr", txtprojname},
            {"buyerNm", txtbuyername},
            {"drawingPer", NumericValue(txtdrawcharg->Text())},
            {"amendmentno", NumericValue(txtammdno->Text())},
            {"YourRef", txtyourRef, entry::As::Trimmed},
            {"KindAttn", txtKindAttn, entry::As::Trimmed},
            {"payment", txtpayment, entry::As::Trimmed},
            {"exedcess", txtexed},
            {"Freight", txtfreight},
            {"octroi", txtoctroi},
            {"deliveryschdt", txtdelsch},
            {"remark", txtremark},
            {"other", txtother},
            {"poclose", 0}};
}

entry::Fields SupplierOrderScreen::termsShown(entry::As payment) const
{
    // PONo appears here but not in termsFields, which leaves writing the number to the caller.
    // drawingPer alone has a converter: the stored value is made a number first and then text for
    // its box.
    return {
        entry::Field::shownOnly("PONo", txtPO, entry::As::Trimmed),
        entry::Field::shownOnly("prjno", txtProjNo, entry::As::Trimmed),
        entry::Field::shownOnly("prjdescr", txtprojname, entry::As::Trimmed),
        entry::Field::shownOnly("buyerNm", txtbuyername, entry::As::Trimmed),
        {"drawingPer", txtdrawcharg, [](const rt::Variant &v) { return rt::CStr(NumericValue(v.toStringOr())); }},
        entry::Field::shownOnly("payment", txtpayment, payment),
        entry::Field::shownOnly("exedcess", txtexed),
        entry::Field::shownOnly("Freight", txtfreight),
        entry::Field::shownOnly("octroi", txtoctroi),
        entry::Field::shownOnly("deliveryschdt", txtdelsch),
        entry::Field::shownOnly("remark", txtremark),
        entry::Field::shownOnly("other", txtother),
        entry::Field::shownOnly("amendmentno", txtammdno, entry::As::Trimmed),
        entry::Field::shownOnly("YourRef", txtyourRef, entry::As::Trimmed),
        entry::Field::shownOnly("KindAttn", txtKindAttn, entry::As::Trimmed),
    };
}

bool SupplierOrderScreen::refuseUsedNumber()
{
    // Nothing is tested here; the caller has already found the number taken.
    forms::MsgBox(UsedNumberText, forms::vbOKOnly);
    txtPO->SetFocus();
    return false;
}

bool SupplierOrderScreen::refuseNoLines(int descriptionColumn)
{
    // Only row 1 is looked at, so a filled later row does not count while the first is blank. Here
    // true means refused.
    if (!fa->TextMatrix(1, descriptionColumn).isEmpty())
        return false;
    forms::MsgBox(QStringLiteral("Fill One of PartNumber In List"), forms::vbOKOnly);
    fa->SetFocus();
    return true;
}
