/*
 * Adapts the shared name-master screen to ProcessMaster, adding a short name and a label with the
 * logged-in user's name. The short name goes from its box to column size2 through ownFields, and
 * comes back from the lookup's result through showPicked.
 */
#include "production/frmprocessmaster.h"

#include "common/dataaccess.h"
#include "platform/runtime/functions.h"
#include "production/inuse.h"
#include "state/runstate.h"

frmProcessMaster::frmProcessMaster()
    : NameMaster({.className = "frmProcessMaster",
                  .caption = "Process Master",
                  .heading = "PROCESS MASTER",
                  .nameCaption = "Process Name",
                  .table = "ProcessMaster",
                  .codeColumn = "ProcessCode",
                  .nameColumn = "ProcessName",
                  .remarkColumn = "size1",
                  .duplicateButtons = forms::vbOKOnly,
                  .kind = references::Kind::Process})
{
}

void frmProcessMaster::makeOwnControls()
{
    caption(QStringLiteral("Short Name"), Frame1, 240, 1800, 1500);
    make(txtshort, QStringLiteral("txtshort"), Frame1)->Move(1800, 1780, 1600, 315);
    txtshort->setMaxLength(8);
    make(lblusername, QStringLiteral("lblusername"));
    lblusername->Move(4300, 800, 3000, 330);
}

// The default is written into the box itself, so the screen shows the short name that is handed
// over for size2. For example, Electroplating with an empty short name gives Electrop.
entry::Fields frmProcessMaster::ownFields()
{
    // An empty short name takes the name's first eight characters.
    if (txtshort->Text().isEmpty())
        txtshort->setText(rt::Left(txtUnitName->Text(), 8));
    return {{"size2", txtshort}};
}

// Value 3 is size2, the fourth column of lookupSql, so a change in that query's column order must
// be matched here.
void frmProcessMaster::showPicked() { txtshort->setText(run::HelpResult.value(3)); }

void frmProcessMaster::afterSave()
{
    lblusername->setCaption(
        GetTextValue(QStringLiteral("select UName from UserMaster where UID=?"), QStringLiteral("UName"), {run::LoginUserId}));
}

void frmProcessMaster::cleartext()
{
    NameMaster::cleartext();
    txtshort->setText(QString());
}

QString frmProcessMaster::lookupSql() const
{
    return QStringLiteral("select ProcessName, ProcessCode, size1, size2 from ProcessMaster");
}

QString frmProcessMaster::keepReason(data::Connection &connection, int code) const
{
    return production::ProcessInUse(connection, code) ? entry::usedInDocumentText() : QString();
}
