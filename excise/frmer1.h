#pragma once
// The monthly excise returns' screens: RPTER1 (the ER-1) and frmer6 (the ER-6), twins that take
// a month and a submission date, build the return work tables in their own variant and print
// them. A build that fails shows its error and prints nothing.

#include "excise/er1.h"
#include "platform/forms/controls.h"
#include "platform/forms/controls2.h"
#include "platform/forms/form.h"

#include <cstdint>

class ReturnScreen : public forms::Form {
    Q_OBJECT
public:
    ReturnScreen(const QString &name, excise::ReturnKind kind);

    forms::Label *Label3 = nullptr;
    forms::DTPicker *dtMonthYear = nullptr, *dtDate = nullptr;
    forms::TextBox *txtmonth = nullptr;
    forms::ControlArray<forms::CommandButton> Command1;   // 0 "&OK", 1 "&EXIT"
    forms::CommandButton *Command2 = nullptr;

    // The run's entry number of the last build.
    std::int32_t EntryNo = 0;

    void Form_Load() override;
    void Command1_Click(int index);
    virtual void Command2_Click() = 0;
    // The days of the month in the year of txtmonth.
    int getnoofdays(int &month) const;
    // The eight steps for the month of txtmonth.
    void filltables();

protected:
    // The controls both screens have; `heading` is Label3's text.
    void makeControls(const QString &caption, const QString &heading, const QString &secondButton);
    // Rewrites txtmonth from the picker.
    void monthText();
    // The month of txtmonth, or none after "Please Enter Valid Month".
    std::optional<excise::ReturnMonth> checkedMonth();
    // False after "Please Enter Year In Selected Financial Year".
    bool inFinancialYear(const excise::ReturnMonth &m);
    // Builds and prints through `reportFile` under `selection`; an error is shown and nothing prints.
    void buildAndPrint(const QString &reportFile, const QString &selection);
    QString periodSelection() const;
    QString companySelection() const;

private:
    excise::ReturnKind m_kind;
    std::optional<excise::ReturnMonth> m_month;
};

class RPTER1 : public ReturnScreen {
    Q_OBJECT
public:
    RPTER1();
    forms::CheckBox *CheckBox1 = nullptr;   // shown; the build does not read it
    void Command2_Click() override;

protected:
    void CreateControls() override;
};

class frmer6 : public ReturnScreen {
    Q_OBJECT
public:
    frmer6();
    void Command2_Click() override;

protected:
    void CreateControls() override;
};
