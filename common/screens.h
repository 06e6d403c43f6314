#pragma once
// Opening screens in the main window, the main window's function keys, the drill-down from a
// register line to its entry screen, the lookup window's first character, and the party-wise
// opening-stock row that every stock-moving save makes sure of. None of them traps errors.

#include <QString>
#include <cstdint>
#include <vector>

namespace data {
class Connection;
}

namespace forms {
class Form;
} // namespace forms
namespace reports {
class ReportControl;
} // namespace reports

// Makes the screen a child window of the main window and shows it modelessly; a screen already
// shown only comes forward (its load does not run again).
void ShowInMainWindow(forms::Form &screen);

// F2 (113) the year selection, F5 (116) the receipt and payment voucher, F8 (119) the sales
// invoice, F9 (120) the purchase bill. Clears run::DrillDownNumber whatever the key.
void HandleShortcutKey(std::int16_t keyCode);
// The screen of a function key; empty for any other key.
QString ShortcutScreen(std::int16_t keyCode);

// Sets run::DrillDownType and run::DrillDownNumber and opens the entry screen of the type afresh
// (closed first when open). An empty number does nothing; a number text that is not a number
// raises Type mismatch after DrillDownType is set. Type codes are compared exactly.
void OpenSourceDocument(const QString &typeCode, const QString &numberText);
// The entry screen of a document type code; empty for a type without one.
QString DrillDownScreen(const QString &typeCode);

// Keeps the typed character for the lookup window (run::LastKeyChar); Enter and Backspace do not count.
void RememberKeyChar(std::int16_t keyCode);

// Makes sure opparty has the item and party's row dated at run::YearStartDate (quantity 0) and
// marks that row and the item as moved (STOCKREM 'Y'). One transaction on the company connection
// (a savepoint inside the caller's save), so two desks never add the same row twice.
void EnsurePartyOpeningStock(std::int32_t itemCode, std::int32_t partyCode);
// The same for several items of one party (a document's lines), in one savepoint.
void EnsurePartyOpeningStock(const std::vector<std::int32_t> &itemCodes, std::int32_t partyCode);
// The same on `connection`: a save that writes on a connection of its own keeps the rows in its
// own transaction.
void EnsurePartyOpeningStock(data::Connection &connection, const std::vector<std::int32_t> &itemCodes, std::int32_t partyCode);

