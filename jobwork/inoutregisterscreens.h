#pragma once
// The two in-out register screens of job work on one skeleton: the period, the views "All",
// "Vender", "Item" and "Vender-Item reletion", the party and item pick lists, "&Preview" (build
// into tmpcommenOUTIN, print with the period and three totals, empty the table) and "&Refresh"
// (EmptyReportWorkTables).
//
// - rptOutwardInward: the 57F4 outward-inward register ("RepoOutwardInward.rpt"), with "Only
//   Pending"; asks "Take Preview?" before printing.
// - rptINOUTREGISTER: the labour-charge in-out register ("Repoinwardoutward.rpt"), with the
//   view "Challan wise", which has no builder; prints without asking.
//
// A pick sets the screen's own party or item code (and the run-wide WorkLookupPartyCode or
// WorkItemCode); the builders read the screen's codes. The item views look the item up again
// from txtitem and txtdisc at each Preview.

#include "common/registerscreen.h"
#include "jobwork/inoutregister.h"
#include "platform/forms/controls.h"
#include "platform/forms/controls2.h"
#include "platform/forms/form.h"

#include <cstdint>

class InOutRegisterScreen : public RegisterScreen {
    Q_OBJECT
public:
    explicit InOutRegisterScreen(const QString &className);

    forms::Label *Label3 = nullptr;
    forms::Frame *Frame1 = nullptr, *Picture1 = nullptr;
    forms::OptionButton *optall = nullptr, *OptCust = nullptr, *optitem = nullptr, *Optvenderitemrel = nullptr;
    forms::Frame *framData = nullptr, *Frame2 = nullptr;
    forms::Label *Label5 = nullptr, *Label1 = nullptr;
    forms::TextBox *txtdata = nullptr, *txtitem = nullptr, *txtdisc = nullptr;
    forms::CommandButton *cmdcustname = nullptr;
    forms::DTPicker *dtpfrom = nullptr, *dtpto = nullptr;
    forms::CommandButton *Command2 = nullptr, *cmdOk = nullptr, *cmdCancel = nullptr, *cmdExit = nullptr;

    // The party and item picked on this screen; PartyChosen false before any party pick.
    std::int32_t PartyCode = 0;
    bool PartyChosen = false;
    std::int32_t ItemCode = 0;
    // The figures of the last run, printed as OUTQTY, INQTY and opqty2.
    jobwork::InOutTotals Totals;

    void Form_Load() override;
    void cleartext();
    void partyListFromButton();
    void partyListFromKeyboard();
    void itemList();
    void cmdOk_Click();

    // The builders of the four views; false (the error shown, nothing left in the table) when
    // the build failed.
    bool filltablecustmerwise();
    bool filltableItemwise();
    bool filltableall();
    bool filltablecustmeritemrelwise();

    // The four formulas the print hands the report, in index order.
    std::vector<std::pair<int, QString>> reportFormulas() const;

protected:
    void CreateControls() override;
    // The screen's own part of the design, below the options.
    virtual void createExtraControls() {}
    // Fills the work table for the selection and gives the run's totals; errors reach the caller.
    virtual jobwork::InOutTotals build(const jobwork::InOutSelection &selection) = 0;
    // A view option with no builder chosen (prints the empty register).
    virtual bool noBuilderView() const { return false; }
    virtual bool askBeforePrint() const = 0;
    virtual QString reportFile() const = 0;
    virtual QString reportTitle() const = 0;
    virtual QString heading() const = 0;
    virtual QString windowCaption() const = 0;
    virtual QString itemFrameCaption() const { return QString(); }
    virtual QString partyButtonCaption() const { return QString(); }

    // The view switch: both boxes emptied, the frames and the party caption set.
    void showView(bool party, bool item, const QString &partyCaption);

private:
    bool runBuilder(bool party, bool item);
    // The party lookup on `sql`: the party chosen goes into txtdata and is the one the view reads.
    void pickParty(const QString &sql);
    void lookUpItem();
};

class rptOutwardInward : public InOutRegisterScreen {
    Q_OBJECT
public:
    rptOutwardInward();
    forms::CheckBox *chkonlypending = nullptr;

protected:
    void createExtraControls() override;
    jobwork::InOutTotals build(const jobwork::InOutSelection &selection) override;
    bool askBeforePrint() const override { return true; }
    QString reportFile() const override { return QStringLiteral("RepoOutwardInward.rpt"); }
    QString reportTitle() const override { return QStringLiteral("Outward Inward Register"); }
    QString heading() const override { return QStringLiteral("57F4 OUTWARD INWARD REGISTER"); }
    QString windowCaption() const override { return QStringLiteral("Outward Inward Register"); }
};

class rptINOUTREGISTER : public InOutRegisterScreen {
    Q_OBJECT
public:
    rptINOUTREGISTER();
    forms::OptionButton *Option1 = nullptr;

    // Reserved for "Challan wise": builds nothing.
    void filltablechallanwise() {}

protected:
    void createExtraControls() override;
    jobwork::InOutTotals build(const jobwork::InOutSelection &selection) override;
    bool noBuilderView() const override { return Option1 && Option1->Value(); }
    bool askBeforePrint() const override { return false; }
    QString reportFile() const override { return QStringLiteral("Repoinwardoutward.rpt"); }
    QString reportTitle() const override { return QStringLiteral(" Inward Outward Register"); }
    QString heading() const override { return QStringLiteral("LABOUR CHARGE INWARD-OUTWARD REGISTER"); }
    QString windowCaption() const override { return QStringLiteral("IN-OUT REGISTER"); }
    QString itemFrameCaption() const override { return QStringLiteral("product"); }
    QString partyButtonCaption() const override { return QStringLiteral("Click"); }
};
