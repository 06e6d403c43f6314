/*
 * Keeps thirteen opening amounts for each month in OpeningMaster and edits them on one screen
 * beside a date picker. Loading runs through the stored rows in date order, so the last month's
 * figures stay on the screen; a later change of date fetches that month through
 * excise::openingOfMonth. The toolbar's ADD hands the box values to saverecord, which replaces the
 * month in one write. Loading, showing and saving match boxes to amounts by position alone,
 * through boxes(), and m_loading keeps dates set by the code itself from starting another lookup.
 */
#include "excise/frmopeningbal.h"

#include "common/dataaccess.h"
#include "common/inpututils.h"
#include "excise/exciseaccounts.h"
#include "platform/data/locks.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "state/runstate.h"

namespace {

QString plain(double amount) { return rt::CStr(rt::Variant(amount)); }

} // namespace

frmOpeningBal::frmOpeningBal() : EntryScreen(QStringLiteral("frmOpeningBal")) {}

std::array<forms::TextBox *, 13> frmOpeningBal::boxes() const
{
    // The position is the only link between a box and its column: index 4 is txtpla here, so
    // amounts[4] in saverecord is its value. Moving an entry without moving its column would store
    // amounts under the wrong head.
    return {txtcenvat, txtcenedcess, txtcenhedcess, txtimport, txtpla,      txtplaedcess, txtplahedcess,
            txtcapgoods, txtcapedcess, txtcaphedcess, txtsertax, txtseredcess, txtserhedcess};
}

void frmOpeningBal::CreateControls()
{
    setCaption(QStringLiteral("Opening Master"));
    setDesignSize(8400, 5400);

    makeHeading(Label2, QStringLiteral("Label2"), QStringLiteral("OPENING MASTER"), 120, 120, 4000);
    makeEntryFrame(Frame1, QStringLiteral("Frame1"), 8160, 3900, 540);

    // The slot is the address of a member pointer, because the members are still null here and
    // make fills them in the loop.
    struct Place {
        forms::TextBox **slot;
        const char *name;
        const char *caption;
        double left, top;
    };
    const double right = 4200;
    const Place places[] = {
        {&txtcenvat, "txtcenvat", "Cenvat", 240, 300},
        {&txtcenedcess, "txtcenedcess", "Ed. Cess", 240, 780},
        {&txtcenhedcess, "txtcenhedcess", "H. Ed. Cess", 240, 1260},
        {&txtimport, "txtimport", "CVD", 240, 1740},
        {&txtpla, "txtpla", "GAR 7 Amount", 240, 2220},
        {&txtplaedcess, "txtplaedcess", "Ed. Cess", 240, 2700},
        {&txtplahedcess, "txtplahedcess", "H. Ed. Cess", 240, 3180},
        {&txtcapgoods, "txtcapgoods", "Capital Goods Cenvat", right, 780},
        {&txtcapedcess, "txtcapedcess", "Ed. Cess", right, 1260},
        {&txtcaphedcess, "txtcaphedcess", "H. Ed. Cess", right, 1740},
        {&txtsertax, "txtsertax", "Service Tax", right, 2220},
        {&txtseredcess, "txtseredcess", "Ed. Cess", right, 2700},
        {&txtserhedcess, "txtserhedcess", "H. Ed. Cess", right, 3180},
    };
    for (const Place &p : places) {
        caption(QString::fromLatin1(p.caption), Frame1, p.left, p.top + 30, 1800);
        make(*p.slot, QString::fromLatin1(p.name), Frame1);
        (*p.slot)->Move(p.left + 1850, p.top, 1800, 315);
        // Digits, the point (any number of them) and Backspace; Enter and the minus sign too are dropped.
        (*p.slot)->KeyPress = [](int &KeyAscii) {
            if (!((KeyAscii >= '0' && KeyAscii <= '9') || KeyAscii == '.' || KeyAscii == 8))
                KeyAscii = 0;
        };
    }
    // The date takes the first row of the right column, at 300, which is why the amounts there
    // start at 780.
    caption(QStringLiteral("Date"), Frame1, right, 330, 1800);
    make(DTPicker1, QStringLiteral("DTPicker1"), Frame1);
    DTPicker1->setFormat(forms::dtpShortDate);
    DTPicker1->Move(right + 1850, 300, 1800, 315);
    DTPicker1->Change = [this] { showMonth(); };

    makeToolbar(8400, {{0, "ADD"}, {5, "EXIT"}}, {.left = 120, .step = 1200, .width = 1100});
    Picture1->Move(0, 4560, 8400, 780);
}

void frmOpeningBal::Form_Load()
{
    // Every stored month in date order; the screen shows the last. A column that cannot be
    // shown leaves its box as it is.
    m_loading = true;
    try {
        const auto rows = entry::readRecords(run::CompanyConnection(),
                                             QStringLiteral("SELECT * FROM OpeningMaster ORDER BY sdate, rowid"));
        const auto box = boxes();
        for (const entry::Record &row : rows) {
            for (size_t i = 0; i < box.size(); ++i) {
                const rt::Variant v = row[QString::fromLatin1(excise::OpeningColumns[i])];
                // A null or empty column is passed over, so the box keeps what an earlier month
                // put there: 500 in one row and null in the next still shows 500.
                if (!v.isNull() && !v.isEmpty())
                    box[i]->setText(plain(rt::Val(rt::CStr(v))));
            }
            if (!row["sdate"].isNull())
                DTPicker1->setValue(row["sdate"]);
        }
    } catch (const rt::Error &e) {
        rt::logSwallowed("frmOpeningBal::Form_Load", e);
    }
    // Cleared outside the try, so that the picker answers to the user again even after a failed
    // load.
    m_loading = false;
}

void frmOpeningBal::showMonth()
{
    if (m_loading)
        return;
    try {
        const auto month = excise::openingOfMonth(run::CompanyConnection(), DTPicker1->date());
        const auto box = boxes();
        for (size_t i = 0; i < box.size(); ++i)
            box[i]->setText(plain(month ? month->amounts[i] : 0.0));
        // The picker moves to the date the month is stored under: with a row dated the 1st and the
        // 17th picked, it goes back to the 1st, and a save then uses that date. The flag stops
        // this move from calling the lookup again.
        if (month && month->sdate.serial() != DTPicker1->date().serial()) {
            m_loading = true;
            DTPicker1->setValue(rt::Variant(month->sdate));
            m_loading = false;
        }
    } catch (const rt::Error &e) {
        // The error may have come while the picker was being set, with the flag still up.
        m_loading = false;
        ShowErrorMessage(e);
    }
}

bool frmOpeningBal::saverecord()
{
    std::array<double, 13> amounts{};
    const auto box = boxes();
    for (size_t i = 0; i < box.size(); ++i)
        amounts[i] = NumericValue(box[i]->Text());
    const rt::Date sdate = DTPicker1->date();
    // The month's old rows go and the new one comes in one write: a failure keeps the old row.
    // Beside other desks' saves, under the PLA account's lock, which every save reading or
    // carrying an opening takes.
    return writeRecord([&](data::Connection &cn) {
        excise::lockPlaAccount(cn);
        excise::replaceMonthOpening(cn, sdate, amounts, run::CompanyCode);
        return rt::Variant(sdate);
    });
}

void frmOpeningBal::toolbarAdd()
{
    // Any other outcome leaves the screen open with the amounts as typed.
    if (saveEntry([this] { return saverecord(); }) == entry::Saved::Yes)
        Unload();
}
