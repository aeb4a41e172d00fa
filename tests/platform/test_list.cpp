// The scene lists: append at the tail, walk from the head, registered iterators survive removal.
#include "platform/cplist.h"

#include <gtest/gtest.h>

namespace {

// Three items held by the fixture are appended as pointers, then walked and removed through two
// kinds of position: the list's own and that of separate iterators. GoogleTest builds a new
// fixture for each test, so every one starts from 1, 2, 3.
struct Item {
    int n;
};

class List : public ::testing::Test {
protected:
    // Declared before the list, so they outlive the pointers it holds.
    Item a{1}, b{2}, c{3};
    CPList<Item*> list;
    void SetUp() override {
        list.append(&a);
        list.append(&b);
        list.append(&c);
    }
};

TEST_F(List, WalksOldestFirstAndRemovesCurrentOnward) {
    std::vector<int> seen;
    for (list.restartAtHead(); list.hasCurrent(); list.next()) seen.push_back(list.current()->n);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
    list.restartAtHead();
    list.next();
    list.removeCurrent();
    EXPECT_EQ(list.current(), &c) << "the current entry moves on to the following one";
    list.removeCurrent();
    EXPECT_FALSE(list.hasCurrent()) << "none after the last";
    EXPECT_EQ(list.count(), 1u);
    // With b and c removed, a is both head and tail.
    EXPECT_EQ(list.tail(), &a);
}

TEST_F(List, RegisteredIteratorIsMovedOffARemovedEntry) {
    CPPtrListIterator<Item> it(list);
    it.next(); // on b
    list.restartAtHead();
    list.next();
    // The iterator also stands on b, so this removal must carry it to c.
    list.removeCurrent();
    EXPECT_EQ(it.current(), &c);
    // Emptied from the tail, as the clear commands do.
    while (!list.isEmpty()) list.removeTail();
    EXPECT_FALSE(it.hasCurrent());
    EXPECT_EQ(it.current(), nullptr);
}

TEST_F(List, UnregisteredIteratorKeepsAnOwnPosition) {
    CPPtrListIterator<Item> walk(list, CPPtrListIterator<Item>::Registration::Unregistered);
    walk.next();
    list.restartAtHead();
    EXPECT_EQ(walk.current(), &b);
    EXPECT_EQ(list.current(), &a);
}

} // namespace
