/* libmpg123's configuration for WebAssembly, written by hand in place of its
   configure step: the portable C decoder (OPT_GENERIC, given on the command
   line), gapless playback (the encoder's delay and padding trimmed, as on the
   desktop), no network streams. PACKAGE_VERSION comes from the command line. */
#define GAPLESS 1
#define FRAME_INDEX 1
#define INDEX_SIZE 1000
#define IEEE_FLOAT 1
#define USE_NEW_HUFFTABLE 1
#define NO_ICY 1
#define PACKAGE_NAME "mpg123"
#define HAVE_ATOLL 1
#define HAVE_DIRENT_H 1
#define HAVE_INTTYPES_H 1
#define HAVE_LIMITS_H 1
#define HAVE_LOCALE_H 1
#define HAVE_STDINT_H 1
#define HAVE_STDIO_H 1
#define HAVE_STDLIB_H 1
#define HAVE_STRERROR 1
#define HAVE_STRING_H 1
#define HAVE_STRINGS_H 1
#define HAVE_SYS_STAT_H 1
#define HAVE_SYS_TYPES_H 1
#define HAVE_UNISTD_H 1
/* wasm32: a 32-bit long and a 64-bit off_t, with no large-file aliases. */
#define SIZEOF_LONG 4
#define SIZEOF_OFF_T 8
#define LFS_ALIAS_BITS 64
#define STDERR_FILENO 2
#define STDIN_FILENO 0
#define STDOUT_FILENO 1
