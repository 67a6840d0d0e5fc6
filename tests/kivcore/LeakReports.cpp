// With LOCPATH set, as the decimal-comma tests set it, the C library's newlocale copies the path into a buffer that
// it never frees. Nothing of ours allocates through that function.
extern "C" char const* __lsan_default_suppressions() {
    return "leak:__argz_add_sep\n";
}
