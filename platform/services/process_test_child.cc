// Started by the process tests: writes what it sees to the file named by
// WORDSEEK_TEST_MARKER and exits.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char**) {
  const char* marker = std::getenv("WORDSEEK_TEST_MARKER");
  if (marker == nullptr) return 1;
  const std::string temporary = std::string(marker) + ".part";
  FILE* out = std::fopen(temporary.c_str(), "w");
  if (out == nullptr) return 1;
  // Descriptor 3 onwards should all be closed (the report file is the only
  // one we opened).
  int inherited = 0;
  for (int fd = 3; fd < 256; ++fd) {
    if (fd != fileno(out) && fcntl(fd, F_GETFD) != -1) ++inherited;
  }
  std::fprintf(out, "%d %ld %d\n", argc, static_cast<long>(getsid(0)), inherited);
  std::fclose(out);
  // Appear complete or not at all.
  return std::rename(temporary.c_str(), marker) == 0 ? 0 : 1;
}
