/*
 * Gives the statement forms their common title, period and command button, and the frame in which
 * a statement is rebuilt, previewed and drilled into. A derived form calls makeTitleAndPeriod
 * before showTitleAndYear, which writes to the controls the former creates. The statement itself
 * comes from the callbacks, and their runtime errors end in a message here.
 */
#include "accounts/statementscreen.h"

#include "common/dataaccess.h"
#include "common/framework.h"
#include "platform/forms/constants.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "state/runstate.h"

StatementScreen::StatementScreen(const QString &name) : forms::Form(name) { setMdiChild(true); }

void StatementScreen::Form_Resize() { ResizeFormControls(*this); }

void StatementScreen::showTitleAndYear(const QString &name)
{
    const QString company = GetTextValue(QStringLiteral("select * from clientmaster where clientcode=?"),
                                         QStringLiteral("Name"), {run::CompanyCode});
    Label1->setCaption(name + QStringLiteral("\r\n") + company + QStringLiteral("\r\n") + Caption());
    dtpfrom->setValue(rt::Variant(run::YearStartDate));
    dtpto->setValue(rt::Variant(run::YearEndDate));
}

void StatementScreen::rebuildAndPreview(const std::function<void()> &build, const std::function<void()> &print,
                                        const std::function<void()> &then)
{
    try {
        // The table is emptied and rebuilt before the question, so it holds the new statement even
        // when the answer is No. An error in build or print skips everything after it, `then`
        // included.
        run::CompanyConnection().execute(QStringLiteral("delete from tmpcommen"));
        build();
        if (forms::MsgBox(QStringLiteral("Are You Sure Preview  ?"), forms::vbYesNo) == forms::vbYes)
            print();
        if (then)
            then();
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void StatementScreen::statementKey(grid::FlexGrid &grid, int &KeyCode, const std::function<void(int row, int &KeyCode)> &drill)
{
    try {
        // Escape answered with No is not swallowed: it falls through to `drill` like other keys.
        // On Yes the method returns straight after Unload, so the grid is not touched again.
        if (KeyCode == forms::vbKeyEscape &&
            forms::MsgBox(QStringLiteral("Exit Current Entry..."), forms::vbYesNo) == forms::vbYes) {
            KeyCode = 0;
            Unload();
            return;
        }
        drill(grid.Row(), KeyCode);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
    // Reached after an error as well, so a key whose drill failed is also spent.
    KeyCode = 0;
}

void StatementScreen::makeTitleAndPeriod(const QString &commandCaption, int commandLeft, int commandWidth)
{
    make(Label1, QStringLiteral("Label1"));
    Label1->Move(240, 120, 11500, 900);
    Label1->setFontBold(true);
    Label1->setAlignment(2);

    make(Label2, QStringLiteral("Label2"));
    Label2->setCaption(QStringLiteral("From Date"));
    Label2->Move(240, 1160, 1000, 285);
    make(dtpfrom, QStringLiteral("dtpfrom"));
    dtpfrom->Move(1300, 1100, 1700, 360);
    make(Label4, QStringLiteral("Label4"));
    Label4->setCaption(QStringLiteral("To Date"));
    Label4->Move(3240, 1160, 900, 285);
    make(dtpto, QStringLiteral("dtpto"));
    dtpto->Move(4200, 1100, 1700, 360);
    make(Command1, QStringLiteral("Command1"));
    Command1->setCaption(commandCaption);
    Command1->Move(commandLeft, 1060, commandWidth, 440);
}
