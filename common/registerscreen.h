#pragma once
// The register screens: the screens that pick a view, a period and a party or an item and preview
// the prints of a register. RegisterScreen is their base: the controls placed by the screen's
// design in one line each, the Preview flow and the handler shapes of its events. On
// it stand PickReportScreen (by date, for one party or for one item), PartyPeriodScreen (a
// party's bills over a period) and, in common/monthregister.h, MonthRegisterScreen (the year
// month by month beside the prints). The lookups below put a chosen name in its box.

#include "common/frmfind.h"
#include "platform/forms/controls.h"
#include "platform/forms/controls2.h"
#include "platform/forms/form.h"
#include "platform/runtime/variant.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

namespace forms {
class CommandButton;
class Control;
class DTPicker;
class Frame;
class Label;
class OptionButton;
class TextBox;
} // namespace forms

namespace regscreen {

// "Party Name", "Party Code" (hidden unless a width is given), "City".
std::vector<HelpColumn> partyColumns(double codeWidth = 0);
// The items with their units: Description, code, Part Number, UnitName, Rate.
QString itemLookupSql();
std::vector<HelpColumn> itemColumns(double descriptionWidth = 3000, double partNumberWidth = 2000);

// Shows the lookup list; on a choice puts its first column, trimmed, in `name` and gives the
// chosen row; an empty list when the lookup was left without a choice.
QStringList pick(const QString &sql, const std::vector<HelpColumn> &columns, forms::TextBox &name);
// The code in column `column` of a chosen row, as a whole number.
std::int32_t codeOf(const QStringList &row, int column = 1);

} // namespace regscreen

class RegisterScreen : public forms::Form {
    Q_OBJECT
public:
    using forms::Form::Form;

protected:
    // A Preview: the hourglass while `prints` runs with the report's formulas cleared; an error
    // is shown.
    static void preview(const std::function<void()> &prints);
    // A control's place in twips: left, top, width, height.
    struct Place {
        double left, top, width, height;
    };
    // A control of the screen with its caption at its place, in `container` (on the form when none
    // is given).
    template <class T>
    T *makeCaptioned(T *&slot, const char *name, const char *caption, const Place &place,
                     forms::Control *container = nullptr)
    {
        make(slot, QString::fromLatin1(name), container);
        slot->setCaption(QString::fromLatin1(caption));
        slot->Move(place.left, place.top, place.width, place.height);
        return slot;
    }
    // A control of the screen at its place.
    template <class T>
    T *makeAt(T *&slot, const char *name, const Place &place, forms::Control *container = nullptr)
    {
        make(slot, QString::fromLatin1(name), container);
        slot->Move(place.left, place.top, place.width, place.height);
        return slot;
    }
    // A key typed in a lookup box: kept for the lookup window's first character and taken from
    // the box, then the lookup runs; an error it raises is shown.
    static void lookupKey(int &keyAscii, const std::function<void()> &lookup);
    // Runs an event's work; an error it raises is shown.
    static void guarded(const std::function<void()> &work);
    // A caption label reached by name only.
    forms::Label *makeCaption(const QString &name, const char *caption, const Place &place,
                              forms::Control *container = nullptr);
};

// A period report: Date wise, Party wise or Item wise, the period, a name picked into txtdata
// (framData, shown for the party and item views), Preview and Exit. The screen places the
// common controls below its own (a heading, a check box), picks with its own party list and
// writes its own prints.
class PickReportScreen : public RegisterScreen {
    Q_OBJECT
public:
    using RegisterScreen::RegisterScreen;

    forms::Label *lblHeading = nullptr;
    forms::OptionButton *optdatewise = nullptr, *optcustwise = nullptr, *optitemwise = nullptr;
    forms::DTPicker *dtpfrom = nullptr, *dtpto = nullptr;
    forms::Frame *framData = nullptr;
    forms::Label *Label1 = nullptr;
    forms::TextBox *txtdata = nullptr;
    forms::CommandButton *cmdcustname = nullptr, *cmdOk = nullptr, *cmdExit = nullptr;

    // The code of the party or item last picked; kept when the view changes.
    std::int32_t KeptCode = 0;

    void Form_Load() override;
    void cleartext();
    void cmdcustname_Click();
    // Preview: the prints of the chosen view.
    virtual void cmdOk_Click() = 0;

protected:
    struct PickDesign {
        double optionsTop = 720, periodTop = 1260, frameTop = 1800, buttonsTop = 3000;
        QString nameCaption;       // Label1 before a view is chosen
        QString okCaption;
        bool shortDates = false;   // the pickers in the short date format
    };
    void makeHeading(const QString &caption);
    void makePickControls(const PickDesign &design);
    // The party list of the party view.
    virtual QString partyLookupSql() const = 0;
    virtual double partyCodeWidth() const { return 0; }
    // True when the party or item view has its name: otherwise says which to pick and gives false.
    bool hasPick(bool party);
};

// A register of a party's bills over a period: the title Label1 above the frame Frame1 that holds
// the views, the party box (txtCustName with its list button, the code kept in the hidden
// txtCustCode), the period and the buttons. The screen lays out its own views and buttons.
class PartyPeriodScreen : public RegisterScreen {
    Q_OBJECT
public:
    using RegisterScreen::RegisterScreen;

    forms::Label *Label1 = nullptr;
    forms::Frame *Frame1 = nullptr;
    forms::TextBox *txtCustName = nullptr, *txtCustCode = nullptr;
    forms::CommandButton *cmdcustname = nullptr, *cmdOk = nullptr, *cmdCancel = nullptr, *cmdExit = nullptr;
    forms::DTPicker *dtpfrom = nullptr, *dtpto = nullptr;

    void Form_Resize() override;

    // Preview: the prints of the chosen view.
    virtual void cmdOk_Click() = 0;

public slots:
    // Clear: the views as the screen opens.
    virtual void cleartext() = 0;

protected:
    void makeFrame(const QString &title, double frameHeight);
    // A view of Frame1.
    void makeView(forms::OptionButton *&slot, const char *name, const char *caption, double left, double top);
    // Label2, the name box, its list button and the hidden code box on one line of `container`.
    void makePartyBox(forms::Control *container, double top);
    // Label3, dtpfrom, Label4 and dtpto on one line of Frame1.
    void makePeriod(double top);
    // A button below the frame.
    void makeButton(forms::CommandButton *&slot, const char *name, const char *caption, double left, double top);
    // Preview, Cancel and Exit side by side from `left`.
    void makePreviewButtons(double left, double top);
    // The load: the form prepared, no party code, the period shown, the screen cleared.
    void loadWithPeriod(const rt::Date &from, const rt::Date &to);
    // The party list of the list button; a choice fills the name and the code boxes.
    virtual QString partyLookupSql() const = 0;
    void partyLookup();
};
