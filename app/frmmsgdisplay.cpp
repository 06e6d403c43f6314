/*
 * One timer drives the window: loading it starts the timer, and its ticks push the progress bar
 * along until the window unloads itself, while the Exit button unloads it at once. The captions
 * are filled in at activation, the title at loading.
 */
#include "app/frmmsgdisplay.h"

#include "state/runstate.h"

#ifndef TAVRIN_VERSION
#define TAVRIN_VERSION "0.0.0"
#endif

using namespace forms;

QString VersionLine() { return QStringLiteral("Version ") + QStringLiteral(TAVRIN_VERSION); }

frmMsgDisplay::frmMsgDisplay() : Form(QStringLiteral("frmMsgDisplay")) {}

void frmMsgDisplay::CreateControls()
{
    setDesignSize(5400, 2700);
    make(Label2, QStringLiteral("Label2"));
    Label2->Move(240, 180, 4900, 600);
    Label2->setFontSize(20);
    Label2->setFontBold(true);
    Label2->setAlignment(vbCenter);
    make(Label1, QStringLiteral("Label1"));
    Label1->Move(240, 900, 4900, 360);
    Label1->setAlignment(vbCenter);
    make(ProgressBar1, QStringLiteral("ProgressBar1"));
    ProgressBar1->Move(240, 1380, 4900, 300);
    ProgressBar1->setMin(0);
    ProgressBar1->setMax(200);
    ProgressBar1->setValue(0);
    make(Timer1, QStringLiteral("Timer1"));
    Timer1->setInterval(15500);
    // Stays off while the controls are built; Form_Load starts it.
    Timer1->setEnabled(false);
    Timer1->Elapsed = [this] { Timer1_Timer(); };
    make(Command1, QStringLiteral("Command1"));
    Command1->Move(3800, 1920, 1340, 450);
    Command1->setCaption(QStringLiteral("Exit"));
    Command1->setDefault(true);
    Command1->setCancel(true);
    Command1->Click = [this] { Command1_Click(); };
}

void frmMsgDisplay::Form_Load()
{
    setCaption(run::CurrentCompanyName);
    Timer1->setEnabled(true);
}

void frmMsgDisplay::Form_Activate()
{
    Label1->setCaption(VersionLine());
    Label2->setCaption(QStringLiteral("T"));
}

// The bar counts the ticks. The first takes it from 0 to 51, which is below 100, so the window
// stays; the second makes 102, so the bar goes back to 0 and the window unloads.
void frmMsgDisplay::Timer1_Timer()
{
    if (ProgressBar1->Value() < 100)
        ProgressBar1->setValue(ProgressBar1->Value() + 51);
    if (ProgressBar1->Value() >= 100) {
        ProgressBar1->setValue(0);
        Unload();
    }
}

void frmMsgDisplay::Command1_Click() { Unload(); }
