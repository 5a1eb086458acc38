/*
 * Changes the environment through setenv and unsetenv, overwriting any earlier value.
 */
#include <stdlib.h>

#include "tests/datetime/environment.h"

void PutEnvironment(const char* name, const char* value) { setenv(name, value, 1); }

void RemoveFromEnvironment(const char* name) { unsetenv(name); }
