/*
 * Checks the positions, error messages and removal behaviour of a NodeList of ints. The fixture
 * gives the list a callback that collects messages in a vector, so a test can assert both the
 * returned value and whether a misuse was reported. gtest builds a new fixture for each test, so
 * no nodes or messages carry over.
 */
#include "node_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace entryview {
namespace {

class NodeListTest : public ::testing::Test {
 protected:
  std::vector<std::string> messages;
  // The callback writes to messages, which is declared first and so is constructed before the list
  // and destroyed after it.
  NodeList<int> list{[this](const std::string& text) { messages.push_back(text); }};
};

TEST_F(NodeListTest, PositionsAreOneBasedWithTheSentinelCounted) {
  EXPECT_EQ(list.count(), 1);
  EXPECT_EQ(list.at(-1), nullptr);
  list.append(10);
  list.append(30);
  ASSERT_TRUE(list.insertAt(2, 20));
  ASSERT_TRUE(list.insertAt(4, 40));  // count() is a valid position: appends
  // Four nodes plus the sentinel make 5, so position 4 is the last node and at(5) gives null.
  EXPECT_EQ(list.count(), 5);
  EXPECT_EQ(*list.at(1), 10);
  EXPECT_EQ(*list.at(3), 30);
  EXPECT_EQ(*list.at(-1), 40);
  EXPECT_EQ(list.at(0), nullptr);
  EXPECT_EQ(list.at(5), nullptr);
  EXPECT_TRUE(messages.empty());
}

TEST_F(NodeListTest, MisuseShowsTheMessageAndChangesNothing) {
  list.append(1);
  EXPECT_FALSE(list.insertAt(3, 9));  // two past the last node
  EXPECT_FALSE(list.insertAt(0, 9));
  EXPECT_FALSE(list.deleteAt(0));
  EXPECT_FALSE(list.deleteAt(2));
  ASSERT_EQ(messages.size(), 4u);
  EXPECT_EQ(messages[0], "InsertAt:The node 3 is out of limit!");
  EXPECT_EQ(messages[1], "InsertAt:The node 0 is out of limit!");
  EXPECT_EQ(messages[2], "DeleteAt:The node 0 is out of limit 2,p->m_nextNode = 0!");
  // The limit printed is count(): 2 for the sentinel and one node. Position 2 would do for an
  // insert, which may append, but a delete needs an existing node.
  EXPECT_EQ(messages[3], "DeleteAt:The node 2 is out of limit 2,p->m_nextNode = 0!");
  EXPECT_EQ(list.count(), 2);
  EXPECT_EQ(*list.at(1), 1);
}

TEST_F(NodeListTest, DeletingTheLastMakesThePreviousOneLast) {
  list.append(1);
  list.append(2);
  EXPECT_TRUE(list.deleteAt(-1));
  EXPECT_EQ(*list.at(-1), 1);
  EXPECT_TRUE(list.setAt(1, 5));
  EXPECT_EQ(*list.at(1), 5);
  list.removeAll();
  EXPECT_EQ(list.count(), 1);
}

}  // namespace
}  // namespace entryview
