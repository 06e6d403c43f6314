#pragma once
// The common frame of the account registers: a period, a party (and on the bank book a bank)
// picked through the lookup window, "&Preview" and "&EXIT". Each register turns its choices into
// a selection formula with " and " between the conditions and runs its template through a report
// control; it stores nothing.

#include "platform/forms/controls.h"
#include "platform/forms/controls2.h"
#include "platform/forms/form.h"
#include "platform/runtime/variant.h"

#include <QString>
#include <QStringList>

namespace reports {
class ReportControl;
} // namespace reports

class AccountRegister : public forms::Form {
    Q_OBJECT
public:
    struct Layout {
        QString caption = {};            // empty: PrepareForm gives the window its caption
        QString headingName = QStringLiteral("Label3");
        QString heading = {};            // empty: no heading label
        bool party = true;
        bool bank = false;
        QString fromCaption = QStringLiteral("From Date");
        bool prepare = false;            // PrepareForm at load
    };
    AccountRegister(const QString &className, Layout layout);

    forms::Label *heading = nullptr;     // Label3 or lblhead, by the layout
    forms::TextBox *txtCustName = nullptr, *txtCustCode = nullptr;
    forms::CommandButton *cmdcustname = nullptr;
    forms::TextBox *txtbankname = nullptr, *txtbankcode = nullptr;
    forms::CommandButton *cmdbankname = nullptr;
    forms::Label *lblfrom = nullptr, *lblto = nullptr;
    forms::DTPicker *dtpfrom = nullptr, *dtpto = nullptr;
    forms::CommandButton *cmdOk = nullptr, *cmdExit = nullptr;

    void Form_Load() override;
    void Form_Resize() override;
    void cmdcustname_Click();
    void cmdbankname_Click();
    void cmdOk_Click();
    void cmdExit_Click();

    // Date(2007,04,01), as the selection formulas write a date.
    static QString formulaDate(const rt::Date &date);
    // dd/mm/yyyy, as the titles write it.
    static QString titleDate(const rt::Date &date);

protected:
    void CreateControls() override;
    // The register's own controls, placed below the common ones from `top` (twips).
    virtual void addControls(double top) { (void)top; }
    // The register's print; returns having printed or refused. Errors reach cmdOk_Click.
    virtual void preview() = 0;

    // A party name typed by hand is found by its exact name. False, after telling the user, when
    // no party has it.
    bool resolveParty();
    bool partyChosen() const;
    QString templateFile(const char *name) const;
    static QString joinConditions(const QStringList &conditions);
    // The bank and cash books: the vouchers of `conditions` (each a condition on PayRecHeader),
    // narrowed to the party chosen and the company, by the template, under the bank statement's
    // title for the period.
    void previewVoucherBook(QStringList conditions, const char *templateName);

    Layout m_layout;
};
