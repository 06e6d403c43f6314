#pragma once
// The company, tariff heading, tax and consignee masters join the screen registry under their
// class names.

void registerCompanyTaxScreens();
