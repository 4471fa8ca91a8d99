// Comes before every file that uses GoogleTest. A thread-safe GoogleTest starts a thread of its
// own, and under qemu a second thread now and then crashes a 32-bit program.

#pragma once
#pragma GCC system_header

#define GTEST_IS_THREADSAFE 0
#include <gtest/internal/gtest-port.h>
#undef GTEST_HAS_DEATH_TEST  // These don't build without the threads.
