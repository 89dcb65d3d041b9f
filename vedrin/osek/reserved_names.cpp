/*
 * Compares names with the reserved words, macros and library names of C and C++ and reports
 * clashes at the token's position. Four literal arrays are merged at the first use into one
 * constant table, where each word carries a bit mask of the lists it is on. The yes/no queries,
 * the counts and the checks all read that table. A check takes its mask from the caller or looks
 * it up, drops names that no rule can concern, and then runs three independent error rules,
 * followed by a chain in which only the first match reports.
 */
#include "vedrin/osek/reserved_names.h"

#include <cstddef>
#include <string_view>

#include "vedrin/message.h"
#include "vedrin/reporter.h"

namespace vedrin {
namespace osek {

namespace {

// A list of words as it is written in this file: the lists are only read
// into the merged table (reserved_word_table), so they stay literal arrays
// instead of sets made at the first use.
struct word_list {
  // A half-open range into a static array: `last` points one past the final word. The struct owns
  // nothing and costs two pointers, so it is passed by value.
  const std::string_view* first;
  const std::string_view* last;
  // begin() and end() are what the range-based for loop in merged_lists::add needs.
  const std::string_view* begin() const { return first; }
  const std::string_view* end() const { return last; }
  // The cast is lossless because `last` is never before `first` in the ranges made by list_of.
  std::size_t size() const { return static_cast<std::size_t>(last - first); }
};

// The array length is deduced from the argument, so adding a word to a list needs no count to be
// changed elsewhere. A plain pointer would not compile here.
template <std::size_t n>
word_list list_of(const std::string_view (&words)[n]) {
  // Only addresses into the caller's array are stored, so that array must outlive the returned
  // range.
  return word_list{words, words + n};
}

// The keywords of C99 plus the _Pragma operator.
word_list c_reserved_words() {
  // The array has to be static: the range returned below points into it, and so do the keys of the
  // merged table. An automatic array would leave both dangling.
  static constexpr std::string_view words[] = {
      "void",     "_Bool",  "_Complex", "_Imaginary", "char",     "short",    "int",
      "long",     "float",  "double",   "signed",     "unsigned", "const",    "volatile",
      "restrict", "static", "extern",   "auto",       "register", "typedef",  "enum",
      "struct",   "union",  "if",       "else",       "for",      "do",       "switch",
      "case",     "default", "while",   "goto",       "break",    "continue", "return",
      "_Pragma",  "inline", "sizeof",
  };
  // With the 38 words above, the range runs from `words` to `words + 38` and size() gives 38.
  return list_of(words);
}

// The predefined macro names of C99.
word_list c_predefined_macros() {
  // These names all start with an underscore, so a token such as "__DATE__" draws two diagnostics:
  // the macro error in check_reserved_name and then the leading-underscore warning in
  // check_reserved_identifier.
  static constexpr std::string_view words[] = {
      "__DATE__",         "__FILE__", "__LINE__",         "__STDC__",
      "__STDC_HOSTED__",  "__STDC_VERSION__", "__TIME__", "__STDC_IEC_559__",
      "__STDC_IEC_559_COMPLEX__", "__STDC_ISO_10646__",
  };
  return list_of(words);
}

// The keywords and alternative tokens of C++98 that C lacks.
word_list cxx_reserved_words() {
  // Words that C reserves as well, such as "inline" or "int", are left to the C list, where they
  // count as errors. Several words here, "bool" and "wchar_t" among them, are also on the library
  // list and get both bits in the table.
  static constexpr std::string_view words[] = {
      "and",        "or",           "bitand",      "bitor",            "xor",
      "compl",      "not",          "and_eq",      "or_eq",            "xor_eq",
      "not_eq",     "bool",         "true",        "false",            "class",
      "namespace",  "asm",          "virtual",     "public",           "protected",
      "private",    "explicit",     "mutable",     "friend",           "const_cast",
      "dynamic_cast", "static_cast", "reinterpret_cast", "using",      "typeid",
      "template",   "export",       "try",         "catch",            "throw",
      "new",        "delete",       "operator",    "this",             "typename",
      "wchar_t",
  };
  return list_of(words);
}

// The names declared by the C99 library headers, the names reserved for the
// complex-number header's future use, and "gamma", "STDC" and "I".
word_list std_c_library_identifiers() {
  // Neither the order nor a repeated entry matters: add() handles the words one by one, combines
  // their bits and counts a word once per list. Spelling and case do matter, because the look-up
  // is exact.
  static constexpr std::string_view words[] = {
    "abort", "abs", "acos", "acosf", "acosh", "acoshf", "acoshl", "acosl", "and", "and_eq",
    "asctime", "asin", "asinf", "asinh", "asinhf", "asinhl", "asinl", "assert", "atan", "atan2",
    "atan2f", "atan2l", "atanf", "atanl", "atexit", "atof", "atoi", "atol", "atoll", "bitand",
    "bitor", "bool", "bsearch", "btowc", "BUFSIZ", "cabs", "cabsf", "cabsl", "cacos", "cacosf",
    "cacosl", "calloc", "carg", "cargf", "cargl", "casin", "casinf", "casinh", "casinhf",
    "casinhl", "casinl", "catan", "catanf", "catanh", "catanhf", "catanhl", "catanl", "cbrt",
    "cbrtf", "cbrtl", "ccos", "ccosf", "ccosh", "ccoshf", "ccoshl", "ccosl", "ceil", "ceilf",
    "ceill", "cerfc", "cerfcf", "cerfcl", "cerf", "cerff", "cerfl", "cexp", "cexp2", "cexp2f",
    "cexp2l", "cexpf", "cexpl", "cexpm1", "cexpm1f", "cexpm1l", "CHAR_BIT", "CHAR_MAX",
    "CHAR_MIN", "cimag", "cimagf", "cimagl", "clearerr", "clgamma", "clgammaf", "clgammal",
    "clock_t", "CLOCKS_PER_SEC", "clock", "clog", "clog1p", "clog1pf", "clog1pl", "clog2",
    "clog2f", "clog2l", "clogf", "clogl", "complex", "compl", "conj", "conjf", "conjl",
    "copysign", "copysignf", "copysignl", "cos", "cosf", "cosh", "coshf", "coshl", "cosl", "cpow",
    "cpowf", "cpowl", "cproj", "cprojf", "cprojl", "creal", "crealf", "creall", "csin", "csinf",
    "csinh", "csinhf", "csinhl", "csinl", "csqrt", "csqrtf", "csqrtl", "ctan", "ctanf", "ctanh",
    "ctanhf", "ctanhl", "ctanl", "ctgamma", "ctgammaf", "ctgammal", "ctime", "CX_LIMITED_RANGE",
    "DBL_DIG", "DBL_EPSILON", "DBL_MANT_DIG", "DBL_MAX", "DBL_MAX_10_EXP", "DBL_MAX_EXP",
    "DBL_MIN", "DBL_MIN_10_EXP", "DBL_MIN_EXP", "DECIMAL_DIG", "difftime", "div", "div_t", "EDOM",
    "EILSEQ", "EOF", "ERANGE", "erf", "erfc", "erfcf", "erfcl", "erff", "erfl", "errno", "exit",
    "EXIT_FAILURE", "EXIT_SUCCESS", "exp", "exp2", "exp2f", "exp2l", "expf", "expl", "expm1",
    "expm1f", "expm1l", "fabs", "fabsf", "fabsl", "false", "fclose", "fdim", "fdimf", "fdiml",
    "FE_ALL_EXCEPT", "FE_DFL_ENV", "FE_DIVBYZERO", "FE_DOWNWARD", "FE_INEXACT", "FE_INVALID",
    "FE_OVERFLOW", "FE_TONEAREST", "FE_TOWARDZERO", "FE_UNDERFLOW", "FE_UPWARD", "feclearexcept",
    "fegetenv", "fegetexceptflag", "fegetround", "feholdexcept", "FENV_ACCESS", "fenv_t", "feof",
    "feraiseexcept", "ferror", "fesetenv", "fesetexceptflag", "fesetround", "fetestexcept",
    "feupdateenv", "fexcept_t", "fflush", "fgetc", "fgetpos", "fgets", "fgetwc", "fgetws",
    "FILENAME_MAX", "FILE", "float_t", "floor", "floorf", "floorl", "FLT_DIG", "FLT_EPSILON",
    "FLT_MANT_DIG", "FLT_MAX", "FLT_MAX_10_EXP", "FLT_MAX_EXP", "FLT_MIN", "FLT_MIN_10_EXP",
    "FLT_MIN_EXP", "FLT_RADIX", "FLT_ROUNDS", "fmax", "fmaxf", "fmaxl", "fma", "fmaf", "fmal",
    "fmin", "fminf", "fminl", "fmod", "fmodf", "fmodl", "FOPEN_MAX", "fopen", "FP_CONTRACT",
    "FP_FAST_FMA", "FP_FAST_FMAF", "FP_FAST_FMAL", "FP_ILOGB0", "FP_ILOGBNAN", "FP_INFINITE",
    "FP_NAN", "FP_NORMAL", "FP_SUBNORMAL", "FP_ZERO", "fpclassify", "fpos_t", "fprintf", "fputc",
    "fputs", "fputwc", "fputws", "fread", "free", "freopen", "frexp", "frexpf", "frexpl",
    "fscanf", "fseek", "fsetpos", "ftell", "fwide", "fwprintf", "fwrite", "fwscanf", "gamma",
    "getchar", "getc", "getenv", "gets", "getwchar", "getwc", "gmtime", "HUGE_VAL", "HUGE_VALF",
    "HUGE_VALL", "hypot", "hypotf", "hypotl", "ilogb", "ilogbf", "ilogbl", "imaginary", "imaxabs",
    "imaxdiv", "imaxdiv_t", "INFINITY", "INT_FAST16_MAX", "INT_FAST16_MIN", "int_fast16_t",
    "INT_FAST32_MAX", "INT_FAST32_MIN", "int_fast32_t", "INT_FAST64_MAX", "INT_FAST64_MIN",
    "int_fast64_t", "INT_FAST8_MAX", "INT_FAST8_MIN", "int_fast8_t", "INT_LEAST16_MAX",
    "INT_LEAST16_MIN", "int_least16_t", "INT_LEAST32_MAX", "INT_LEAST32_MIN", "int_least32_t",
    "INT_LEAST64_MAX", "INT_LEAST64_MIN", "int_least64_t", "INT_LEAST8_MAX", "INT_LEAST8_MIN",
    "int_least8_t", "INT_MAX", "INT_MIN", "INTMAX_C", "INTMAX_MAX", "INTMAX_MIN", "intmax_t",
    "INT16_C", "INT16_MAX", "INT16_MIN", "int16_t", "INT32_C", "INT32_MAX", "INT32_MIN",
    "int32_t", "INT64_C", "INT64_MAX", "INT64_MIN", "int64_t", "INT8_C", "INT8_MAX", "INT8_MIN",
    "int8_t", "INTPTR_MAX", "INTPTR_MIN", "intptr_t", "isalnum", "isalpha", "isblank", "iscntrl",
    "isdigit", "isfinite", "isgraph", "isgreater", "isgreaterequal", "isinf", "isless",
    "islessequal", "islessgreater", "islower", "isnan", "isnormal", "isprint", "ispunct",
    "isspace", "isunordered", "isupper", "iswalnum", "iswalpha", "iswcntrl", "iswdigit",
    "iswgraph", "iswlower", "iswprint", "iswpunct", "iswspace", "iswupper", "iswxdigit",
    "isxdigit", "I", "jmp_buf", "L_tmpnam", "labs", "LC_ALL", "LC_COLLATE", "LC_CTYPE",
    "LC_MONETARY", "LC_NUMERIC", "LC_TIME", "lconv", "LDBL_DIG", "LDBL_EPSILON", "LDBL_MANT_DIG",
    "LDBL_MAX", "LDBL_MAX_10_EXP", "LDBL_MAX_EXP", "LDBL_MIN", "LDBL_MIN_10_EXP", "LDBL_MIN_EXP",
    "ldexp", "ldexpf", "ldexpl", "ldiv", "ldiv_t", "lgamma", "lgammaf", "lgammal", "llabs",
    "lldiv", "lldiv_t", "LLONG_MAX", "LLONG_MIN", "llrint", "llrintf", "llrintl", "llround",
    "llroundf", "llroundl", "localeconv", "localtime", "log", "log10", "log10f", "log10l",
    "log1p", "log1pf", "log1pl", "log2", "log2f", "log2l", "logb", "logbf", "logbl", "logf",
    "logl", "LONG_MAX", "LONG_MIN", "longjmp", "lrint", "lrintf", "lrintl", "lround", "lroundf",
    "lroundl", "malloc", "MATH_ERREXCEPT", "math_errhandling", "MATH_ERRNO", "MB_CUR_MAX",
    "MB_LEN_MAX", "mblen", "mbrlen", "mbrtowc", "mbsinit", "mbsrtowcs", "mbtowc", "memchr",
    "memcmp", "memcpy", "memmove", "memset", "mktime", "modf", "modff", "modfl", "NAN", "nan",
    "nanf", "nanl", "NDEBUG", "nearbyint", "nearbyintf", "nearbyintl", "nextafter", "nextafterf",
    "nextafterl", "nexttoward", "nexttowardf", "nexttowardl", "not", "not_eq", "NULL", "offsetof",
    "or", "or_eq", "perror", "pow", "powf", "powl", "PRId16", "PRId32", "PRId64", "PRId8",
    "PRIdFAST16", "PRIdFAST32", "PRIdFAST64", "PRIdFAST8", "PRIdLEAST16", "PRIdLEAST32",
    "PRIdLEAST64", "PRIdLEAST8", "PRIdMAX", "PRIdPTR", "PRIi16", "PRIi32", "PRIi64", "PRIi8",
    "PRIiFAST16", "PRIiFAST32", "PRIiFAST64", "PRIiFAST8", "PRIiLEAST16", "PRIiLEAST32",
    "PRIiLEAST64", "PRIiLEAST8", "PRIiMAX", "PRIiPTR", "PRIo16", "PRIo32", "PRIo64", "PRIo8",
    "PRIoFAST16", "PRIoFAST32", "PRIoFAST64", "PRIoFAST8", "PRIoLEAST16", "PRIoLEAST32",
    "PRIoLEAST64", "PRIoLEAST8", "PRIoMAX", "PRIoPTR", "PRIu16", "PRIu32", "PRIu64", "PRIu8",
    "PRIuFAST16", "PRIuFAST32", "PRIuFAST64", "PRIuFAST8", "PRIuLEAST16", "PRIuLEAST32",
    "PRIuLEAST64", "PRIuLEAST8", "PRIuMAX", "PRIuPTR", "PRIx16", "PRIx32", "PRIx64", "PRIx8",
    "PRIxFAST16", "PRIxFAST32", "PRIxFAST64", "PRIxFAST8", "PRIxLEAST16", "PRIxLEAST32",
    "PRIxLEAST64", "PRIxLEAST8", "PRIxMAX", "PRIxPTR", "printf", "PTRDIFF_MAX", "PTRDIFF_MIN",
    "ptrdiff_t", "putchar", "putc", "puts", "putwchar", "putwc", "qsort", "raise", "RAND_MAX",
    "rand", "realloc", "remainder", "remainderf", "remainderl", "remove", "remquo", "remquof",
    "remquol", "rename", "rewind", "rint", "rintf", "rintl", "round", "roundf", "roundl",
    "scalbln", "scalblnf", "scalblnl", "scalbn", "scalbnf", "scalbnl", "scanf", "SCHAR_MAX",
    "SCHAR_MIN", "SCNd16", "SCNd32", "SCNd64", "SCNd8", "SCNdFAST16", "SCNdFAST32", "SCNdFAST64",
    "SCNdFAST8", "SCNdLEAST16", "SCNdLEAST32", "SCNdLEAST64", "SCNdLEAST8", "SCNdMAX", "SCNdPTR",
    "SCNi16", "SCNi32", "SCNi64", "SCNi8", "SCNiFAST16", "SCNiFAST32", "SCNiFAST64", "SCNiFAST8",
    "SCNiLEAST16", "SCNiLEAST32", "SCNiLEAST64", "SCNiLEAST8", "SCNiMAX", "SCNiPTR", "SCNo16",
    "SCNo32", "SCNo64", "SCNo8", "SCNoFAST16", "SCNoFAST32", "SCNoFAST64", "SCNoFAST8",
    "SCNoLEAST16", "SCNoLEAST32", "SCNoLEAST64", "SCNoLEAST8", "SCNoMAX", "SCNoPTR", "SCNx16",
    "SCNx32", "SCNx64", "SCNx8", "SCNxFAST16", "SCNxFAST32", "SCNxFAST64", "SCNxFAST8",
    "SCNxLEAST16", "SCNxLEAST32", "SCNxLEAST64", "SCNxLEAST8", "SCNxMAX", "SCNxPTR", "SEEK_CUR",
    "SEEK_END", "SEEK_SET", "setbuf", "setjmp", "setlocale", "setvbuf", "SHRT_MAX", "SHRT_MIN",
    "SIG_ATOMIC_MAX", "SIG_ATOMIC_MIN", "sig_atomic_t", "SIG_DFL", "SIG_ERR", "SIG_IGN",
    "SIGABRT", "SIGFPE", "SIGILL", "SIGINT", "signal", "signbit", "SIGSEGV", "SIGTERM", "sin",
    "sinf", "sinh", "sinhf", "sinhl", "sinl", "SIZE_MAX", "size_t", "snprintf", "sprintf", "sqrt",
    "sqrtf", "sqrtl", "srand", "sscanf", "STDC", "stderr", "stdin", "stdout", "strcat", "strchr",
    "strcmp", "strcoll", "strcpy", "strcspn", "strerror", "strftime", "strlen", "strncat",
    "strncmp", "strncpy", "strpbrk", "strrchr", "strspn", "strstr", "strtod", "strtof",
    "strtoimax", "strtok", "strtold", "strtol", "strtoll", "strtoul", "strtoull", "strtoumax",
    "strxfrm", "swprintf", "swscanf", "system", "tan", "tanf", "tanh", "tanhf", "tanhl", "tanl",
    "tgamma", "tgammaf", "tgammal", "time", "time_t", "tm", "TMP_MAX", "tmpfile", "tmpnam",
    "tolower", "toupper", "towctrans", "towlower", "towupper", "true", "trunc", "truncf",
    "truncl", "UCHAR_MAX", "UINT_FAST16_MAX", "uint_fast16_t", "UINT_FAST32_MAX", "uint_fast32_t",
    "UINT_FAST64_MAX", "uint_fast64_t", "UINT_FAST8_MAX", "uint_fast8_t", "UINT_LEAST16_MAX",
    "uint_least16_t", "UINT_LEAST32_MAX", "uint_least32_t", "UINT_LEAST64_MAX", "uint_least64_t",
    "UINT_LEAST8_MAX", "uint_least8_t", "UINT_MAX", "UINTMAX_C", "UINTMAX_MAX", "uintmax_t",
    "UINT16_C", "UINT16_MAX", "uint16_t", "UINT32_C", "UINT32_MAX", "uint32_t", "UINT64_C",
    "UINT64_MAX", "uint64_t", "UINT8_C", "UINT8_MAX", "uint8_t", "UINTPTR_MAX", "uintptr_t",
    "ULLONG_MAX", "ULONG_MAX", "ungetc", "ungetwc", "USHRT_MAX", "va_arg", "va_copy", "va_end",
    "va_list", "va_start", "vfprintf", "vfscanf", "vfwprintf", "vfwscanf", "vprintf", "vscanf",
    "vsnprintf", "vsprintf", "vsscanf", "vswprintf", "vswscanf", "vwprintf", "vwscanf",
    "WCHAR_MAX", "WCHAR_MIN", "wchar_t", "wcrtomb", "wcscat", "wcschr", "wcscmp", "wcscoll",
    "wcscpy", "wcscspn", "wcsftime", "wcslen", "wcsncat", "wcsncmp", "wcsncpy", "wcspbrk",
    "wcsrchr", "wcsrtombs", "wcsspn", "wcsstr", "wcstod", "wcstof", "wcstoimax", "wcstok",
    "wcstold", "wcstol", "wcstoll", "wcstombs", "wcstoul", "wcstoull", "wcstoumax", "wcsxfrm",
    "wctob", "wctomb", "wctrans", "wctrans_t", "wctype", "wctype_t", "WEOF", "WINT_MAX",
    "WINT_MIN", "wint_t", "wmemchr", "wmemcmp", "wmemcpy", "wmemmove", "wmemset", "wprintf",
    "wscanf", "xor", "xor_eq",
  };
  return list_of(words);
}

// The rule after the three error rules: the first that applies wins, so a
// name such as "and" (C++ word and library name) is reported once.
void check_reserved_identifier(const run_diagnostics& diagnostics, const syntax::token& t,
                               unsigned lists) {
  const std::string_view text = t.value();
  // This test has to come before the library test. "wchar_t" has the mask 4 | 8 = 12, so both
  // would match, and the C++ message is the one reported.
  if (lists & cxx_reserved_word_list) {
    warning_at(diagnostics, t.position, message("`%1%' is reserved word in language C++") % text);
  } else if (text == "__func__" || text == "__VA_ARGS__") {
    // These two names are on none of the four lists, so they are compared by text. The branch must
    // stay ahead of the underscore branch, which would also match them but give only a warning.
    error_at(diagnostics, t.position,
             message("`%1%' is pre-defined identifier in language C") % text);
  } else if (!text.empty() && text[0] == '_') {
    // The test for an empty text guards the access to its first character. Names already reported
    // by an error rule can arrive here too: "_Bool" gets the reserved-word error first and this
    // warning second.
    warning_at(diagnostics, t.position,
               message("`%1%' is reserved identifier in language C") % text);
  } else if (lists & std_c_library_list) {
    // Reached by names such as "printf", whose mask is 8 alone; a mask of 12 has already been
    // taken by the C++ branch.
    warning_at(diagnostics, t.position,
               message("`%1%' is identifier of standard C library") % text);
  } else if (has_doubled_underscore(text)) {
    // Only doubled underscores after the first character get this far, since a leading one was
    // handled above. For "a__b", has_doubled_underscore looks at index 1, finds an underscore
    // there and another at index 2, and returns true.
    warning_at(diagnostics, t.position,
               message("`%1%' is reserved identifier in language C++") % text);
  }
}

// The four lists merged: a word on two of them (such as "and") is one
// entry. The keys view the words of the lists. The number of distinct words
// of each list is counted while they are merged.
struct merged_lists {
  // Maps a word to the OR of its reserved_list bits. The keys are views, which stay valid because
  // the word arrays are static.
  word_table table;
  // Indexed by the last argument of the add() calls below; the count functions near the end of the
  // file rely on the same numbering. The sum can exceed the number of table entries, because a
  // shared word counts once for each of its lists.
  std::size_t counts[4] = {0, 0, 0, 0};

  merged_lists() {
    // The sum of the four sizes is an upper bound: words on two lists take one entry but are
    // counted twice here.
    table.reserve(c_reserved_words().size() + c_predefined_macros().size() + cxx_reserved_words().size() +
                  std_c_library_identifiers().size());
    // Each call pairs a list with its bit and its counter, where the bit is 1 shifted left by the
    // counter index. The order of the calls does not change the masks, but a wrong pair would mix
    // up the queries or the counts.
    add(c_reserved_words(), c_reserved_word_list, 0);
    add(c_predefined_macros(), c_predefined_macro_list, 1);
    add(cxx_reserved_words(), cxx_reserved_word_list, 2);
    add(std_c_library_identifiers(), std_c_library_list, 3);
  }
  // Merges one list into the table and counts its distinct words.
  void add(word_list words, reserved_list list, int counter) {
    for (const std::string_view word : words) {
      // Refers to the mask stored for the word, which starts at 0 when the word is new. The
      // reference is used only within this pass, before the next insertion.
      std::uint32_t& lists = table.insert(word, 0);
      // The bit is tested before it is set, so a word written twice in one list counts once. "and"
      // goes from 0 to 4 with the C++ list and raises counts[2], then from 4 to 12 with the
      // library list and raises counts[3].
      if (!(lists & list)) ++counts[counter];
      lists |= list;
    }
  }
};

// The local static is built on the first call, and the language makes that initialization
// thread-safe. It also lets static initializers in other source files use the table without
// depending on initialization order.
const merged_lists& merged() {
  static const merged_lists lists;
  return lists;
}

// A word on no list yields the mask 0 and so false. The parentheses are needed because != binds
// tighter than &. For "and", 12 & 1 is 0, so it is not a C reserved word, while 12 & 4 is nonzero.
bool on_list(const std::string& word, reserved_list list) {
  return (merged().table.find(word, 0) & list) != 0;
}

}  // namespace

bool is_c_reserved_word(const std::string& word) { return on_list(word, c_reserved_word_list); }
// False for "__cplusplus" and "__func__", which check_reserved_name and its helper recognize by
// text instead of by list.
bool is_c_predefined_macro(const std::string& word) {
  return on_list(word, c_predefined_macro_list);
}
// False for words that C and C++ share, such as "int": the list holds only what C lacks. A caller
// that wants every C++ keyword must ask is_c_reserved_word as well.
bool is_cxx_reserved_word(const std::string& word) { return on_list(word, cxx_reserved_word_list); }
// Also true for words such as "bool" and "and", which are on the C++ list too.
bool is_std_c_library_identifier(const std::string& word) {
  return on_list(word, std_c_library_list);
}

// The indices in these four functions must match the counter arguments in the merged_lists
// constructor. Whichever is called first builds the table.
std::size_t c_reserved_word_count() { return merged().counts[0]; }
std::size_t c_predefined_macro_count() { return merged().counts[1]; }
std::size_t cxx_reserved_word_count() { return merged().counts[2]; }
std::size_t std_c_library_identifier_count() { return merged().counts[3]; }

// The reference stays valid until static objects are destroyed. The table is shared and constant,
// so a caller that wants to add words needs its own copy.
const word_table& reserved_word_table() { return merged().table; }

// A name the lexer has not looked up already (a SYMBOLNAME value).
void check_reserved_name(const run_diagnostics& diagnostics, const syntax::token& t) {
  // A text on no list passes 0, which still lets the underscore and fixed-name rules run.
  check_reserved_name(diagnostics, t, reserved_word_table().find(t.value(), 0));
}

void check_reserved_name(const run_diagnostics& diagnostics, const syntax::token& t,
                         unsigned lists) {
  const std::string_view text = t.value();
  // This filter must stay at least as wide as the rules below. "__cplusplus" has the mask 0 and
  // passes only through its leading underscore; a new rule for a name with neither a list nor such
  // underscores would never be reached unless may_be_reserved is extended.
  if (!may_be_reserved(text, lists)) return;
  // None of the error rules returns, so later rules still run. "int" has the mask 1 and gets this
  // error alone.
  if (lists & c_reserved_word_list) {
    error_at(diagnostics, t.position, message("`%1%' is reserved word in language C") % text);
  }
  if (lists & c_predefined_macro_list) {
    error_at(diagnostics, t.position,
             message("`%1%' is pre-defined macro name in language C") % text);
  }
  // Compared by text because the name is on no list. The call below then adds the
  // leading-underscore warning.
  if (text == "__cplusplus") {
    error_at(diagnostics, t.position,
             message("`%1%' is pre-defined macro name in language C++") % text);
  }
  // Runs even after an error has been reported, and adds at most one more diagnostic.
  check_reserved_identifier(diagnostics, t, lists);
}

}  // namespace osek
}  // namespace vedrin
