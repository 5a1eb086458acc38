// The C runtime's own copy of the environment, which getenv reads; an empty value removes a
// variable.
#include <stdlib.h>

#include "tests/datetime/environment.h"

void PutEnvironment(const char* name, const char* value) { _putenv_s(name, value); }

void RemoveFromEnvironment(const char* name) { _putenv_s(name, ""); }
