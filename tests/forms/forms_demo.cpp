// A purchase-order-like window with a toolbar, fields and the detail grid, for a look at the
// controls. With a file name it saves a picture of the window and ends: forms_demo shot.png
#include "platform/forms/controls.h"
#include "platform/forms/controls2.h"
#include "platform/forms/form.h"
#include "platform/forms/keychain.h"
#include "platform/grid/flexgrid.h"
#include "platform/system/system.h"

#include <QApplication>
#include <QTimer>

using namespace forms;

// CreateControls lays the window out and Form_Load fills it with sample data, which needs the
// controls to exist already. Nothing is read from or written to a database; the texts and amounts
// are fixed.
class frmDemo : public Form {
public:
    frmDemo() : Form("frmDemo") {}
    PictureBox *Picture1 = nullptr;
    ControlArray<CommandButton> Command1;
    Label *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr;
    TextBox *txtPONo = nullptr, *txtRemark = nullptr;
    ComboBox *cmbCustName = nullptr;
    DTPicker *dtpPODate = nullptr;
    Frame *Frame1 = nullptr;
    OptionButton *optFab = nullptr, *optFlange = nullptr;
    CheckBox *chkPrint = nullptr;
    grid::FlexGrid *fa = nullptr;
    StatusBar *sbar = nullptr;
    // A member because it is attached to the controls and has to outlast CreateControls.
    KeyChain chain;

protected:
    void CreateControls() override
    {
        setCaption("Purchase Order");
        setDesignSize(11400, 7600);
        setBackColor(0xF0EBE3);
        // Made before the buttons that name it as their parent; Frame1 likewise comes before its
        // options. Positions of such children count from the parent's corner, not the window's.
        make(Picture1, "Picture1")->Move(0, 0, 11400, 900);
        Picture1->setBackColor(0xE8DDCF);
        const char *captions[] = {"ADD", "EDIT", "DELETE", "PRINT", "FIND", "EXIT"};
        const char *pictures[] = {"DWNLOAD.GIF", "CHECK.jpg", "Cancel.bmp", "save.bmp", "UNCHECK.jpg", "exit.gif"};
        for (int i = 0; i < 6; ++i) {
            auto *b = make(Command1, i, "Command1", Picture1);
            // Each button starts 1050 after the last and is 1000 wide, which leaves gaps of 50.
            // The sixth starts at 90 + 5 * 1050 = 5340 and ends at 6340, well inside the bar.
            b->Move(90 + i * 1050, 60, 1000, 780);
            b->setCaption(captions[i]);
            // The path is resolved under the program folder, so that folder must be set before
            // this form is built.
            b->setPicture(sys::resolveUnderBase(QString("pictures\\") + pictures[i]));
        }
        make(Label1, "Label1")->Move(240, 1140, 1200, 300);
        Label1->setCaption("PO No.");
        make(txtPONo, "txtPONo")->Move(1500, 1080, 1500, 330);
        make(Label2, "Label2")->Move(3300, 1140, 1100, 300);
        Label2->setCaption("PO Date");
        make(dtpPODate, "dtpPODate")->Move(4400, 1080, 1600, 330);
        make(Label3, "Label3")->Move(240, 1600, 1200, 300);
        Label3->setCaption("Customer");
        make(cmbCustName, "cmbCustName")->Move(1500, 1540, 4500, 330);
        make(Frame1, "Frame1")->Move(6400, 1000, 4700, 1000);
        Frame1->setCaption("Order Type");
        make(optFab, "optFab", Frame1)->Move(200, 380, 1800, 300);
        optFab->setCaption("Fabrication");
        make(optFlange, "optFlange", Frame1)->Move(2200, 380, 1800, 300);
        optFlange->setCaption("Flanges");
        make(chkPrint, "chkPrint")->Move(6500, 2100, 2500, 300);
        chkPrint->setCaption("Print after saving");
        make(fa, "fa")->Move(120, 2500, 11160, 3600);
        make(Label4, "Label4")->Move(240, 6280, 1200, 300);
        Label4->setCaption("Remark");
        make(txtRemark, "txtRemark")->Move(1500, 6220, 6000, 600);
        txtRemark->setMultiLine(true);
        make(sbar, "sbar")->Move(0, 7000, 11400, 330);
        // The chain takes the pointers themselves, so its controls must have been made by now.
        chain.setOrder({txtPONo, dtpPODate, cmbCustName});
        chain.attach();
        chain.attachFocusColours();
    }
    void Form_Load() override
    {
        txtPONo->setText("PO/245");
        dtpPODate->setValue(rt::Date::fromYmd(2008, 4, 15));
        for (const char *c : {"Shree Ganesh Engineering", "Bharat Forgings", "Kaveri Fabricators"}) cmbCustName->AddItem(c);
        // The first name can be chosen only after the list has been filled.
        cmbCustName->setListIndex(0);
        optFab->setValue(true);
        chkPrint->setValue(vbChecked);
        txtRemark->setText("Delivery within 15 days\r\nat our Pune works");
        sbar->addPanel("Ready", 4000);
        sbar->addPanel("User: admin", 3000);
        sbar->addPanel("", 1200, StatusBar::sbrCaps);
        sbar->addPanel("", 1200, StatusBar::sbrNum);

        const char *heads[] = {"Sr.", "Part No", "Description", "Grade", "Unit", "Qty", "Rate", "Amount", "Del. Date"};
        const double widths[] = {500, 1300, 2900, 900, 800, 900, 1100, 1300, 1200};
        // The columns come first because the headings and widths below address them by number. One
        // row is kept for the headings, and AddItem puts the order lines beneath it.
        fa->setCols(9);
        fa->setFixedCols(0);
        fa->setRows(1);
        fa->setEditable(grid::flexEDKbdMouse);
        fa->setBackColor(0x80000018);
        for (int c = 0; c < 9; ++c) {
            fa->setTextMatrix(0, c, heads[c]);
            fa->setColWidth(c, widths[c]);
        }
        fa->setColComboList(1, "...");
        fa->setColComboList(4, "Kg|Nos|Mtr|");
        fa->setColFormat(6, "#,##0.00");
        fa->setColFormat(7, "#,##0.00");
        fa->setColAlignment(2, grid::flexAlignLeftCenter);
        // A tab separates the cells, nine to a line. Amounts are written out, not worked out: 24
        // at 1850 is given as 44400. The last line has eight tabs and so only a serial number, an
        // empty line ready for typing.
        const char *rows[] = {"1\tFL-150\tSlip-on flange 150 NB\tA105\tNos\t24\t1850\t44400\t30/04/2008",
                              "2\tPL-010\tMS plate 10 mm\tIS2062\tKg\t850\t62.5\t53125\t30/04/2008",
                              "3\tBT-M16\tHex bolt M16 x 60\t8.8\tNos\t400\t14.75\t5900\t05/05/2008",
                              "4\tGK-150\tSpiral wound gasket 150 NB\tSS316\tNos\t24\t420\t10080\t05/05/2008",
                              "5\t\t\t\t\t\t\t\t"};
        for (const char *r : rows) fa->AddItem(r);
        fa->flush();
        // Cells count from 0 with the heading as row 0, so this is the plate's Qty, 850, and the
        // next line colours the same cell.
        fa->Select(2, 5);
        fa->setCellBackColor(2, 5, 0xFFFFC0);
        // Rows 1 to 4 of the Amount column; the empty fifth line is left out.
        fa->setRangeFontBold(1, 7, 4, 7, true);
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setStyle("Fusion");
    // Must come before Default, since building the form looks up the toolbar pictures under this
    // folder.
    sys::setProgramFolder(QString(TAVRIN_SOURCE_DIR) + "/resources/Program");
    frmDemo &f = Default<frmDemo>();
    f.Show();
    if (argc > 1) {
        const QString file = QString::fromLocal8Bit(argv[1]);
        // The window gets 400 ms to appear, then the grid takes the focus and has 200 ms to
        // repaint before the picture is taken. The file name is captured by value because it goes
        // out of scope before the timers fire, while app and the form are still there.
        QTimer::singleShot(400, [&f, &app, file] {
            f.fa->SetFocus();
            QTimer::singleShot(200, [&f, &app, file] {
                f.grab().save(file);
                // Ends app.exec, so a run with a file name finishes by itself; without one the
                // window stays open until it is closed.
                app.quit();
            });
        });
    }
    return app.exec();
}
