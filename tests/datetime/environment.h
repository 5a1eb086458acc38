#pragma once
// Setting and removing a variable of the process's environment, where the C library looks it up.
void PutEnvironment(const char* name, const char* value);
void RemoveFromEnvironment(const char* name);
