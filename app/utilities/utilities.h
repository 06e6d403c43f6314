#pragma once
// The screens of this folder join the screen registry under their class names.

namespace rt {
class Variant;
}

void registerUtilityScreens();

namespace utilities {

// A stored setting or code as a number: 0 for Null or Empty, else CDbl, or Val of its text where
// CDbl refuses it.
double numberOf(const rt::Variant &v);

} // namespace utilities
