// A save that fails (a value longer than its column, the file locked by another desk) on the
// masters: one message says what failed, the screen stays in entry with what was typed, and
// SAVE again once the cause is gone saves.

#include "masters/frmclientmaster.h"
#include "masters/frmpartymaster.h"
#include "masters/frmtaxmaster.h"
#include "platform/forms/constants.h"
#include "tests/masters/companytaxfixture.h"
#include "tests/masters/otherdesk.h"

#include <functional>
#include <memory>

namespace {

class FailedSaveTest : public CompanyTaxTest {
public:
    template <class T>
    T &screenFor()
    {
        return screen<T>();
    }
};

struct Master {
    const char *name;
    std::function<EntryScreen &(FailedSaveTest &)> start;   // the entry typed, ready for SAVE
    std::function<void(EntryScreen &, bool tooLong)> value;   // the one value: too long, or one that fits
    std::function<QString(EntryScreen &)> typed;             // what a look at the screen shows
    const char *shownTyped;
    const char *entryCaption;                                // button 0 while the entry is on screen
    const char *savedCount;                                  // rows of the entry once saved
};

const Master Masters[] = {
    {"party master",
     [](FailedSaveTest &t) -> EntryScreen & {
         auto &f = t.screenFor<frmpartyMaster>();
         f.Command1[0]->raiseClick();
         f.txtName->setText(QStringLiteral("Acme Tools"));
         return f;
     },
     [](EntryScreen &s, bool tooLong) {
         static_cast<frmpartyMaster &>(s).txtvcode->setText(tooLong ? QString(60, QLatin1Char('V')) : QStringLiteral("V-1"));
     },
     [](EntryScreen &s) { return static_cast<frmpartyMaster &>(s).txtName->Text(); }, "Acme Tools", "SAVE",
     "SELECT count(*) FROM PartyMaster WHERE partyname='Acme Tools' AND vcode='V-1'"},
    {"tax master",
     [](FailedSaveTest &t) -> EntryScreen & {
         auto &f = t.screenFor<frmTaxMaster>();
         f.Command1[0]->raiseClick();
         f.txtTaxName->setText(QStringLiteral("VAT 5%"));
         f.txtRate->setText(QStringLiteral("5"));
         return f;
     },
     [](EntryScreen &s, bool tooLong) {
         static_cast<frmTaxMaster &>(s).txtgroup->setText(tooLong ? QString(120, QLatin1Char('G'))
                                                                  : QStringLiteral("Duties & Taxes"));
     },
     [](EntryScreen &s) { return static_cast<frmTaxMaster &>(s).txtTaxName->Text(); }, "VAT 5%", "SAVE",
     "SELECT count(*) FROM TaxMaster WHERE TaxName='VAT 5%' AND txtgroup='Duties & Taxes'"},
    {"company master",
     [](FailedSaveTest &t) -> EntryScreen & {
         auto &f = t.screenFor<frmClientMaster>();
         f.txtName->setText(QStringLiteral("BETA CASTINGS"));
         f.txtAdd->setText(QStringLiteral("Satara Road"));
         return f;
     },
     [](EntryScreen &s, bool tooLong) {
         static_cast<frmClientMaster &>(s).txtIecCD->setText(tooLong ? QString(300, QLatin1Char('I')) : QStringLiteral("IEC-7"));
     },
     [](EntryScreen &s) { return static_cast<frmClientMaster &>(s).txtName->Text(); }, "BETA CASTINGS", "ADD",
     "SELECT count(*) FROM main.ClientMaster WHERE Name='BETA CASTINGS' AND IecCD='IEC-7'"},
};

TEST_F(FailedSaveTest, ASaveThatFailsSaysOneThingKeepsTheEntryAndTheNextSaveSaves)
{
    const struct {
        const char *name;
        bool tooLong;   // else another desk holds the file
    } causes[] = {{"a value too long for its column", true}, {"the file locked by another desk", false}};
    for (const auto &c : causes) {
        for (const Master &m : Masters) {
            SCOPED_TRACE(std::string(c.name) + ", " + m.name);
            EntryScreen &f = m.start(*this);
            m.value(f, c.tooLong);
            std::unique_ptr<OtherDeskWrite> otherDesk;
            if (!c.tooLong)
                otherDesk = std::make_unique<OtherDeskWrite>(folder->companyDatabase());
            dialogs->clear();
            f.Command1[0]->raiseClick();
            // The data layer's error, once; no "Unable To Save Record" after it.
            ASSERT_EQ(prompts().size(), 1) << prompts().join(QLatin1Char('|')).toStdString();
            EXPECT_EQ(messages()[0].icon(), forms::vbCritical);
            EXPECT_NE(prompts()[0], QStringLiteral("Unable To Save Record"));
            EXPECT_TRUE(f.isLoaded());
            EXPECT_EQ(m.typed(f), QString::fromLatin1(m.shownTyped));
            EXPECT_EQ(f.Command1[0]->Caption(), QString::fromLatin1(m.entryCaption));
            otherDesk.reset();
            EXPECT_EQ(value(QString::fromLatin1(m.savedCount)), QStringLiteral("0"));

            m.value(f, false);
            dialogs->clear();
            f.Command1[0]->raiseClick();
            EXPECT_EQ(prompts(), QStringList{QStringLiteral("Record Saved Successfully")});
            EXPECT_EQ(value(QString::fromLatin1(m.savedCount)), QStringLiteral("1"));
            forms::FormRegistry::resetAll();
            db().execute(QStringLiteral("DELETE FROM PartyMaster"));
            db().execute(QStringLiteral("DELETE FROM TaxMaster"));
            db().execute(QStringLiteral("DELETE FROM main.ClientMaster"));
            db().execute(QStringLiteral("DELETE FROM usr.ClientMaster"));
        }
    }
}

} // namespace
