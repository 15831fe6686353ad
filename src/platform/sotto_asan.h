#pragma once
// Whether this file is being built under AddressSanitizer: GCC says so with a macro, clang
// with a feature test.

#if defined(__SANITIZE_ADDRESS__)
#define DIDIV_SOTTO_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DIDIV_SOTTO_ASAN 1
#endif
#endif
#ifndef DIDIV_SOTTO_ASAN
#define DIDIV_SOTTO_ASAN 0
#endif
