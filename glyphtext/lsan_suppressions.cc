// Leak-checker suppressions for GlyphText's test programs: fontconfig keeps
// the parsed configuration of the platform's font lookup until exit, which
// the checker reports as a leak of fontconfig's own.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
