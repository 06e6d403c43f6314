/*
 * Builds the screens that the launcher tests open in place of real ones and keeps a record of what
 * happened to them. registerTarget hands the screen registry two callbacks: one makes and loads a
 * screen on demand, the other looks it up without making it. Both share the map behind made() with
 * target() and loadedTargets(), so a test inspects the same object that a launcher opened.
 * Form_Load copies the run values, which lets a test tell a value set before the load from one set
 * after it.
 */
#include "tests/launchers/targets.h"

#include "state/runstate.h"
#include "common/screenregistry.h"

#include <QApplication>
#include <QPointer>

namespace {

// A QPointer turns null when its screen is deleted, so a name can stay in the map without a live
// screen behind it.
std::map<QString, QPointer<TargetScreen>> &made()
{
    static std::map<QString, QPointer<TargetScreen>> screens;
    return screens;
}

// The stock statement's ledger-view options, as its load leaves them.
const char *const StockOptions[] = {"optledgergroup", "optgroup", "optparty", "optsummary",
                                    "optitemdtl", "optissutoproduction", "optminmax", "optparydtl"};

} // namespace

TargetScreen::TargetScreen(const QString &className) : forms::Form(className) {}

void TargetScreen::CreateControls()
{
    const QString n = Name();
    auto option = [this](const char *name) {
        auto *o = make<forms::OptionButton>(QString::fromLatin1(name));
        const QString key = QString::fromLatin1(name);
        o->Click = [this, key] {
            ++clicks[key];
            // The ledger views empty the name box when chosen.
            if (key == QLatin1String("optledgergroup") || key == QLatin1String("optparydtl"))
                if (auto *t = qobject_cast<forms::TextBox *>(control(QStringLiteral("txtdata")))) t->setText(QString());
        };
    };
    if (n == QLatin1String("rptgrnreg") || n == QLatin1String("frmPO")) {
        make<forms::ComboBox>(n == QLatin1String("frmPO") ? QStringLiteral("cmbpotype") : QStringLiteral("CMBTYPE1"));
    } else if (n == QLatin1String("frmRecptIssueEnt")) {
        option("optreceipt");
        option("optissue");
    } else if (n == QLatin1String("frminventryitem")) {
        for (const char *name : StockOptions) option(name);
        auto *all = make<forms::CheckBox>(QStringLiteral("optsummaryall"));
        all->Click = [this] { ++clicks[QStringLiteral("optsummaryall")]; };
        make<forms::TextBox>(QStringLiteral("txtdata"));
        make<forms::TextBox>(QStringLiteral("txtProductmaster"));
        make<forms::DTPicker>(QStringLiteral("dtfrom"));
        make<forms::DTPicker>(QStringLiteral("dtto"));
    }
    // The PLA credit register's heading chooses its register.
    if (n == QLatin1String("rptPlaCreditReg"))
        make<forms::Label>(QStringLiteral("lblName"))->setCaption(QStringLiteral("PLA CREDIT REGISTER"));
}

void TargetScreen::Form_Load()
{
    ++loads;
    // These are copies taken at this moment; a later change to the run values doesn't reach them,
    // so they show what the launcher had set before loading.
    focusAtLoad = QApplication::focusWidget();
    drillAtLoad = run::DrillDownNumber;
    registerAtLoad = run::RegisterType;
    voucherAtLoad = run::VoucherRegisterType;
    // The design texts the real screens carry after their load.
    if (auto *c = qobject_cast<forms::ComboBox *>(control(QStringLiteral("CMBTYPE1")))) c->setText(QStringLiteral("All"));
    // An entry that presets this box has to do so after the load, or this text would overwrite it.
    if (auto *c = qobject_cast<forms::ComboBox *>(control(QStringLiteral("cmbpotype")))) c->setText(QStringLiteral("Excise"));
    if (auto *t = qobject_cast<forms::TextBox *>(control(QStringLiteral("txtProductmaster")))) t->setText(QStringLiteral("item"));
}

void TargetScreen::ledgerdtl()
{
    methods << QStringLiteral("ledgerdtl");
    if (auto *t = qobject_cast<forms::TextBox *>(control(QStringLiteral("txtdata")))) txtdataAtMethod = t->Text();
}

void TargetScreen::ledgerdtlgroup()
{
    methods << QStringLiteral("ledgerdtlgroup");
    if (auto *t = qobject_cast<forms::TextBox *>(control(QStringLiteral("txtdata")))) txtdataAtMethod = t->Text();
}

void registerTarget(const QString &className)
{
    registerScreen(
        className,
        [className]() -> forms::Form & {
            QPointer<TargetScreen> &slot = made()[className];
            // Null both on first use, when operator[] has just inserted the name, and after the
            // earlier screen was deleted; either way a fresh one is made and its counters start
            // again.
            if (!slot) {
                slot = new TargetScreen(className);
                forms::FormRegistry::add(slot);
            }
            slot->Load();
            return *slot;
        },
        [className]() -> forms::Form * {
            auto it = made().find(className);
            return it == made().end() ? nullptr : it->second.data();
        });
}

TargetScreen *target(const QString &className)
{
    auto it = made().find(className);
    return it == made().end() ? nullptr : it->second.data();
}

QStringList loadedTargets()
{
    QStringList names;
    // Names come out in the map's sorted order, not in the order the screens were opened.
    for (const auto &[name, screen] : made())
        if (screen && screen->isLoaded()) names << name;
    return names;
}
