#pragma once
// frmPaySlipEntry: the monthly pay slip of one employee. The employee's rate card loads into the
// "Pay Rate" frame; every change of an input works out the earnings, overtime, total pay, PF, ESI,
// PT, the advance instalment, the total deduction and the net pay again in one pass
// (payroll::computePay). A slip is one PAYROLLTranS row per company, employee and month; a shown
// slip shows its stored figures until an input changes.
//
// Toolbar CmdMenu: 0 "ADD"/"SAVE", 1 "VIEW", 2 "LIST" (nothing), 3 "DELETE", 4 "PREVIEW"
// (nothing), 5 "EXIT"/"CANCEL"; the print button beside it ("Preview") prints the stored slip.

#include "common/cmdmenuscreen.h"
#include "payroll/paycalc.h"
#include "platform/forms/controls.h"
#include "platform/forms/controls2.h"

#include <cstdint>
#include <vector>

class frmPaySlipEntry : public CmdMenuScreen {
    Q_OBJECT
public:
    frmPaySlipEntry();

    forms::Label *lblHeading = nullptr;
    forms::Frame *fraEmployee = nullptr, *fraDays = nullptr, *fraRate = nullptr, *fraEarning = nullptr,
                 *fraDeduction = nullptr;

    // Employee Detail.
    forms::DTPicker *DtpMY = nullptr;
    forms::TextBox *txtEmpNm = nullptr;
    forms::TextBox *txtWDays = nullptr;
    forms::TextBox *txtEmpno = nullptr;
    forms::DTPicker *DtpPaydt = nullptr;
    // Days.
    forms::TextBox *txtPd = nullptr, *txtPh = nullptr, *txtOd = nullptr, *txtPl = nullptr, *txtSl = nullptr,
                   *txtCl = nullptr, *txtWo = nullptr, *txtPwd = nullptr, *TXToTDAY = nullptr;
    // Pay Rate, in the order of the components.
    forms::TextBox *txtBasic = nullptr, *txtDA1 = nullptr, *txtHra = nullptr, *txtConv = nullptr, *txtLta1 = nullptr,
                   *txtATT = nullptr, *txtMed = nullptr, *txtEdAll = nullptr, *txtOthAll = nullptr, *txtMisc = nullptr,
                   *txtwashall1 = nullptr, *txtothall11 = nullptr, *txtothall21 = nullptr, *txtothall31 = nullptr,
                   *txtothall41 = nullptr, *txtotrate = nullptr, *txtTotal = nullptr;
    // Earning, in the order of the components.
    forms::TextBox *txtBasicErn = nullptr, *TXTDAERN = nullptr, *txtHraErn = nullptr, *txtConvErn = nullptr,
                   *TXTLTAERN = nullptr, *txtAtErn = nullptr, *txtMedErn = nullptr, *txtEdAllErn = nullptr,
                   *txtOthErn = nullptr, *txtMiscErn = nullptr, *txtwashern = nullptr, *txtothallern1 = nullptr,
                   *txtothallern2 = nullptr, *txtothallern3 = nullptr, *txtothallern4 = nullptr,
                   *txtmonthlyall = nullptr, *txtTotalErn = nullptr, *TXTOTAMT = nullptr, *TxtTotalPay = nullptr;
    // Deduction.
    forms::TextBox *txtPf = nullptr, *txtEsi = nullptr, *txtPt = nullptr, *txtLwf = nullptr, *txtTds = nullptr,
                   *txtAdv = nullptr, *txtCurrentAdvance = nullptr, *txtMiscDedu = nullptr, *txtothded11 = nullptr,
                   *txtothded21 = nullptr, *txtroom1 = nullptr, *txtdress1 = nullptr, *txtothded31 = nullptr,
                   *txtCant = nullptr, *txtCurrentAdv = nullptr, *txtTotDedu = nullptr;
    // The bar.
    forms::CommandButton *cmdPrint = nullptr;   // "Preview", named Command1
    forms::TextBox *txtNet = nullptr;

    // True from "ADD" on, false from "VIEW" on.
    bool IsNewSlip = false;
    // The slip shown by VIEW (employee 0: none) and whether an input changed since it was shown.
    std::int32_t ShownEmployee = 0;
    rt::Date ShownMonth;
    bool ChangedSinceShown = false;

    void Form_Load() override;
    void Form_Resize() override;
    bool validate() override;
    bool savrecord() override;
    void cleartext() override;
    bool PaySlipExists();
    void showrecord(std::int32_t employee, const rt::Date &month);
    void EmpPayRate(std::int32_t employee);
    void ClearPaySlip();
    // The pay worked out again from what the boxes show; without `earn` the earned boxes are
    // taken as they stand (choosing an employee fills the rate card and the totals, not the
    // earnings).
    void Recompute(bool earn = true);

    std::vector<forms::TextBox *> rateBoxes() const;
    std::vector<forms::TextBox *> earnedBoxes() const;

protected:
    void CreateControls() override;
    void toolbarAdd() override;
    void toolbarSave() override;
    void toolbarEdit() override;
    void toolbarDelete() override;

private:
    void designTop();
    void designPay();
    void setUpBoxes();
    void employeePick(int KeyAscii);
    void printSlip();
    void inputChanged();
    // Each column of the slip and the box that shows it.
    std::vector<std::pair<QString, forms::TextBox *>> slipBoxes() const;

    // Change actions wait while boxes are filled from code.
    bool m_holding = false;
    double m_otRate = 0;   // the employee's fixed overtime rate; the OT RATE box only shows it
};
