// Feeds bytes to the ".wrd" reader as a file of a dictionary whose code page
// the first byte picks, and checks the block it leaves: every promise of
// notebook_file.h holds, and reading the written-back file repairs nothing.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <string>

#include "notebook_file.h"
#include "notebook_test_records.h"

namespace {

void fail(const std::string& problem) {
  std::fprintf(stderr, "notebook block: %s\n", problem.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const uint32_t codePages[] = {1252, 936, 950, 932, 949};
  const uint32_t codePage = codePages[data[0] % 5];
  const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);

  std::array<quibo::NotebookRecord, quibo::kNotebookCapacity> block;
  const quibo::NotebookFileContents contents = quibo::decodeNotebookFile(bytes, codePage, block.data());
  const std::string problem = quibo::testing::blockProblem(block.data(), contents.count, codePage);
  if (!problem.empty()) fail(problem);

  const std::string kept = quibo::encodeNotebookFile(block.data(), contents.count);
  std::array<quibo::NotebookRecord, quibo::kNotebookCapacity> again;
  const quibo::NotebookFileContents reread = quibo::decodeNotebookFile(kept, codePage, again.data());
  if (reread.repaired || reread.count != contents.count) fail("a written-back file is repaired again");
  return 0;
}
