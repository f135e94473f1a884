/*
 * Drives File, replaceFileContent and FileLock against real files, pipes, threads and a child
 * process, checking the returned fault and what is left on disk. The write-fault tests arm a hook
 * shared by the whole process, and their call numbers count writes, length changes and a
 * replacement's rename alike. Contention for a lock is tested from another thread or process,
 * because a repeated request on the holding thread is refused with a different fault.
 */
#include "platform/file.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include <gtest/gtest.h>

#include "platform/file_fault_injection.h"
#include "platform/file_replacement.h"
#include "platform/file_lock.h"
#include "test_env.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

void writeText(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// A failed read becomes its description in angle brackets, so a content comparison fails with the
// cause shown instead of dereferencing an empty Result.
std::string content(const fs::path& path) {
  Result<std::string> text = readWholeFile(path);
  return text.ok() ? *text : "<" + text.status().describe() + ">";
}

// Runs each access mode against a missing file and then against one holding "abc".
TEST(FileTest, OpeningModesTreatMissingAndExistingFilesAsTheirContractsSay) {
  testing::IsolatedFolders folders;
  struct Case {
    FileAccess access;
    bool opensMissing;
    bool keepsContent;
    bool writable;
  };
  const Case cases[] = {
      {FileAccess::kRead, false, true, false},
      {FileAccess::kUpdate, false, true, true},
      {FileAccess::kCreateOrTruncate, true, false, true},
      {FileAccess::kOpenOrCreate, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.access));
    const fs::path missing = folders.root() / "missing.bin";
    // Two of the modes create this file, so it must be removed before the next row can test a
    // missing one.
    fs::remove(missing);
    Result<File> opened = File::open(missing, c.access);
    EXPECT_EQ(opened.ok(), c.opensMissing);
    if (!c.opensMissing) {
      EXPECT_EQ(opened.fault(), Fault::kNotFound);
    }

    const fs::path existing = folders.root() / "existing.bin";
    writeText(existing, "abc");
    Result<File> file = File::open(existing, c.access);
    ASSERT_TRUE(file.ok()) << file.status().describe();
    EXPECT_EQ(*file->size(), c.keepsContent ? 3u : 0u);
    // A read-only open succeeds and the refusal comes only here, from the write itself.
    EXPECT_EQ(file->writeAt(0, "z", 1).ok(), c.writable);
  }
}

TEST(FileTest, FolderIsNotAFile) {
  testing::IsolatedFolders folders;
  EXPECT_FALSE(File::open(folders.root(), FileAccess::kRead).ok());
}

// A pipe or device named like a data file (a scan from the device root may
// meet one) is refused at once in every mode: opening a pipe for reading
// would otherwise wait for a writer for ever.
TEST(FileTest, PipesAndDevicesAreRefusedWithoutWaiting) {
  testing::IsolatedFolders folders;
  const fs::path pipe = folders.device() / "words.dnw";
  // No writer is ever attached to the pipe, so a blocking open for reading would hang the test
  // rather than fail it.
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  const fs::path device = "/dev/null";
  for (FileAccess access :
       {FileAccess::kRead, FileAccess::kUpdate, FileAccess::kCreateOrTruncate, FileAccess::kOpenOrCreate}) {
    SCOPED_TRACE(static_cast<int>(access));
    EXPECT_EQ(File::open(pipe, access).fault(), Fault::kInvalidArgument);
    if (access == FileAccess::kRead) {
      EXPECT_EQ(File::open(device, access).fault(), Fault::kInvalidArgument);
    }
  }
  EXPECT_EQ(readWholeFile(pipe).fault(), Fault::kInvalidArgument);
}

TEST(FileTest, PositionedReadsAndWritesUseTheirOwnOffsets) {
  testing::IsolatedFolders folders;
  Result<File> file = File::open(folders.root() / "f", FileAccess::kCreateOrTruncate);
  ASSERT_TRUE(file.ok());
  ASSERT_TRUE(file->writeAt(4, "tail", 4).ok());  // a gap reads as zeros
  // Written second, this fills the gap at 0 to 3 and the file becomes "headtail".
  ASSERT_TRUE(file->writeAt(0, "head", 4).ok());
  char buffer[16] = {};
  // Asks for 16 bytes from offset 2 of an 8-byte file, so only the 6 up to the end arrive.
  Result<size_t> got = file->readAt(2, buffer, sizeof buffer);
  ASSERT_TRUE(got.ok());
  EXPECT_EQ(std::string(buffer, *got), "adtail");  // short only at the end
  EXPECT_EQ(*file->readAt(100, buffer, 4), 0u);
  EXPECT_EQ(file->position(), 0u);  // positioned calls leave the pointer
}

TEST(FileTest, SequentialAccessAndSetEndCutAtTheFilePointer) {
  testing::IsolatedFolders folders;
  const fs::path path = folders.root() / "f";
  writeText(path, "0123456789");
  Result<File> file = File::open(path, FileAccess::kUpdate);
  ASSERT_TRUE(file.ok());
  char two[2];
  ASSERT_EQ(*file->read(two, 2), 2u);
  // The read left the pointer at 2, so "ab" replaces "23" and the pointer ends at 4. setEnd then
  // cuts "01ab456789" to "01ab".
  ASSERT_TRUE(file->write("ab", 2).ok());
  EXPECT_EQ(file->position(), 4u);
  ASSERT_TRUE(file->setEnd().ok());
  EXPECT_EQ(content(path), "01ab");
  // Position 6 lies beyond the 4-byte file; seeking there is accepted and the following setEnd
  // grows the file.
  ASSERT_TRUE(file->seek(6).ok());
  ASSERT_TRUE(file->setEnd().ok());  // extends with zeros
  // The explicit length keeps the two zero bytes, which a plain literal would drop.
  EXPECT_EQ(content(path), std::string("01ab\0\0", 6));
  ASSERT_TRUE(file->truncate(1).ok());
  EXPECT_EQ(content(path), "0");
}

TEST(FileTest, ClosedFileRefusesEverything) {
  // A default-constructed File has no descriptor, the same state that close and a move leave
  // behind.
  File file;
  char byte;
  EXPECT_FALSE(file.readAt(0, &byte, 1).ok());
  EXPECT_FALSE(file.writeAt(0, &byte, 1).ok());
  EXPECT_FALSE(file.size().ok());
  EXPECT_FALSE(file.setEnd().ok());
}

TEST(FileTest, MovedFileKeepsItsDescriptor) {
  testing::IsolatedFolders folders;
  Result<File> opened = File::open(folders.root() / "f", FileAccess::kCreateOrTruncate);
  ASSERT_TRUE(opened.ok());
  File moved = std::move(opened).value();
  EXPECT_TRUE(moved.writeAt(0, "x", 1).ok());
  // Covers move assignment, where the line above covered move construction; ownership must follow
  // through both.
  File other;
  other = std::move(moved);
  EXPECT_FALSE(moved.isOpen());  // NOLINT: checking the moved-from state
  EXPECT_EQ(*other.size(), 1u);
}

TEST(FileTest, RemoveFileDeletesFilesOnly) {
  testing::IsolatedFolders folders;
  const fs::path path = folders.root() / "abc.dnw";
  writeText(path, "x");
  // Opened before the deletion: unlink removes only the name, and the data lives on while a
  // descriptor refers to it.
  Result<File> open = File::open(path, FileAccess::kRead);
  ASSERT_TRUE(open.ok());
  ASSERT_TRUE(removeFile(path).ok());
  EXPECT_FALSE(fs::exists(path));
  char byte = 0;
  EXPECT_EQ(*open->readAt(0, &byte, 1), 1u);  // still readable through the open file
  EXPECT_EQ(removeFile(path).fault(), Fault::kNotFound);
  // A folder gives an argument fault rather than a system error, since its type is checked before
  // unlink is tried.
  EXPECT_EQ(removeFile(folders.root()).fault(), Fault::kInvalidArgument);
}

TEST(FileFaultInjectionTest, FailsExactlyTheNthWriteAndCountsWithoutArming) {
  testing::IsolatedFolders folders;
  testing::ScopedWriteFaults scoped;
  const fs::path path = folders.root() / "f";
  Result<File> file = File::open(path, FileAccess::kCreateOrTruncate);
  ASSERT_TRUE(file.ok());
  ASSERT_TRUE(file->write("a", 1).ok());
  ASSERT_TRUE(file->setEnd().ok());
  // The write and the setEnd make two; opening the file is not counted, although this mode
  // truncates.
  EXPECT_EQ(testing::writeCallsSoFar(), 2u);

  // Arming resets the count, so "b" is call 1, "c" is call 2 and fails, and "d" is call 3. As "c"
  // left the pointer at 2, "d" lands right after "b", giving "abd".
  testing::failNthWrite(2);
  EXPECT_TRUE(file->write("b", 1).ok());
  Status second = file->write("c", 1);
  EXPECT_EQ(second.fault(), Fault::kInjected);
  EXPECT_EQ(file->position(), 2u);        // a failed write does not move the pointer
  EXPECT_TRUE(file->write("d", 1).ok());  // not sticky
  EXPECT_EQ(content(path), "abd");
}

TEST(FileFaultInjectionTest, TornAndStickyFaults) {
  testing::IsolatedFolders folders;
  testing::ScopedWriteFaults scoped;
  const fs::path path = folders.root() / "f";
  Result<File> file = File::open(path, FileAccess::kCreateOrTruncate);
  ASSERT_TRUE(file.ok());
  // The torn write keeps 4 / 2 = 2 bytes. Being sticky, the fault also hits the next write, which
  // keeps 1 / 2 = 0 bytes, and the truncate after it.
  testing::failNthWrite(1, testing::WriteFault::kTornWrite, /*sticky=*/true);
  EXPECT_FALSE(file->writeAt(0, "abcd", 4).ok());
  EXPECT_EQ(content(path), "ab");
  EXPECT_FALSE(file->writeAt(0, "x", 1).ok());
  EXPECT_FALSE(file->truncate(0).ok());
  testing::clearWriteFaults();
  EXPECT_TRUE(file->truncate(0).ok());
}

// A write torn at a page keeps the bytes up to the last 4 KiB boundary of
// the file inside it; one within a single page keeps nothing.
TEST(FileFaultInjectionTest, WritesTornAtAPageBoundary) {
  testing::IsolatedFolders folders;
  testing::ScopedWriteFaults scoped;
  const fs::path path = folders.root() / "f";
  Result<File> file = File::open(path, FileAccess::kCreateOrTruncate);
  ASSERT_TRUE(file.ok());
  const std::string ten_k(10000, 'x');
  // Each kept value is the last multiple of 4096 not above offset + size, less the offset. For
  // 4000 and 200 the end is 4200, the boundary 4096 and 96 bytes stay. A write of 4096 at 4096
  // ends on a boundary, so all of it is stored although the call reports failure.
  struct Case {
    uint64_t offset;
    size_t size;
    uint64_t kept;
  } cases[] = {{0, 10000, 8192}, {100, 3000, 0}, {100, 4000, 3996}, {4000, 200, 96}, {4096, 4096, 4096}};
  for (const Case& c : cases) {
    // Emptying the file has to come before arming, because truncate is itself a counted call and
    // would use up the fault.
    ASSERT_TRUE(file->truncate(0).ok());
    testing::failNthWrite(1, testing::WriteFault::kTornAtPage);
    EXPECT_EQ(file->writeAt(c.offset, ten_k.data(), c.size).fault(), Fault::kInjected);
    testing::clearWriteFaults();
    // Kept bytes start at the offset, so the size includes the gap before them. With nothing kept
    // no write happens and the file stays empty.
    EXPECT_EQ(*file->size(), c.kept ? c.offset + c.kept : 0) << c.offset << "+" << c.size;
  }
}

TEST(FileReplacementTest, ReplacesWholeKeepsModeAndLeavesOldOnFailure) {
  testing::IsolatedFolders folders;
  testing::ScopedWriteFaults scoped;
  const fs::path path = folders.root() / "set.idx";
  std::ofstream(path) << "old";
  // A new temporary gets mode 0600, so 0640 afterwards shows that the mode was copied from the old
  // file.
  ASSERT_EQ(chmod(path.c_str(), 0640), 0);
  // Opened before the replacement so that its descriptor still refers to the old file once the
  // name points to the new one.
  Result<File> reader = File::open(path, FileAccess::kRead);
  ASSERT_TRUE(reader.ok());

  ASSERT_TRUE(replaceFileContent(path, "new content").ok());
  EXPECT_EQ(content(path), "new content");
  struct stat info {};
  ASSERT_EQ(stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  char old[8] = {};
  EXPECT_EQ(*reader->readAt(0, old, sizeof old), 3u);  // an open reader keeps the old file
  EXPECT_STREQ(old, "old");

  // The temporary write (1st) or the rename (2nd) failing leaves the file as it was.
  for (uint64_t n : {1u, 2u}) {
    // With n = 1 the temporary keeps 8192 of its 9000 bytes and the rename is not tried; with n =
    // 2 the temporary is complete but the rename is refused. Either way the target is untouched.
    testing::failNthWrite(n, testing::WriteFault::kTornAtPage);
    EXPECT_FALSE(replaceFileContent(path, std::string(9000, 'z')).ok());
    testing::clearWriteFaults();
    EXPECT_EQ(content(path), "new content");
  }
  // Counts names beginning with the temporary's hidden prefix; set.idx itself lacks the leading
  // dot and is not counted.
  size_t entries = 0;
  for (const auto& entry : fs::directory_iterator(folders.root()))
    entries += entry.path().filename().string().starts_with(".set.idx");
  EXPECT_EQ(entries, 0u) << "a failed replacement leaves no temporary file";
}

TEST(FileReplacementTest, ReadOnlyFilesAndLinkedFilesKeepWhatTheyAre) {
  testing::IsolatedFolders folders;
  const fs::path path = folders.root() / "set.idx";
  std::ofstream(path) << "old";
  ASSERT_EQ(chmod(path.c_str(), 0444), 0);
  // The mode alone does not decide this: access asks whether this process may write, and the
  // refusal is expected only when it may not.
  if (::access(path.c_str(), W_OK) != 0) {  // root writes anything
    EXPECT_EQ(replaceFileContent(path, "new").fault(), Fault::kAccessDenied);
    EXPECT_EQ(content(path), "old");
  }
  ASSERT_EQ(chmod(path.c_str(), 0644), 0);
  const fs::path link = folders.root() / "link.idx";
  fs::create_symlink(path, link);
  // The link is resolved first and the rename lands on the real file; renaming over the link's own
  // name would turn it into a plain file.
  ASSERT_TRUE(replaceFileContent(link, "through the link").ok());
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(content(path), "through the link");
}

TEST(FileReplacementTest, LeftoversOfAKilledReplacementAreCleared) {
  testing::IsolatedFolders folders;
  const fs::path path = folders.root() / "set.idx";
  std::ofstream(path) << "old";
  // Only this name has both the right prefix and a six-character suffix. The suffix "keep" has
  // four characters, and the third file carries another target's name.
  std::ofstream(folders.root() / ".set.idx.replacing-AbC123") << "half";
  std::ofstream(folders.root() / ".set.idx.replacing-keep") << "not ours";
  std::ofstream(folders.root() / ".other.idx.replacing-AbC123") << "another file's";
  removeLeftoverReplacements(path);
  EXPECT_FALSE(fs::exists(folders.root() / ".set.idx.replacing-AbC123"));
  EXPECT_TRUE(fs::exists(folders.root() / ".set.idx.replacing-keep"));
  EXPECT_TRUE(fs::exists(folders.root() / ".other.idx.replacing-AbC123"));
  EXPECT_EQ(content(path), "old");
}

// A child process holds the lock until told to exit; the parent's try fails
// meanwhile and succeeds once the child is gone, even when it was killed.
TEST(FileLockTest, ExcludesOtherProcessesAndDiesWithItsHolder) {
  testing::IsolatedFolders folders;
  const fs::path guarded = folders.root() / "set.dat";
  // One pipe carries the child's report that it has the lock; the other keeps it blocked, as
  // nothing is ever written to it.
  int toChild[2], fromChild[2];
  ASSERT_EQ(pipe(toChild), 0);
  ASSERT_EQ(pipe(fromChild), 0);
  // The fork precedes any lock, so the child opens its own lock file and the parent holds no
  // inherited descriptor to it.
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    Result<FileLock> lock = FileLock::acquire(guarded);
    char ready = lock.ok() ? 'y' : 'n';
    (void)!write(fromChild[1], &ready, 1);
    char wait;
    (void)!read(toChild[0], &wait, 1);
    // Leaves without running destructors or the test framework's exit code, which belong to the
    // parent.
    _exit(0);
  }
  char ready = 0;
  // Waiting for this byte ensures the child's attempt is over before the parent tries; without it
  // the parent could get there first.
  ASSERT_EQ(read(fromChild[0], &ready, 1), 1);
  ASSERT_EQ(ready, 'y');
  EXPECT_EQ(FileLock::acquire(guarded, LockWait::kTryOnce).fault(), Fault::kBusy);
  // Another spelling of the same file is the same lock.
  EXPECT_EQ(FileLock::acquire(folders.root() / "." / "set.dat", LockWait::kTryOnce).fault(), Fault::kBusy);
  // A different file in the same folder must not be affected by the held lock.
  EXPECT_TRUE(FileLock::acquire(folders.root() / "other.dat", LockWait::kTryOnce).ok());
  kill(child, SIGKILL);
  // Reaping the child ensures its descriptors are closed, and with them the lock, before the next
  // attempt.
  waitpid(child, nullptr, 0);
  EXPECT_TRUE(FileLock::acquire(guarded, LockWait::kTryOnce).ok());
  close(toChild[0]);
  close(toChild[1]);
  close(fromChild[0]);
  close(fromChild[1]);
}

TEST(FileLockTest, TwoThreadsOfOneProcessExcludeEachOther) {
  testing::IsolatedFolders folders;
  const fs::path guarded = folders.root() / "notebook.wrd";
  Result<FileLock> first = FileLock::acquire(guarded);
  ASSERT_TRUE(first.ok());
  Fault seenByOtherThread = Fault::kNone;
  // Joining at once makes the plain Fault variable readable here without further synchronisation.
  // The FileLock made inside the thread is a temporary and is released before the thread ends.
  std::thread([&] { seenByOtherThread = FileLock::acquire(guarded, LockWait::kTryOnce).fault(); }).join();
  EXPECT_EQ(seenByOtherThread, Fault::kBusy);
  first->release();
  std::thread([&] { seenByOtherThread = FileLock::acquire(guarded, LockWait::kTryOnce).fault(); }).join();
  EXPECT_EQ(seenByOtherThread, Fault::kNone);
}

// Waiting for a lock the same thread holds would never end; it fails at once.
TEST(FileLockTest, AskingAgainOnTheSameThreadFailsInsteadOfHanging) {
  testing::IsolatedFolders folders;
  const fs::path guarded = folders.root() / "set.idx";
  Result<FileLock> first = FileLock::acquire(guarded);
  ASSERT_TRUE(first.ok());
  EXPECT_EQ(FileLock::acquire(guarded).fault(), Fault::kInvalidArgument);
  FileLock moved = std::move(first).value();
  // The move handed over the record along with the descriptor, so the thread still counts as the
  // holder.
  EXPECT_EQ(FileLock::acquire(guarded).fault(), Fault::kInvalidArgument);
  // Releasing through the new owner clears the record, which is what lets the same thread acquire
  // the lock again.
  moved.release();
  EXPECT_TRUE(FileLock::acquire(guarded).ok());
}

}  // namespace
}  // namespace platform
