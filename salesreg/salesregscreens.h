#pragma once
// The sales register screens, reached by class name.
void registerSalesRegisterScreens();
