#pragma once
// The excise registers' screens: the RG23 register (Part I, Part II for inputs and for capital
// goods with the abstract) and the PLA register with its running balance. Each builds its work
// table for the period and prints it on the main report control; a failed build prints nothing.

#include "excise/registers.h"
#include "platform/forms/controls.h"
#include "platform/forms/controls2.h"
#include "platform/forms/form.h"

#include <QStringList>

// The period's two date pickers and the Preview, Cancel and Exit buttons both screens have.
class ExciseRegisterScreen : public forms::Form {
    Q_OBJECT
public:
    using forms::Form::Form;

    forms::Frame *Frame1 = nullptr, *Frame2 = nullptr, *Frame3 = nullptr;
    forms::DTPicker *dtFrom = nullptr, *dtTo = nullptr;
    forms::CommandButton *cmdOk = nullptr, *cmdCancel = nullptr, *cmdExit = nullptr;

    void Form_Load() override;

protected:
    // The frames, the pickers and the buttons; the pickers at `top` inside Frame3.
    void makePeriod(double width, double frame3Height, double pickersTop);
    // False, with the message and the focus on the To date, when From comes after To.
    bool periodInOrder();
    virtual void preview() = 0;
    // Prints the work table: the formulas cleared, then set in order.
    static void print(const QString &reportFile, const QString &title, const QStringList &formulas);
    // Prints the stored rows the selection formula picks: cleared, then the selection and the formulas.
    static void printSelected(const QString &reportFile, const QString &title, const QString &selection,
                              const QStringList &formulas);
};

class frmCombinedAccoutCreditRegister : public ExciseRegisterScreen {
    Q_OBJECT
public:
    frmCombinedAccoutCreditRegister();

    forms::Label *Label3 = nullptr;
    forms::OptionButton *Option1 = nullptr, *Option2 = nullptr, *Option3 = nullptr;
    forms::CommandButton *Command1 = nullptr;

    void part1();
    void partIIcenvat();
    void partIIcapitalgoods();
    void ABSTRACCENVAT();

protected:
    void CreateControls() override;
    void preview() override;

private:
    QString periodFormula() const;
    void partII(excise::Rg23 which);
};

class rptPlaRegister : public ExciseRegisterScreen {
    Q_OBJECT
public:
    rptPlaRegister();
    forms::Label *Label3 = nullptr;

protected:
    void CreateControls() override;
    void preview() override;
};
