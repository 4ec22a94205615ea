/*
 * Prints one line to standard output and exits with status 0.
 */
#include <cstdio>

int main() {
  std::puts("ovrelux");
  return 0;
}
