#include "accounts/statementscreen.h"

StatementScreen::StatementScreen(const QString &name) : forms::Form(name) { setMdiChild(true); }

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
