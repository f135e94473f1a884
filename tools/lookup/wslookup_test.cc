// The terminal rendering of entries, and wslookup run on a dictionary made
// by the dictionary writer.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "entry_text.h"
#include "test_dictionary_folder.h"

namespace {

using lexcore::testing::TestDictionaryFolder;

// The text after the first ~! line must not show, so five lines are expected although the content
// goes on to "not shown".
TEST(EntryText, MarkupBecomesReadableText) {
  // The literals are split after \xFA because a and b are hexadecimal digits: joined up, "\xFAa"
  // would read as one longer escape.
  const std::string content =
      "apple\r\n~M[\xFA\x60\xFA"
      "a\xFA"
      "b]\r\n~Cn. ~Bfruit~~s\r\n~*\xA6\x50\xB8\x71:pome\r\n"
      "~KAn apple a day.\r\n~!\r\nnot shown\r\n~!";
  const auto lines = wslookup::renderEntry(content, 0x00010301);
  // An ASSERT, since the checks below index into the list and would read past its end if lines
  // were missing.
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], "apple");
  EXPECT_EQ(lines[1],
            "  KK: /\xCB\x88"
            "ab/");  // primary stress, a, b
  EXPECT_EQ(lines[2], "  n. fruit~s");
  EXPECT_EQ(lines[3], "  \xE5\x90\x8C\xE7\xBE\xA9:pome");  // the Big5 label as UTF-8
  EXPECT_EQ(lines[4], "    An apple a day.");
}

TEST(EntryText, SenseNumbersAndMarks) {
  // After ~F both @1 and %2 number a sense. Inside the text a doubled @@ gives one @, and a % with
  // no digit behind it stays as it is.
  const auto lines = wslookup::renderEntry("w\r\n~F@1 one @@ two % three\r\n~F%2 four\r\n~!", 0x00010301);
  EXPECT_EQ(lines, (std::vector<std::string>{"w", "  1. one @ two % three", "  2. four"}));
}

TEST(EntryText, BothTranscriptionsAreLabelledAndARepeatedHeaderIsLeftOut) {
  // ~-run repeats the headword and gives no line. ~-running merely begins with it and is kept, so
  // a match on the prefix alone must not drop a header.
  const auto lines = wslookup::renderEntry(
      "run\r\n~-run\r\n~M[\xFA"
      "a]\r\n~N[\xFA"
      "b]\r\n~-running\r\n~!",
      0x00010201);
  EXPECT_EQ(lines, (std::vector<std::string>{"run", "  KK: /a/", "  DJ: /b/", "  running"}));
}

TEST(EntryText, ATranscriptionInsideALineIsWrittenInIpa) {
  // "vt. [ˈab] 介紹": bracket glyphs 0x7E and 0x7F around the codes.
  const auto lines = wslookup::renderEntry(
      "w\r\n~#vt. ~C\xFA\x7E\xFA\x60\xFA"
      "a\xFA"
      "b\xFA\x7F \xA4\xB6\xB2\xD0\r\n~!",
      0x00010301);
  // The ~C in the middle of the line leaves neither text nor a line break, and the bracket glyphs
  // come out as the two slashes.
  EXPECT_EQ(lines, (std::vector<std::string>{"w",
                                             "  vt. /\xCB\x88"
                                             "ab/ \xE4\xBB\x8B\xE7\xB4\xB9"}));
}

TEST(EntryText, EmptyTranscriptionsShowNothing) {
  // The KK label has to go together with its empty brackets.
  EXPECT_EQ(wslookup::renderEntry("w\r\n~M[]\r\n~!", 0x00010301), std::vector<std::string>{"w"});
  // An empty entry gives an empty list, not one blank line. The batch output in main tests for
  // that before it takes lines[0], and prints the headword instead.
  EXPECT_EQ(wslookup::renderEntry("", 0x00010301), std::vector<std::string>{});
}

struct RunResult {
  // Stays -1 when the command did not end by exiting, so it cannot be mistaken for one of the
  // program's own codes 0 to 2.
  int status = -1;
  std::string out;
};

// `streams` redirects the program's output; by default both streams are read.
RunResult run(const std::string& args, const std::string& input = "", const std::string& streams = "2>&1") {
  // One input file per test: ctest runs the tests of this program side by side.
  const std::string in = std::string(::testing::TempDir()) + "/wslookup-in-" +
                         ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".txt";
  // The unnamed stream is closed at the end of this statement, so the input is on disk before the
  // shell opens the file.
  std::ofstream(in) << input;
  // The line goes through the shell: quotes and $(...) in `args` take effect, and `streams` comes
  // last so that it can redirect either output.
  const std::string command = std::string(WSLOOKUP_PATH) + " " + args + " < " + in + " " + streams;
  RunResult result;
  FILE* pipe = popen(command.c_str(), "r");
  char buffer[4096];
  // Appending by length keeps NUL bytes in the output. Reading to the end comes before pclose,
  // which waits for the program.
  for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) result.out.append(buffer, n);
  const int status = pclose(pipe);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

class Lookup : public ::testing::Test {
 protected:
  void SetUp() override {
    // The parts are shorter than the stored markup of the EntryText tests (no brackets, no 0xFA
    // before the codes), yet the same transcription and the same Big5 label are expected in the
    // output.
    folder_.write(0x00010301, {{"apple",
                                {"~M\x60"
                                 "ab",
                                 "~Cn. fruit", "~*Cpome"},
                                1,
                                1},
                               {"apply", {"~Cv. use"}, 1, 2},
                               {"bank", {"~Cn. shore"}, 1, 3}});
    // Without -d the program opens each dictionary it finds under this folder, so a test that
    // writes a second one has both searched.
    dir_ = "-p " + folder_.programFolder().string();
  }
  TestDictionaryFolder folder_;
  std::string dir_;
};

TEST_F(Lookup, AWordFoundExactly) {
  const RunResult r = run(dir_ + " apple");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out,
            "apple\n  KK: /\xCB\x88"
            "ab/\n  n. fruit\n  \xE5\x90\x8C\xE7\xBE\xA9:pome\n");
}

TEST_F(Lookup, NearestMatchAndNeighbours) {
  // apple has index 0, so the list cannot start before it: printNeighbours begins at 0 and asks
  // for 2 * 1 + 1 = 3 headwords.
  const RunResult r = run(dir_ + " -l 1 appl");
  EXPECT_EQ(r.status, 1);
  // Message and list are looked for separately, because they come from two streams whose order in
  // the pipe is not fixed.
  EXPECT_NE(r.out.find("'appl' not found; nearest entry shown"), std::string::npos);
  EXPECT_NE(r.out.find("> apple\n  apply\n"), std::string::npos);
}

TEST_F(Lookup, BatchGivesOneLinePerWord) {
  const RunResult r = run(dir_ + " -b", "bank\nzzz\n\napply\n");
  EXPECT_EQ(r.status, 1);
  // The first rendered line fills the headword column; the others lose their indent and are joined
  // with " | ". The empty input line still gets its own row, so rows and input lines stay paired,
  // and like zzz it turns the status to 1.
  EXPECT_EQ(r.out,
            "bank\texact\tbank\tn. shore\n"
            "zzz\tnearest\tapple\tKK: /\xCB\x88"
            "ab/ | n. fruit | \xE5\x90\x8C\xE7\xBE\xA9:pome\n"
            "\tnone\t\t\n"
            "apply\texact\tapply\tv. use\n");
}

TEST(LookupChinese, KeysAreTypedInUtf8AndTextIsBig5) {
  TestDictionaryFolder folder;
  // Big5 headword; the English explanation sits beside a Big5 line.
  folder.write(0x00010103, {{"\xC4\xAB\xAA\x47", {"~Capple", "~C\xC4\xAB\xAA\x47"}, 1, 1}});
  // The low byte 03 of the identifier makes engineKey turn the UTF-8 key into Big5 before the
  // search; headword and text come back as UTF-8.
  const RunResult r = run("-p " + folder.programFolder().string() + " \xE8\x98\x8B\xE6\x9E\x9C");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "\xE8\x98\x8B\xE6\x9E\x9C\n  apple\n  \xE8\x98\x8B\xE6\x9E\x9C\n");
}

TEST(LookupEnglish, ExactLookupForgivesATrailingDotAndLetterCase) {
  TestDictionaryFolder folder;
  folder.write(0x00010301, {{"Mrs", {"~Cmissus"}, 1, 1},
                            {"Taiwan", {"~Cisland"}, 1, 1},
                            {"mrsa", {"~Cbacterium"}, 1, 1},
                            {"NASA", {"~Cagency"}, 1, 1}});
  // For "TAIWAN." the spellings tried are TAIWAN, taiwan., Taiwan., taiwan and Taiwan, in that
  // order. For "mrsa." the dot goes first, which gives mrsa and not the shorter Mrs. The first
  // column repeats the key as typed, not the spelling that matched.
  EXPECT_EQ(run("-p " + folder.programFolder().string() + " -b", "Mrs.\ntaiwan\nnasa\nTAIWAN.\nmrsa.\n").out,
            "Mrs.\texact\tMrs\tmissus\n"
            "taiwan\texact\tTaiwan\tisland\n"
            "nasa\texact\tNASA\tagency\n"
            "TAIWAN.\texact\tTaiwan\tisland\n"
            "mrsa.\texact\tmrsa\tbacterium\n");
}

TEST(LookupChinese, SimplifiedKeysFindTheirTraditionalHeadwords) {
  TestDictionaryFolder folder;
  folder.write(0x00010103, {{"\xB9\x71\xB8\xA3", {"~Ccomputer"}, 1, 1},  // Big5 電腦
                            {"\xC0\x59\xBE\x76", {"~Chair"}, 1, 1}});    // Big5 頭髮
  // 电脑 (character by character) and 头发 (as a word: 髮, not 發).
  EXPECT_EQ(
      run("-p " + folder.programFolder().string() + " -b", "\xE7\x94\xB5\xE8\x84\x91\n\xE5\xA4\xB4\xE5\x8F\x91\n").out,
      "\xE7\x94\xB5\xE8\x84\x91\texact\t\xE9\x9B\xBB\xE8\x85\xA6\tcomputer\n"
      "\xE5\xA4\xB4\xE5\x8F\x91\texact\t\xE9\xA0\xAD\xE9\xAB\xAE\thair\n");
}

// With a dictionary of Chinese headwords installed beside the English one,
// whose number sorts first, a Latin key missing from both still lands on the
// English dictionary's nearest word.
TEST_F(Lookup, NearestMatchComesFromTheDictionaryClosestToTheKey) {
  folder_.write(0x00010103, {{"\xAE\xD1", {"~Cbook"}, 1, 1}});  // Big5 "書"
  // banx is plain ASCII, so the English dictionary is searched first and bank shares three bytes
  // with it. The Chinese one would have to share more to replace it.
  EXPECT_EQ(run(dir_ + " -b", "banx\n\xE6\x9B\xB8\n").out,
            "banx\tnearest\tbank\tn. shore\n"
            "\xE6\x9B\xB8\texact\t\xE6\x9B\xB8\tbook\n");
}

TEST_F(Lookup, UsageAndMissingDictionaries) {
  // Neither -b nor a word leaves nothing to look up; -b together with a word, further down, is
  // refused by the same test in main.
  EXPECT_EQ(run(dir_).status, 2);
  EXPECT_EQ(run(dir_ + " --bogus apple").status, 2);
  EXPECT_EQ(run(dir_ + " -d zz apple").status, 2);
  EXPECT_EQ(run(dir_ + " -b apple").status, 2);
  // A folder that does not exist lists no dictionaries instead of throwing, so the run gets as far
  // as this message.
  const RunResult missing = run("-p " + folder_.programFolder().string() + "/nowhere apple");
  EXPECT_EQ(missing.status, 2);
  EXPECT_NE(missing.out.find("no dictionary found"), std::string::npos);
  EXPECT_EQ(run(dir_ + " --help").status, 0);
}

TEST_F(Lookup, MessagesGoToStandardErrorHelpAndEntriesToStandardOutput) {
  // The shell applies redirections from left to right: in the second string standard error takes
  // over the pipe first, and then standard output is thrown away.
  const std::string stdoutOnly = "2>/dev/null", stderrOnly = "2>&1 >/dev/null";
  EXPECT_NE(run(dir_ + " --help", "", stdoutOnly).out.find("usage: wslookup"), std::string::npos);
  EXPECT_EQ(run(dir_ + " --help", "", stderrOnly).out, "");
  const RunResult entry = run(dir_ + " appl", "", stdoutOnly);
  EXPECT_EQ(entry.status, 1);
  // rfind from position 0 finds the text at the very start or not at all.
  EXPECT_EQ(entry.out.rfind("apple\n", 0), 0u);
  EXPECT_EQ(run(dir_ + " appl", "", stderrOnly).out, "wslookup: 'appl' not found; nearest entry shown\n");
  const RunResult bad = run(dir_ + " --bogus", "", stdoutOnly);
  EXPECT_EQ(bad.status, 2);
  EXPECT_EQ(bad.out, "");
}

// Damaged English files beside a healthy Chinese dictionary: the damage is
// named, with exit status 2, and no other dictionary answers instead.
TEST_F(Lookup, DamagedFilesAreReportedNotAnsweredFromAnotherDictionary) {
  folder_.write(0x00010103, {{"\xAE\xD1", {"~Cbook"}, 1, 1}});
  // The healthy bytes are kept so that each case below starts from an undamaged dictionary.
  const auto index = folder_.read(0x00010301, lexcore::FileKind::kIndex);
  const auto data = folder_.read(0x00010301, lexcore::FileKind::kData);
  const auto dataPath = folder_.path(0x00010301, lexcore::FileKind::kData);
  struct Case {
    const char* what;
    std::function<void()> damage;
    const char* file;
  } cases[] = {
      {"empty index", [&] { folder_.replace(0x00010301, lexcore::FileKind::kIndex, std::vector<unsigned char>(8, 0)); },
       "00010301.idx"},
      {"data cut short",
       [&] {
         folder_.replace(0x00010301, lexcore::FileKind::kData, {data.begin(), data.end() - 3});
       },
       "00010301.dat"},
      {"a folder for the data",
       [&] {
         std::filesystem::remove(dataPath);
         std::filesystem::create_directory(dataPath);
       },
       "00010301.dat"},
      {"count past the file",
       [&] {
         auto d = index;
         // The file keeps its length here; the damage lies in the stored number alone.
         d[1] = 0x40;
         folder_.replace(0x00010301, lexcore::FileKind::kIndex, d);
       },
       "00010301.idx"},
      {"largest length FFFFFFFF",
       [&] {
         auto d = index;
         d[4] = d[5] = d[6] = d[7] = 0xFF;
         folder_.replace(0x00010301, lexcore::FileKind::kIndex, d);
       },
       "00010301.idx"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.damage();
    // All dictionaries, the damaged one by itself, and batch mode. The input is passed each time
    // but read with -b alone.
    for (const std::string& args : {dir_ + " apple", dir_ + " -d 00010301 apple", dir_ + " -b"}) {
      const RunResult r = run(args, "apple\n");
      EXPECT_EQ(r.status, 2) << args;
      EXPECT_NE(r.out.find("00010301"), std::string::npos) << r.out;
      EXPECT_NE(r.out.find(c.file), std::string::npos) << r.out;
      EXPECT_EQ(r.out.find("nearest"), std::string::npos) << r.out;
    }
    // One case leaves a folder at this path, which has to go before the data file can be written
    // again.
    std::filesystem::remove_all(dataPath);
    folder_.replace(0x00010301, lexcore::FileKind::kIndex, index);
    folder_.replace(0x00010301, lexcore::FileKind::kData, data);
  }
  // Shows that the restored files work, so the failures above came from the damage and not from
  // the setup.
  EXPECT_EQ(run(dir_ + " apple").status, 0);
}

TEST_F(Lookup, BatchLinesAreCheckedAndEchoedSafely) {
  // The length is given because a string made from the literal alone would end at its first NUL.
  const RunResult r = run(dir_ + " -b", std::string("\xEF\xBB\xBF"
                                                    "bank\nap\0ple\nban\x1B[2Jk\n",
                                                    25));
  // The NUL line counts as trouble, which outranks the 1 for a nearest match.
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.out.find("bank\texact\tbank"), std::string::npos) << "the byte-order mark is skipped";
  EXPECT_NE(r.out.find("line 2 holds a NUL byte"), std::string::npos);
  EXPECT_NE(r.out.find("ap\\x00ple\terror"), std::string::npos);
  EXPECT_NE(r.out.find("ban\\x1B[2Jk\tnearest"), std::string::npos);
  EXPECT_EQ(r.out.find('\x1B'), std::string::npos) << "no escape reaches the terminal";
  // The shell's printf makes a real BEL byte, so the message for a word argument is checked as
  // well as the batch echo.
  const RunResult word = run(dir_ + " \"$(printf 'a\\007b')\"");
  EXPECT_NE(word.out.find("'a\\x07b' not found"), std::string::npos) << word.out;
}

TEST_F(Lookup, AnEmptyProgramFolderIsRefused) {
  // main reads an empty folder as "no -p given", so accepting '' would quietly fall back to the
  // default program folder.
  const RunResult r = run("-p '' apple");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.out.find("-p needs a folder"), std::string::npos);
}

}  // namespace
