// A program the close-program tests end: it sleeps for a minute and then ends by itself with exit
// code 3, so a test tells an ending by TerminateProcess (exit code 0) from its own.
#include <windows.h>

int main() {
  Sleep(60000);
  return 3;
}
