#pragma once
// SupplierOrderScreen: what the firm's two orders to others share, the purchase order to a
// supplier (frmPOIssue) and the work order to a sub-contractor (FrmSubContractPo). Both are
// POHeader rows under their own potype: the same head boxes (the amendment, the reference, the
// requisition frame, the remark, the find frame's dates), the same terms columns written and shown
// alike, and the same checks of the number and the lines. Each screen keeps its party, its lines
// and its own columns.

#include "common/orderscreen.h"

#include <QString>

class SupplierOrderScreen : public OrderScreen {
    Q_OBJECT
public:
    using OrderScreen::OrderScreen;

    // The header frame's amendment and reference; the requisition frame Frame2, its button and its
    // number; the terms frame's remark; the find frame's dates.
    forms::TextBox *txtammdno = nullptr, *txtyourRef = nullptr;
    forms::Frame *Frame2 = nullptr;
    forms::CommandButton *cmdRequ = nullptr;
    forms::TextBox *txtrequno = nullptr, *txtremark = nullptr;
    forms::DTPicker *DTPicker2 = nullptr, *DTPicker3 = nullptr;

protected:
    // "You Allready Enter This PO No.": the number is taken.
    static const QString UsedNumberText;

    // The head's terms as both orders write them: the project, the buyer, the drawing charges,
    // the amendment, the reference, the attention, the payment, duty, freight, octroi, delivery,
    // remark and other terms; the order open.
    entry::Fields termsFields() const;
    // The same stored terms shown back, with the order number; the payment as `payment` says.
    entry::Fields termsShown(entry::As payment) const;

    // The number is taken: said, and the number box gets the focus. False, for validate.
    bool refuseUsedNumber();
    // No line names an item: "Fill One of PartNumber In List", the grid gets the focus. True
    // when the first line's description (`descriptionColumn`) is empty.
    bool refuseNoLines(int descriptionColumn);
};
