/*
 * Sets up the shared name-master screen for the MACHINEmaster table and adds what is particular to
 * machines: the lookup query, and the check for whether a machine is in use.
 */
#include "production/frmmachinemaster.h"

#include "production/inuse.h"

frmMACHINEmaster::frmMACHINEmaster()
    : NameMaster({.className = "frmMACHINEmaster",
                  .caption = "MACHINE master",
                  .heading = "MACHINE MASTER",
                  .nameCaption = "MACHINE Name",
                  .table = "MACHINEmaster",
                  .codeColumn = "MACHINECode",
                  .nameColumn = "MACHINENAME",
                  .remarkColumn = "remark",
                  .duplicateButtons = forms::vbOKCancel,
                  .kind = references::Kind::Machine})
{
}

QString frmMACHINEmaster::lookupSql() const
{
    return QStringLiteral("select MACHINENAME, MACHINECode, remark from MACHINEmaster");
}

// An empty string means no use of the machine was found; any other result is the text to show.
QString frmMACHINEmaster::keepReason(data::Connection &connection, int code) const
{
    return production::MachineInUse(connection, code) ? entry::relatedRecordText() : QString();
}
