// SPDX-License-Identifier: GPL-3.0-or-later
// Doubly linked list with a current position, and iterators that can register with it.
//
// Entries are appended at the tail, or put back at a given place; walks go from the head.
// Removing an entry frees only the list's node. A registered iterator standing on a removed entry
// is moved on to the following entry, or to none, so it never designates a removed entry.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

class CPListBase;

class CPListIteratorBase {
public:
    virtual ~CPListIteratorBase() = default;

protected:
    friend class CPListBase;
    void* _node = nullptr; // the CPListBase node it stands on
};

class CPListBase {
public:
    CPListBase() = default;
    CPListBase(const CPListBase&) = delete;
    CPListBase& operator=(const CPListBase&) = delete;
    ~CPListBase() { clearNodes(); }

    bool isEmpty() const { return _head == nullptr; }
    // Changes with every append and removal, so a copy of the entries can tell it is stale.
    unsigned long generation() const { return _generation; }
    std::size_t count() const { return _count; }

    void restartAtHead() { _current = _head; }
    void next() {
        if (_current) _current = _current->next;
    }
    bool hasCurrent() const { return _current != nullptr; }

    void registerIterator(CPListIteratorBase* it) { _iterators.push_back(it); }
    void unregisterIterator(CPListIteratorBase* it) {
        _iterators.erase(std::remove(_iterators.begin(), _iterators.end(), it), _iterators.end());
    }

protected:
    struct Node {
        Node* prev = nullptr;
        Node* next = nullptr;
        void* data = nullptr;
    };

    void appendData(void* data) {
        Node* n = new Node{_tail, nullptr, data};
        (_tail ? _tail->next : _head) = n;
        _tail = n;
        ++_count;
        ++_generation;
    }
    // Before the entry at `index`; at the tail when index is the count or more.
    void insertData(std::size_t index, void* data) {
        Node* after = nodeAt(index);
        if (!after) return appendData(data);
        Node* n = new Node{after->prev, after, data};
        (after->prev ? after->prev->next : _head) = n;
        after->prev = n;
        ++_count;
        ++_generation;
    }
    Node* nodeAt(std::size_t index) const {
        Node* n = _head;
        for (std::size_t i = 0; i < index && n; ++i)
            n = n->next;
        return n;
    }
    void* dataOf(const Node* n) const { return n ? n->data : nullptr; }
    void unlink(Node* n);
    void clearNodes() {
        while (_tail)
            unlink(_tail);
    }

    Node* _head = nullptr;
    Node* _tail = nullptr;
    Node* _current = nullptr;
    std::size_t _count = 0;
    unsigned long _generation = 0;
    std::vector<CPListIteratorBase*> _iterators;

    template <class> friend class CPListIterator;
};

inline void CPListBase::unlink(Node* n) {
    if (_current == n) _current = n->next;
    for (CPListIteratorBase* it : _iterators)
        if (it->_node == n) it->_node = n->next;
    (n->prev ? n->prev->next : _head) = n->next;
    (n->next ? n->next->prev : _tail) = n->prev;
    --_count;
    ++_generation;
    delete n;
}

// A list of values of type T (the program keeps pointers, which it owns itself).
template <class T> class CPList : public CPListBase {
    // NOLINTNEXTLINE(bugprone-sizeof-expression): T is the pointer kept, not what it points to
    static_assert(sizeof(T) <= sizeof(void*), "CPList keeps pointer-sized values");

public:
    void append(T value) { appendData(reinterpret_cast<void*>(value)); }
    // The new entry becomes the index-th from the head (0 for the head); registered iterators
    // stay where they are.
    void insertAt(std::size_t index, T value) { insertData(index, reinterpret_cast<void*>(value)); }
    T current() const { return reinterpret_cast<T>(dataOf(_current)); }
    T head() const { return reinterpret_cast<T>(dataOf(_head)); }
    T tail() const { return reinterpret_cast<T>(dataOf(_tail)); }
    // The index-th entry from the head (0 for the head), or none.
    T at(std::size_t index) const { return reinterpret_cast<T>(dataOf(nodeAt(index))); }
    void removeTail() {
        if (_tail) unlink(_tail);
    }
    void removeAt(std::size_t index) {
        if (Node* n = nodeAt(index)) unlink(n);
    }
    // The current position moves on to the following entry, or to none after the last.
    void removeCurrent() {
        if (_current) unlink(_current);
    }
};

// An iterator with a position of its own; registered with its list on request.
template <class T> class CPListIterator : public CPListIteratorBase {
public:
    enum class Registration { Unregistered, Registered };

    explicit CPListIterator(CPList<T>& list, Registration reg = Registration::Registered)
        : _list(list), _registered(reg) {
        if (_registered == Registration::Registered) _list.registerIterator(this);
        restartAtHead();
    }
    ~CPListIterator() override {
        if (_registered == Registration::Registered) _list.unregisterIterator(this);
    }
    CPListIterator(const CPListIterator&) = delete;
    CPListIterator& operator=(const CPListIterator&) = delete;

    void restartAtHead() { _node = _list._head; }
    void next() {
        if (_node) _node = static_cast<CPListBase::Node*>(_node)->next;
    }
    bool hasCurrent() const { return _node != nullptr; }
    T current() const {
        return _node ? reinterpret_cast<T>(static_cast<CPListBase::Node*>(_node)->data) : T{};
    }

private:
    CPList<T>& _list;
    Registration _registered;
};

// Iterator over a list of pointers to T.
template <class T> using CPPtrListIterator = CPListIterator<T*>;
