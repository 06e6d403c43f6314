#pragma once
// The payroll masters join the screen registry under their class names.

void registerPayrollScreens();
