#pragma once
// The material columns a production entry's lines (wipDetail) share wherever they are read: the
// costing sheet, its lines over a period, and the entry itself.

#include "platform/data/recordset.h"
#include "platform/runtime/functions.h"

#include <cstdint>

namespace production {

// The first seven columns of `rs`, in this order: srno, part number, description, grade (the
// unit), weight (the bill quantity), productqty (what the batch consumes), MaterialProdCode.
// A Null number reads as 0; the texts are trimmed, the unit as stored.
template <class Line>
void readMaterialColumns(const data::Recordset &rs, Line &l)
{
    const auto number = [&](int c) { return rs.value(c).toDoubleOr(0); };
    l.srno = int(number(0));
    l.partNo = rt::Trim(rs.value(1).toStringOr());
    l.description = rt::Trim(rs.value(2).toStringOr());
    l.unit = rs.value(3).toStringOr();
    l.bomQty = number(4);
    l.consumes = number(5);
    l.material = std::int32_t(number(6));
}

} // namespace production
