// bookcompile: writes a book file (".ebd") from a book description.
//
//   bookcompile DESCRIPTION OUTPUT.ebd
//
// The description format is in docs/book-source.md. On an error the message
// names the file and line, nothing is written and the exit status is 1.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "book_writer.h"
#include "description_parser.h"

namespace {

bool readWhole(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream text;
  text << in.rdbuf();
  out = text.str();
  return !in.bad();
}

// Written beside the target and renamed over it, so a failed run never
// leaves half a book behind.
bool writeWhole(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  std::filesystem::path temporary = path;
  temporary += ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
      std::error_code ignored;
      std::filesystem::remove(temporary, ignored);
      return false;
    }
  }
  std::error_code error;
  std::filesystem::rename(temporary, path, error);
  if (!error) return true;
  std::error_code ignored;
  std::filesystem::remove(temporary, ignored);
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: bookcompile DESCRIPTION OUTPUT.ebd\n";
    return 2;
  }
  std::string text;
  if (!readWhole(argv[1], text)) {
    std::cerr << argv[1] << ": cannot read the description\n";
    return 1;
  }
  auto spec = bookcompile::parseDescription(text, argv[1]);
  if (!spec) {
    std::cerr << spec.status().message() << "\n";
    return 1;
  }
  auto book = bookcore::writeBook(*spec);
  if (!book) {
    std::cerr << argv[1] << ": " << book.status().message() << "\n";
    return 1;
  }
  if (!writeWhole(argv[2], book->bytes)) {
    std::cerr << argv[2] << ": cannot write the book\n";
    return 1;
  }
  return 0;
}
