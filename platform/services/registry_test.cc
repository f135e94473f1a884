/*
 * Tests the registry through its public calls, through the file it leaves on disk and through its
 * text form. Tests that touch the file run in their own IsolatedFolders. Since a key handle caches
 * no values, reading through any handle checks what was really saved. Failures come in two ways:
 * injected write faults, which the saver survives and cleans up after, and child processes killed
 * at a chosen save stage, which clean up nothing.
 */
#include "platform/registry.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/file.h"
#include "platform/file_fault_injection.h"
#include "registry_file.h"
#include "test_env.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
constexpr const char* kDictKey = "SOFTWARE\\Marvolen\\QuiboDict";

TEST(RegistryTest, OpenFailsForAnAbsentKeyAndCreateMakesIt) {
  testing::IsolatedFolders folders;
  EXPECT_EQ(RegistryKey::open(RegistryRoot::kLocalMachine, kDictKey).fault(), Fault::kNotFound);
  ASSERT_TRUE(RegistryKey::create(RegistryRoot::kLocalMachine, kDictKey).ok());
  EXPECT_TRUE(RegistryKey::open(RegistryRoot::kLocalMachine, kDictKey).ok());
  // Parents exist too, and names ignore case and stray separators.
  EXPECT_TRUE(RegistryKey::open(RegistryRoot::kLocalMachine, "software\\MARVOLEN").ok());
  EXPECT_TRUE(RegistryKey::open(RegistryRoot::kLocalMachine, "\\Software\\\\Marvolen\\QuiboDict\\").ok());
  // The two roots are separate trees, so the same path under the other root is still absent.
  EXPECT_EQ(RegistryKey::open(RegistryRoot::kCurrentUser, kDictKey).fault(), Fault::kNotFound);
}

TEST(RegistryTest, ValuesKeepTheirTypesAndSurviveAFreshRead) {
  testing::IsolatedFolders folders;
  Result<RegistryKey> key = RegistryKey::create(RegistryRoot::kLocalMachine, "Software\\Marvolen\\QuiboKELO\\TTS\\EN");
  ASSERT_TRUE(key.ok());
  ASSERT_TRUE(key->writeDword("volume", 0xFFFFFFFFu).ok());
  ASSERT_TRUE(key->writeString("Path", u"\\My Documents\\\u5716 \"q\"\n").ok());
  // The explicit length keeps the leading zero byte, which would otherwise end the string at once.
  // The quote and backslash also test the escaping.
  const std::string blob("\0\x01\xff\"\\", 5);
  ASSERT_TRUE(key->writeBinary("Blob", blob).ok());
  ASSERT_TRUE(key->writeBinary("Four", std::string("\x01\x02\x00\x00", 4)).ok());

  Result<RegistryKey> again = RegistryKey::open(RegistryRoot::kLocalMachine, "SOFTWARE\\marvolen\\quibokelo\\tts\\en");
  ASSERT_TRUE(again.ok());
  EXPECT_EQ(*again->readDword("VOLUME"), 0xFFFFFFFFu);
  EXPECT_EQ(*again->readString("path"), u"\\My Documents\\\u5716 \"q\"\n");
  EXPECT_EQ(*again->readBinary("blob"), blob);
  EXPECT_EQ(*again->readDword("Four"), 0x0201u);  // untyped 4-byte read
  EXPECT_EQ(again->readDword("Path").fault(), Fault::kInvalidArgument);
  EXPECT_EQ(again->readDword("speed").fault(), Fault::kNotFound);
  EXPECT_EQ(*again->typeOf("blob"), RegistryType::kBinary);
  // "volume" was written first but comes last: the order follows the folded names, not the order
  // of writing.
  EXPECT_EQ(*again->valueNames(), (std::vector<std::string>{"Blob", "Four", "Path", "volume"}));
}

TEST(RegistryTest, RewritingKeepsTheFirstSpellingAndDeleteRemoves) {
  testing::IsolatedFolders folders;
  Result<RegistryKey> key = RegistryKey::create(RegistryRoot::kLocalMachine, "SOFTWARE\\Marvolen\\Quibo\\WordNote");
  ASSERT_TRUE(key.ok());
  ASSERT_TRUE(key->writeDword("AnswerTime", 10).ok());
  // Other capitals reach the same entry: the number becomes 20 and the name stays "AnswerTime".
  ASSERT_TRUE(key->writeDword("ANSWERTIME", 20).ok());
  EXPECT_EQ(*key->readDword("answertime"), 20u);
  EXPECT_EQ(*key->valueNames(), std::vector<std::string>{"AnswerTime"});
  ASSERT_TRUE(key->deleteValue("answerTime").ok());
  EXPECT_EQ(key->deleteValue("answerTime").fault(), Fault::kNotFound);
  ASSERT_TRUE(deleteRegistryKey(RegistryRoot::kLocalMachine, "SOFTWARE\\Marvolen").ok());
  EXPECT_EQ(RegistryKey::open(RegistryRoot::kLocalMachine, "SOFTWARE\\Marvolen\\Quibo").fault(), Fault::kNotFound);
  // Deleting a key takes what lies below it and leaves its parent.
  EXPECT_TRUE(RegistryKey::open(RegistryRoot::kLocalMachine, "SOFTWARE").ok());
  // A handle to a deleted key reads nothing but writes re-create it.
  EXPECT_EQ(key->readDword("AnswerTime").fault(), Fault::kNotFound);
  ASSERT_TRUE(key->writeDword("PassNum", 3).ok());
  EXPECT_TRUE(RegistryKey::open(RegistryRoot::kLocalMachine, "SOFTWARE\\Marvolen\\Quibo\\WordNote").ok());
}

TEST(RegistryTest, DamagedFileReadsAsEmptyAndIsKeptAsideOnTheNextWrite) {
  testing::IsolatedFolders folders;
  fs::create_directories(registryFilePath().parent_path());
  // A value line with no key line above it makes the file damaged.
  std::ofstream(registryFilePath()) << "wordseek-registry 1\ndword \"orphan\" 1\n";
  EXPECT_EQ(RegistryKey::open(RegistryRoot::kLocalMachine, "A").fault(), Fault::kNotFound);
  // This is the first change, so it is the call that moves the damaged file aside. The write after
  // it finds an intact registry.
  Result<RegistryKey> key = RegistryKey::create(RegistryRoot::kLocalMachine, "A");
  ASSERT_TRUE(key.ok());
  ASSERT_TRUE(key->writeDword("v", 1).ok());
  EXPECT_EQ(*key->readDword("v"), 1u);
  EXPECT_EQ(*readWholeFile(registryFilePath().string() + ".damaged"), "wordseek-registry 1\ndword \"orphan\" 1\n");
}

TEST(RegistryTest, AFailedSaveLeavesTheOldFileAndNoTemporaries) {
  testing::IsolatedFolders folders;
  testing::ScopedWriteFaults scoped;
  Result<RegistryKey> key = RegistryKey::create(RegistryRoot::kLocalMachine, kDictKey);
  ASSERT_TRUE(key.ok());
  ASSERT_TRUE(key->writeDword("DefaultLocale", 3).ok());
  const std::string before = *readWholeFile(registryFilePath());
  // A save writes its text in two halves, so failing the first and then the second write covers
  // both.
  for (uint64_t n = 1; n <= 2; ++n) {
    testing::failNthWrite(n, testing::WriteFault::kTornWrite);
    EXPECT_EQ(key->writeDword("DefaultLocale", 2).fault(), Fault::kInjected) << n;
    EXPECT_EQ(*readWholeFile(registryFilePath()), before);
  }
  testing::clearWriteFaults();
  size_t files = 0;
  for (const auto& entry : fs::directory_iterator(registryFilePath().parent_path())) {
    (void)entry;
    ++files;
  }
  // The one file is the registry itself: the failed saves removed their temporaries, and the lock
  // leaves no file in this folder.
  EXPECT_EQ(files, 1u);
  EXPECT_EQ(*key->readDword("DefaultLocale"), 3u);
}

// Two processes each write their own values many times at once; with the
// lock-load-change-rename transaction, none of the writes is lost.
TEST(RegistryTest, TwoProcessesWritingAtOnceLoseNothing) {
  testing::IsolatedFolders folders;
  constexpr int kWrites = 60;
  // The key is made before the fork because the children only open it.
  ASSERT_TRUE(RegistryKey::create(RegistryRoot::kLocalMachine, kDictKey).ok());
  pid_t children[2];
  for (int c = 0; c < 2; ++c) {
    children[c] = fork();
    ASSERT_GE(children[c], 0);
    if (children[c] == 0) {
      Result<RegistryKey> key = RegistryKey::open(RegistryRoot::kLocalMachine, kDictKey);
      bool ok = key.ok();
      for (int i = 0; ok && i < kWrites; ++i) {
        // The names run from p0_0 to p1_59 and each child writes just its own, so a missing one
        // means that a save overwrote the other process's work.
        ok = key->writeDword("p" + std::to_string(c) + "_" + std::to_string(i), static_cast<uint32_t>(i)).ok();
      }
      // _exit ends the child here, so it does not go on to run the parent's part of the test.
      _exit(ok ? 0 : 1);
    }
  }
  for (pid_t child : children) {
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  Result<RegistryKey> key = RegistryKey::open(RegistryRoot::kLocalMachine, kDictKey);
  ASSERT_TRUE(key.ok());
  EXPECT_EQ(key->valueNames()->size(), 2u * kWrites);
  for (int c = 0; c < 2; ++c) {
    for (int i = 0; i < kWrites; ++i) {
      // 9999 lies outside the written range of 0 to 59, so a value that cannot be read cannot pass
      // as a match.
      EXPECT_EQ(key->readDword("p" + std::to_string(c) + "_" + std::to_string(i)).valueOr(9999), uint32_t(i));
    }
  }
}

// The hook receives nothing but the stage, so the stage to die at has to sit in a global. It is
// set in the forked child, which leaves the parent's copy alone.
testing::RegistrySaveStage stageToDieAt;
void killSelfAtTheChosenStage(testing::RegistrySaveStage stage) {
  // SIGKILL cannot be caught, so no destructor or cleanup code runs and the temporary file and the
  // lock are left as they stand.
  if (stage == stageToDieAt) ::raise(SIGKILL);
}

// A child process sets `valueName` to `value` and is killed at `stage` of
// the save; true when it died that way.
bool aSaverDiesAt(testing::RegistrySaveStage stage, RegistryKey& key, const char* valueName, uint32_t value) {
  pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    stageToDieAt = stage;
    // Installed after the fork, so the parent's own saves run without a hook.
    testing::setRegistrySaveHook(&killSelfAtTheChosenStage);
    (void)key.writeDword(valueName, value);
    // Reached only if the save never hit the chosen stage. The exit is then a normal one,
    // WIFSIGNALED is false and the caller sees the failure.
    _exit(0);
  }
  int status = 0;
  return waitpid(child, &status, 0) == child && WIFSIGNALED(status);
}

// A child process dies at each stage of a save; what is left is the old file
// or the new one, never a broken one, and the next save works.
TEST(RegistryTest, ASaveKilledMidwayLeavesTheOldOrTheNewFile) {
  struct Case {
    testing::RegistrySaveStage stage;
    uint32_t expected;
  };
  // Up to the rename the old value 1 must still be there; once the file is replaced, it must be 2.
  const Case cases[] = {{testing::RegistrySaveStage::kTemporaryHalfWritten, 1},
                        {testing::RegistrySaveStage::kTemporaryWritten, 1},
                        {testing::RegistrySaveStage::kReplaced, 2}};
  for (const Case& c : cases) {
    testing::IsolatedFolders folders;
    Result<RegistryKey> key = RegistryKey::create(RegistryRoot::kLocalMachine, kDictKey);
    ASSERT_TRUE(key.ok());
    // The 5000 characters make up nearly all of the text, so the half-way point falls inside this
    // quoted string. A half-written file in the registry's place would therefore not parse.
    ASSERT_TRUE(key->writeString("Padding", std::u16string(5000, u'x')).ok());
    ASSERT_TRUE(key->writeDword("DefaultLocale", 1).ok());
    ASSERT_TRUE(aSaverDiesAt(c.stage, *key, "DefaultLocale", 2));
    Result<std::string> text = readWholeFile(registryFilePath());
    ASSERT_TRUE(text.ok());
    // The text is parsed directly because reads through a key turn a damaged file into an empty
    // registry and would hide the damage.
    EXPECT_TRUE(internal::parseRegistry(*text).ok());
    EXPECT_EQ(*key->readDword("DefaultLocale"), c.expected);
    ASSERT_TRUE(key->writeDword("DefaultLocale", 3).ok());  // the dead saver's lock is gone
    EXPECT_EQ(*key->readDword("DefaultLocale"), 3u);
  }
}

// A saver killed midway leaves a temporary file; the next save clears it,
// and only it: other files beside the registry are the user's.
TEST(RegistryTest, SavesClearADeadSaversTemporaryAndNothingElse) {
  testing::IsolatedFolders folders;
  Result<RegistryKey> key = RegistryKey::create(RegistryRoot::kLocalMachine, kDictKey);
  ASSERT_TRUE(key.ok());
  ASSERT_TRUE(key->writeDword("DefaultLocale", 1).ok());
  const fs::path folder = registryFilePath().parent_path();
  // These names begin like a temporary's but lack its full prefix, so the cleanup must pass them
  // by.
  for (const char* name : {"registry.backup", "registry.old", "registry.damaged"}) {
    std::ofstream(folder / name) << "kept";
  }
  // At this stage the temporary is complete but not yet renamed, so the killed child leaves it in
  // the folder.
  ASSERT_TRUE(aSaverDiesAt(testing::RegistrySaveStage::kTemporaryWritten, *key, "DefaultLocale", 2));
  ASSERT_TRUE(key->writeDword("DefaultLocale", 3).ok());
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  // Folder entries come in no fixed order, so they are sorted before the comparison.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"registry", "registry.backup", "registry.damaged", "registry.old"}));
}

TEST(RegistryFileTest, TextFormRoundTripsAndDamageNamesTheLine) {
  internal::RegistryContent content;
  auto& key = content.ensure("HKEY_LOCAL_MACHINE\\A\\B");
  // The map index is the folded name and the entry holds the spelling. The five bytes cover the
  // escapes for a quote and a backslash and the hex form for 0x01 and 0x7F.
  key.values["x"] = {"X", RegistryType::kString, 0, std::string("q\"\\\x01\x7f", 5)};
  key.values["n"] = {"N", RegistryType::kDword, 4294967295u, ""};
  const std::string text = internal::serializeRegistry(content);
  Result<internal::RegistryContent> parsed = internal::parseRegistry(text);
  ASSERT_TRUE(parsed.ok()) << parsed.status().describe();
  // Equal text after a second printing shows that parsing lost nothing the format stores.
  EXPECT_EQ(internal::serializeRegistry(*parsed), text);

  const std::pair<std::string, std::string> damaged[] = {
      {"garbage\n", "line 1"},
      {"wordseek-registry 1\nkey \"A\"\ndword \"n\" x\n", "line 3"},
      {"wordseek-registry 1\nkey \"A\"\nstring \"s\" \"open\n", "line 3"},
      {"wordseek-registry 1\nkey \"A\"\ndword \"n\" 99999999999\n", "line 3"},
      {"wordseek-registry 1\nkey \"A\"\nbinary \"b\" 0g\n", "line 3"},
      {"wordseek-registry 1\nkey \"\"\n", "line 2"},
  };
  for (const auto& [input, where] : damaged) {
    Result<internal::RegistryContent> result = internal::parseRegistry(input);
    ASSERT_FALSE(result.ok()) << input;
    EXPECT_EQ(result.fault(), Fault::kDamaged);
    EXPECT_NE(result.status().message().find(where), std::string::npos) << result.status().message();
  }
  // Empty text is an empty registry, not damage, even though the header line is missing.
  EXPECT_TRUE(internal::parseRegistry("").ok());
}

}  // namespace
}  // namespace platform
