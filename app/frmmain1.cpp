/*
 * Builds the main window: a strip of module buttons, a status bar and the area that holds the
 * child windows. One table drives the buttons, their access rights and the screens they open.
 * CreateControls also publishes the window area and the report control for the rest of the
 * program, and the destructor withdraws them. Form_Load relies on the company, year and user
 * already being in the run state. The window closes at the user's wish only by way of run::EndRun.
 */
#include "app/frmmain1.h"

#include "app/frmyearselection.h"
#include "state/runstate.h"
#include "state/settings.h"
#include "app/startup.h"
#include "common/dataaccess.h"
#include "common/moduleaccess.h"
#include "common/screenregistry.h"
#include "common/screens.h"
#include "platform/data/recordset.h"
#include "platform/forms/dialogs.h"
#include "platform/reports/preview.h"   // reportcontrol.h needs PreviewWindow complete
#include "platform/reports/reportcontrol.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "platform/system/system.h"

#include <QMdiArea>
#include <QMdiSubWindow>

using namespace forms;

namespace {
// The index of Exit in the Command array. It is the number that the module table leaves out
// between Command12 and Command14.
constexpr int kExit = 13;
constexpr double kStripWidth = 3000;   // twips
constexpr double kButtonHeight = 480;
constexpr double kStatusHeight = 340;
} // namespace

// Each row gives the button name, caption, access column, module name and launcher screen. The
// digits after "Command" are the button's index, so "Command14" gives 14; names must keep that
// form and stay unique. The order of the rows is the order on the strip and in the tab sequence.
const std::vector<frmmain1::Module> &frmmain1::modules()
{
    static const std::vector<Module> table = {
        {"Command1", "&MASTER", "MASTER", "MASTER", "frmmodulemaster"},
        {"Command2", "&PURCHASE", "PURCHASE", "PURCHASE", "FRMmodulePURCHASEMODULE"},
        {"Command3", "&STORE", "STORE", "STORE", "FRMmoduleSTOREMODULE"},
        {"Command4", "&PRODUCTION", "PRODUCTION", "PRODUCTION", "FRMmodulePRODUCTIONMODULE"},
        {"Command5", "&57F4 OUTWARD INWARD..", "A57F4", "57F4", "FRMmodule57F4"},
        {"Command6", "&QUALITY", "QUALITY", "QUALITY", "FRMmoduleQUALITYMODULE"},
        {"Command7", "&LABOUR CHARGE.", "LI", "LABOUR CHARGE", "FRMmoduleLI"},
        {"Command8", "SALES &INVOICE", "SALES", "SALES INVOICE", "FRMmoduleSALES"},
        {"Command9", "&ACCOUNT", "ACCOUNT", "ACCOUNT", "FRMmoduleACCOUNTMODULE"},
        {"Command10", "&PAYROLL", "PAYROLL", "PAYROLL", "FRMmodulePAYROLLMODULE"},
        {"Command11", "&EXCISE", "EXCISE", "EXCISE", "FRMmoduleEXCISE"},
        {"Command12", "MARKETING", "MARKETING", "MARKETING", "FRMmoduleMARKETING"},
        {"Command14", "CRM", "A", "CRM", "FRMMODULECRM"},
    };
    return table;
}

frmmain1::frmmain1() : Form(QStringLiteral("frmmain1")) {}

frmmain1::~frmmain1()
{
    // Each shared pointer is cleared only while it still points at this window's object, so a
    // newer window's registration survives the end of an older one.
    if (run::MainReportControl == MDICrystalRpt.get())
        run::MainReportControl = nullptr;
    if (mainMdiArea() == m_mdi)
        setMainMdiArea(nullptr);
}

void frmmain1::CreateControls()
{
    setDesignSize(15360, 10800);
    setBackColor(0x8B4513);   // the fixed background: a deep blue behind the module strip
    // Lets the form see keys before the focused control does, which Form_KeyDown needs for the
    // shortcuts.
    KeyPreview = true;

    make(picButtons, QStringLiteral("picButtons"));
    picButtons->setBackColor(0xE3DCC0);
    make(lbluser, QStringLiteral("lbluser"), picButtons);
    lbluser->Move(120, 120, kStripWidth - 240, 360);
    lbluser->setFontBold(true);
    lbluser->setAlignment(vbCenter);

    // Exit first in the tab order, so it holds the focus when the window opens.
    CommandButton *exit = make(Command, kExit, QStringLiteral("Command13"), picButtons);
    exit->setCaption(QStringLiteral("Exit"));
    exit->setTabIndex(0);
    exit->Click = [this] { Command13_Click(); };

    int tab = 1;
    for (const Module &m : modules()) {
        // Skipping the seven letters of "Command" leaves the number.
        const int index = QString::fromLatin1(m.button).mid(7).toInt();
        CommandButton *b = make(Command, index, QString::fromLatin1(m.button), picButtons);
        b->setCaption(QString::fromLatin1(m.caption));
        b->setTabIndex(tab++);
        // The index is captured by value, because the loop variables are gone by the time of a
        // click.
        b->Click = [this, index] { ModuleButton_Click(index); };
    }
    // The first button stands at 600 and each next one 480 lower. After the 13 modules top is
    // 6840, so Exit goes to 6960, set off by a small gap.
    double top = 600;
    for (const Module &m : modules()) {
        Command(QString::fromLatin1(m.button).mid(7).toInt())->Move(120, top, kStripWidth - 240, kButtonHeight - 40);
        top += kButtonHeight;
    }
    exit->Move(120, top + 120, kStripWidth - 240, kButtonHeight - 40);

    make(StatusBar1, QStringLiteral("StatusBar1"));
    StatusBar1->addPanel(QString(), 1500, StatusBar::sbrCaps);
    StatusBar1->addPanel(QString(), 1500, StatusBar::sbrNum);
    StatusBar1->addPanel(QString(), 6000, StatusBar::sbrText);

    m_mdi = new QMdiArea(contentArea());
    m_mdi->setObjectName(QStringLiteral("MDIArea"));
    // The same colour as the form's background: QColor takes red, green, blue, while setBackColor
    // takes the bytes as BBGGRR.
    m_mdi->setBackground(QColor(0x13, 0x45, 0x8B));
    setMainMdiArea(m_mdi);

    MDICrystalRpt = std::make_unique<reports::ReportControl>();
    MDICrystalRpt->setPassword(app::settings::ReportDatabasePassword());
    // A plain pointer to an object this window owns, so it must not be used after the window is
    // destroyed.
    run::MainReportControl = MDICrystalRpt.get();
    reports::ReportControl::setPreviewHost(forms::showInFront);
    // A resize that came before the controls existed did nothing, so the layout is done once here.
    Form_Resize();
}

void frmmain1::Form_Resize()
{
    // The window area is made last, so once it exists the status bar does too.
    if (!picButtons || !m_mdi)
        return;
    const double w = ScaleWidth(), h = ScaleHeight();
    // Kept at zero or above for a very low window: a height of 300 less the 340 of the status bar
    // would give -40.
    picButtons->Move(0, 0, kStripWidth, std::max(0.0, h - kStatusHeight));
    StatusBar1->Move(0, std::max(0.0, h - kStatusHeight), w, kStatusHeight);
    // The window area is a plain Qt widget and takes pixels, whereas the form's controls are
    // placed in twips.
    m_mdi->setGeometry(Control::twipsToPx(kStripWidth), 0,
                       std::max(0, Control::twipsToPx(w - kStripWidth)),
                       std::max(0, Control::twipsToPx(h - kStatusHeight)));
}

void frmmain1::Form_Load()
{
    setWindowState(vbMaximized);
    try {
        setCaption(MakeMainCaption(
            GetTextValue(QStringLiteral("SELECT Name FROM ClientMaster WHERE clientcode = ?"), QStringLiteral("Name"),
                         {run::CompanyCode}),
            run::YearCaption));
        run::BasePath = sys::basePath();
        data::Recordset user(run::LoginConnection(), QStringLiteral("SELECT UName FROM UserMaster WHERE UID = ?"),
                             {run::CurrentUserId});
        if (user.EOF()) {
            // No user row: no module either (the access rows fail closed).
            for (const Module &m : modules())
                Command(QString::fromLatin1(m.button).mid(7).toInt())->setEnabled(false);
            // Exit is not in the module table and stays usable.
            return;
        }
        lbluser->setCaption(user.value(0).isNull() ? QString() : rt::CStr(user.value(0)));
        user.close();
        applyModuleAccess();
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmmain1::applyModuleAccess()
{
    // No row gives no module: a user is let in to a module only by a row that says so.
    const std::map<QString, bool> on = ModuleSwitches(run::CurrentUserId);
    // at() throws for a missing key, so every column named in the module table must be among the
    // keys that ModuleSwitches returns.
    for (const Module &m : modules())
        Command(QString::fromLatin1(m.button).mid(7).toInt())->setEnabled(on.at(QString::fromLatin1(m.column)));
}

void frmmain1::ModuleButton_Click(int index)
{
    for (const Module &m : modules()) {
        if (QString::fromLatin1(m.button).mid(7).toInt() != index)
            continue;
        // Set before the launcher opens, so the module name is already in place when that screen
        // loads.
        run::CurrentModuleName = QString::fromLatin1(m.moduleName);
        // openScreen may give null, and then no window is shown.
        if (Form *launcher = openScreen(QString::fromLatin1(m.launcher)))
            ShowInMainWindow(*launcher);
        return;
    }
}

void frmmain1::Command13_Click()
{
    if (MsgBox(QStringLiteral("END PROJECT..."), vbYesNo) == vbYes)
        run::EndRun();
}

void frmmain1::Form_QueryUnload(int &Cancel, int UnloadMode)
{
    // Only the end of the run, the desktop's log-off or the task manager close the main window.
    if (run::RunEnded())
        return;
    // The close is refused before the question is put, so answering No simply leaves the window
    // open. On Yes the run ends, and the unload that follows passes the RunEnded test above.
    // Closing by code is refused without a question.
    if (UnloadMode == vbFormControlMenu || UnloadMode == vbFormCode)
        Cancel = 1;
    // The close box and Alt+F4 ask what Exit asks: Yes ends the run (which closes the window).
    if (UnloadMode == vbFormControlMenu)
        Command13_Click();
}

void frmmain1::Form_KeyDown(int &KeyCode, int Shift)
{
    (void)Shift;
    // The key code is passed on as a copy, so the shortcut handler cannot change or swallow the
    // key through it.
    HandleShortcutKey(static_cast<std::int16_t>(KeyCode));
}
