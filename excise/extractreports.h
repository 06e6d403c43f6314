#pragma once
// The screens of the PLA register by date, the PLA register, the PLA and Cenvat monthly
// extracts, the capital goods register and the service tax register. Each takes a period,
// builds its work table and prints it on the main report control; a failed build prints nothing.

#include "platform/forms/controls.h"
#include "platform/forms/controls2.h"
#include "platform/forms/form.h"
#include "platform/runtime/variant.h"

// A period's frame with the pickers dtfrom and dtto, a button that builds and prints, and one
// that closes (or does nothing).
class ExciseExtractScreen : public forms::Form {
    Q_OBJECT
public:
    using forms::Form::Form;

    forms::DTPicker *dtfrom = nullptr, *dtto = nullptr;

    void Form_Load() override;

protected:
    void makePeriod(forms::Frame *&frame, const QString &frameName, const QString &fromLabel, const QString &toLabel);
    // `closes`: the second button unloads the screen; otherwise it has no action.
    void makeButtons(forms::CommandButton *&run, const QString &runName, const QString &runCaption,
                     forms::CommandButton *&other, const QString &otherName, const QString &otherCaption, bool closes);
    // Runs when From is not after To; an error ends in ShowErrorMessage.
    virtual void build() = 0;
    // X='FROM DATE - 01/04/2008 TO DATE -30/04/2008'
    QString periodFormula() const;
    // Cleared, discard, the selection, cleared again, formula 0, the title, the file, action 1.
    static void print(const QString &reportFile, const QString &title, const QString &selection, const QString &formula0);
    static QString companySelection(const QString &table, const QString &gap = QString());
};

class frmTr6Rep : public ExciseExtractScreen {
    Q_OBJECT
public:
    frmTr6Rep();
    forms::Frame *Frame3 = nullptr;
    forms::CommandButton *cmdprint = nullptr, *cmdClose = nullptr;

protected:
    void CreateControls() override;
    void build() override;
};

class frmPLAmonthlyExtact : public ExciseExtractScreen {
    Q_OBJECT
public:
    frmPLAmonthlyExtact();
    forms::Frame *Frame1 = nullptr;
    forms::CommandButton *cmdprint = nullptr, *cmdCancel = nullptr;

protected:
    void CreateControls() override;
    void build() override;
};

class frmCenvatMonthlyExtact : public ExciseExtractScreen {
    Q_OBJECT
public:
    frmCenvatMonthlyExtact();
    forms::Frame *Frame1 = nullptr;
    forms::CommandButton *cmdprint = nullptr, *cmdCancel = nullptr;

protected:
    void CreateControls() override;
    void build() override;
};

class frmCapitalGoodRegister : public ExciseExtractScreen {
    Q_OBJECT
public:
    frmCapitalGoodRegister();
    forms::Frame *Frame1 = nullptr;
    forms::CommandButton *cmdShow = nullptr, *cmdClose = nullptr;

protected:
    void CreateControls() override;
    void build() override;
};

class frmservicetaxreg : public ExciseExtractScreen {
    Q_OBJECT
public:
    frmservicetaxreg();
    forms::Frame *Frame1 = nullptr;
    forms::CommandButton *cmdShow = nullptr, *cmdClose = nullptr;

protected:
    void CreateControls() override;
    void build() override;
};

// The PLA register by date: the preview fills tmpplareg and a timer prints it shortly after; a
// second preview before the tick leaves one print pending, and closing the screen drops it.
class rptPLAReg : public forms::Form {
    Q_OBJECT
public:
    rptPLAReg();

    forms::Label *Label3 = nullptr;
    forms::Frame *Frame1 = nullptr, *Frame2 = nullptr;
    forms::DTPicker *dtpfrom = nullptr, *dtpto = nullptr;
    forms::CommandButton *cmdOk = nullptr, *cmdCancel = nullptr, *cmdExit = nullptr;
    forms::Timer *Timer1 = nullptr;

    void Form_Load() override;
    void Form_Unload(int &Cancel) override;
    void filltable();

protected:
    void CreateControls() override;

private:
    void preview();
    void printPending();
    rt::Date m_from, m_to;
};
