/*
 * Registers the utility screens by name and turns stored variants into numbers, falling back to
 * the leading number of the text.
 */
#include "app/utilities/utilities.h"

#include "app/utilities/frmbackupmanual.h"
#include "app/utilities/frmmyutility1.h"
#include "app/utilities/frmutility.h"
#include "common/screenregistry.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"

void registerUtilityScreens()
{
    registerScreen<frmUtility>(QStringLiteral("frmUtility"));
    registerScreen<frmbackupmanual>(QStringLiteral("frmbackupmanual"));
    registerScreen<FRMMYUTILITY1>(QStringLiteral("FRMMYUTILITY1"));
}

namespace utilities {

double numberOf(const rt::Variant &v)
{
    // Null and Empty return here, so neither reaches the conversion.
    if (v.isNull() || v.isEmpty())
        return 0;
    try {
        // Text like "12 abc" throws here and yields 12 from the catch.
        return rt::CDbl(v);
    } catch (const rt::Error &) {
        // Not a number as a whole (type mismatch, overflow): its leading number.
        return rt::Val(v.toString());
    }
}

} // namespace utilities
