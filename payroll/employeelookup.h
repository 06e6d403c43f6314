#pragma once
// The lookup of the company's employees still in service, as the advance and the leave
// application pick one.

namespace payroll {

// Shows the list (Emp Number, Emp Name, Father Name, Address); true when one was chosen, its
// number and name then first in run::HelpResult.
bool pickWorkingEmployee();

} // namespace payroll
