/* An allocation-failure injector for the tests, loaded with LD_PRELOAD
 * into a run of the program (glibc hosts):
 *
 *   NIRA_FAIL_ALLOCATION=N      the N-th allocation (counted from 1) fails
 *   NIRA_FAIL_ALLOCATION_MODE   "once" (the default): only that one fails;
 *                               "on": it and every later one fail
 *   NIRA_COUNT_ALLOCATIONS=PATH at exit, the number of allocations made is
 *                               written to PATH
 *
 * malloc, calloc, realloc and aligned allocations are counted; operator new
 * comes through malloc. The real allocator is glibc's own (__libc_*), so the
 * library needs no dlsym, which itself allocates. Counting starts when the
 * library is loaded: what the loader and the C library do before main is
 * counted as well, the same in every run, so a number names the same
 * allocation in every run of the same command. */
#define _GNU_SOURCE
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

extern void* __libc_malloc(size_t size);
extern void* __libc_calloc(size_t count, size_t size);
extern void* __libc_realloc(void* pointer, size_t size);
extern void* __libc_memalign(size_t alignment, size_t size);

static unsigned long long counted = 0;
static unsigned long long failing = 0; /* 0: none */
static int from_then_on = 0;
static int configured = 0;

static unsigned long long number_of(const char* text) {
  unsigned long long n = 0;
  while (text && *text >= '0' && *text <= '9') n = n * 10 + (unsigned long long)(*text++ - '0');
  return n;
}

/* getenv allocates nothing; it may be called before the C library has
 * run its constructors, which is when the first allocation can come. */
static void configure(void) {
  const char* mode;
  configured = 1;
  failing = number_of(getenv("NIRA_FAIL_ALLOCATION"));
  mode = getenv("NIRA_FAIL_ALLOCATION_MODE");
  from_then_on = mode && strcmp(mode, "on") == 0;
}

static int fails(void) {
  if (!configured) configure();
  ++counted;
  if (failing == 0) return 0;
  return counted == failing || (from_then_on && counted > failing);
}

void* malloc(size_t size) {
  if (fails()) {
    errno = ENOMEM;
    return NULL;
  }
  return __libc_malloc(size);
}

void* calloc(size_t count, size_t size) {
  if (fails()) {
    errno = ENOMEM;
    return NULL;
  }
  return __libc_calloc(count, size);
}

void* realloc(void* pointer, size_t size) {
  if (fails()) {
    errno = ENOMEM;
    return NULL;
  }
  return __libc_realloc(pointer, size);
}

void* memalign(size_t alignment, size_t size) {
  if (fails()) {
    errno = ENOMEM;
    return NULL;
  }
  return __libc_memalign(alignment, size);
}

void* aligned_alloc(size_t alignment, size_t size) { return memalign(alignment, size); }

int posix_memalign(void** result, size_t alignment, size_t size) {
  void* pointer = memalign(alignment, size);
  if (!pointer) return ENOMEM;
  *result = pointer;
  return 0;
}

/* The count, as decimal digits, without stdio (which allocates). */
__attribute__((destructor)) static void write_count(void) {
  const char* path = getenv("NIRA_COUNT_ALLOCATIONS");
  char digits[32];
  int at = (int)sizeof digits;
  unsigned long long n = counted;
  int fd;
  if (!path) return;
  do {
    digits[--at] = (char)('0' + n % 10);
    n /= 10;
  } while (n > 0 && at > 0);
  fd = open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return;
  if (write(fd, digits + at, sizeof digits - (size_t)at) < 0) {
  }
  close(fd);
}
