#pragma once
// FRMMYUTILITY1: six one-off repairs of the company database, one button each. They work on the
// tables shared by every company of the file. Each data repair asks first, is open to an
// administrator (role 3) only, and runs in one transaction: a repair that fails changes nothing.

#include "platform/forms/controls.h"
#include "platform/forms/controls2.h"
#include "platform/forms/form.h"

class FRMMYUTILITY1 : public forms::Form {
    Q_OBJECT
public:
    FRMMYUTILITY1();

    // The outside program that Command5 starts, in the program's folder.
    static QString CopyDllProgram();

    forms::TabStrip *SSTab1 = nullptr;
    forms::CommandButton *Command1 = nullptr;
    forms::CommandButton *Command2 = nullptr;
    forms::CommandButton *Command3 = nullptr;
    forms::CommandButton *Command4 = nullptr;
    forms::CommandButton *Command5 = nullptr;
    forms::CommandButton *Command6 = nullptr;

protected:
    void CreateControls() override;

private:
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();

    // The administrator check and the question; true when the repair may run.
    bool mayRun(const forms::CommandButton &button);
    // Runs the repair in one transaction, then shows doneMessage (none when empty). Errors are
    // shown after the rollback.
    void runRepair(const forms::CommandButton &button, void (FRMMYUTILITY1::*repair)(), const QString &doneMessage);

    void taxLedgers();
    void deleteOlderDocuments();
    void linkInwardLines();
    void markDocuments();
    void partyOpeningRows();
};
