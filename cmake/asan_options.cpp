// Linked into every test program of a sanitizer build. Stack-use-after-return is caught too, so a
// pointer or reference into a dead frame (a control slot on the stack) fails the test that uses it.
// GUI tests skip leak detection: Qt's platform plugins and fontconfig keep caches to the end.
extern "C" const char *__asan_default_options()
{
#ifdef TAVRIN_GUI_TEST
    return "detect_stack_use_after_return=1:detect_leaks=0";
#else
    return "detect_stack_use_after_return=1";
#endif
}
