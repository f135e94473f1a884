/*
 * Checks that creating a named mutex tells whether the name was already in use, and that ownership
 * shuts out other holders in this process and in others. Each test runs inside its own
 * IsolatedFolders. The cross-process tests fork a child that takes the mutex, reports one letter
 * through a TurnPipe and then waits in fromParent(). The parent makes its checks during that wait
 * and ends the child with killChild(), so the child gets no chance to release anything itself.
 */
#include "platform/named_mutex.h"

#include <thread>

#include <gtest/gtest.h>

#include "test_env.h"
#include "test_pipe.h"

namespace platform {
namespace {

constexpr const char* kTitle = "Quibo \xE5\x8D\xB3\xE6\x99\x82\xE8\xBE\xAD\xE5\x85\xB8";

TEST(NamedMutexTest, SecondCreateSaysItAlreadyExistedUntilTheFirstGoes) {
  testing::IsolatedFolders folders;
  Result<NamedMutex> first = NamedMutex::create(kTitle);
  ASSERT_TRUE(first.ok()) << first.status().describe();
  EXPECT_FALSE(first->alreadyExisted());
  {
    Result<NamedMutex> second = NamedMutex::create(kTitle);
    ASSERT_TRUE(second.ok());
    EXPECT_TRUE(second->alreadyExisted());
  }
  *first = NamedMutex();  // let go
  Result<NamedMutex> third = NamedMutex::create(kTitle);
  ASSERT_TRUE(third.ok());
  EXPECT_FALSE(third->alreadyExisted());
  EXPECT_EQ(NamedMutex::create("").fault(), Fault::kInvalidArgument);
}

// Single instance across processes: a running instance makes the next one
// see "already existed"; once it is killed the next one starts normally.
TEST(NamedMutexTest, SingleInstanceAcrossProcessesSurvivesAKilledInstance) {
  testing::IsolatedFolders folders;
  testing::TurnPipe turns;
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    Result<NamedMutex> mutex = NamedMutex::create("Quibo_WordNote");
    // 'r' means the child created the mutex and found the name new; any other outcome sends 'n',
    // which stops the parent at its assertion.
    turns.tellParent(mutex.ok() && !mutex->alreadyExisted() ? 'r' : 'n');
    turns.fromParent();
    _exit(0);
  }
  ASSERT_EQ(turns.fromChild(), 'r');
  {
    // The inner scope drops this handle before the child is killed. Were it still alive, this
    // process would itself keep the name in use and the last check would see "already existed".
    Result<NamedMutex> second = NamedMutex::create("Quibo_WordNote");
    ASSERT_TRUE(second.ok());
    EXPECT_TRUE(second->alreadyExisted());
  }
  testing::killChild(child);
  Result<NamedMutex> after = NamedMutex::create("Quibo_WordNote");
  ASSERT_TRUE(after.ok());
  EXPECT_FALSE(after->alreadyExisted());
}

TEST(NamedMutexTest, OwnershipExcludesOtherHoldersAndEndsWithTheProcess) {
  testing::IsolatedFolders folders;
  testing::TurnPipe turns;
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    Result<NamedMutex> mutex = NamedMutex::create("image store");
    turns.tellParent(mutex.ok() && mutex->lock().ok() ? 'l' : 'n');
    turns.fromParent();
    _exit(0);
  }
  ASSERT_EQ(turns.fromChild(), 'l');
  Result<NamedMutex> mutex = NamedMutex::create("image store");
  ASSERT_TRUE(mutex.ok());
  EXPECT_EQ(mutex->tryLock().fault(), Fault::kBusy);
  testing::killChild(child);
  {
    NamedMutexLock held(*mutex);
    ASSERT_TRUE(held.status().ok());
    EXPECT_TRUE(mutex->owned());
    Result<NamedMutex> other = NamedMutex::create("image store");
    ASSERT_TRUE(other.ok());
    Fault seenByOtherThread = Fault::kNone;
    // The attempt needs a thread of its own, because the thread that already owns the mutex gets
    // kInvalidArgument from lock() instead of kBusy. join() finishes the write to
    // seenByOtherThread before it is read.
    std::thread([&] { seenByOtherThread = other->tryLock().fault(); }).join();
    EXPECT_EQ(seenByOtherThread, Fault::kBusy);                 // another holder in this process
    EXPECT_EQ(other->lock().fault(), Fault::kInvalidArgument);  // this thread owns it already
  }
  // The end of the scope released the ownership but not the mutex, so the same object can be taken
  // again.
  EXPECT_FALSE(mutex->owned());
  EXPECT_TRUE(mutex->tryLock().ok());
}

}  // namespace
}  // namespace platform
