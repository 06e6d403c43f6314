#pragma once
// Registers the purchase registers by their class names.
void registerPurchaseRegisterScreens();
