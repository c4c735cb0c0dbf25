/* Test-only stand-in for the platform header that the README's recipe
 * includes: it insists on the defines that the recipe gives, and holds the
 * stand-in GBI header. */
#ifndef TESSEL_TEST_ULTRA64_H
#define TESSEL_TEST_ULTRA64_H

#ifndef _LANGUAGE_C
#error "the platform header declares its C types only with _LANGUAGE_C"
#endif
#ifndef F3DEX_GBI
#error "a listing of tessel.f3dex is built with F3DEX_GBI"
#endif

#include "../standin.h"

#endif /* TESSEL_TEST_ULTRA64_H */
