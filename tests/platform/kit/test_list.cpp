// SPDX-License-Identifier: GPL-3.0-or-later
// The scene lists: append at the tail, walk from the head, registered iterators survive removal.
#include "platform/kit/cplist.h"

#include <gtest/gtest.h>

namespace {

struct Item {
    int n;
};

class List : public ::testing::Test {
protected:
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
    for (list.restartAtHead(); list.hasCurrent(); list.next())
        seen.push_back(list.current()->n);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
    list.restartAtHead();
    list.next();
    list.removeCurrent();
    EXPECT_EQ(list.current(), &c) << "the current entry moves on to the following one";
    list.removeCurrent();
    EXPECT_FALSE(list.hasCurrent()) << "none after the last";
    EXPECT_EQ(list.count(), 1u);
    EXPECT_EQ(list.tail(), &a);
}

TEST_F(List, RegisteredIteratorIsMovedOffARemovedEntry) {
    CPPtrListIterator<Item> it(list);
    it.next(); // on b
    list.restartAtHead();
    list.next();
    list.removeCurrent();
    EXPECT_EQ(it.current(), &c);
    // Emptied from the tail, as the clear commands do.
    while (!list.isEmpty())
        list.removeTail();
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

// Undo puts a deleted entry back at its place and takes one out by its place.
TEST_F(List, EntriesByPlace) {
    Item d{4}, e{5}, f{6};
    CPPtrListIterator<Item> it(list);
    it.next(); // on b
    list.insertAt(0, &d);
    list.insertAt(2, &e);
    list.insertAt(9, &f);
    std::vector<int> seen;
    for (std::size_t i = 0; list.at(i); ++i)
        seen.push_back(list.at(i)->n);
    EXPECT_EQ(seen, (std::vector<int>{4, 1, 5, 2, 3, 6}));
    EXPECT_EQ(list.count(), 6u);
    EXPECT_EQ(list.head(), &d);
    EXPECT_EQ(list.tail(), &f);
    EXPECT_EQ(it.current(), &b) << "a registered iterator stays where it is";
    list.removeAt(3);
    EXPECT_EQ(it.current(), &c) << "and is moved off its entry";
    list.removeAt(0);
    list.removeAt(9);
    EXPECT_EQ(list.head(), &a);
    EXPECT_EQ(list.count(), 4u);
    it.restartAtHead();
    it.next();
    EXPECT_EQ(it.current(), &e) << "the links both ways hold";
}

} // namespace
