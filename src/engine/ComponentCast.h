#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace engine {

class Component;

// What each concrete component class knows of the kinds it can be seen as: for
// every kind asked for so far (a base class or an interface), the offset from
// its Component part to that kind's part, or "not one". A kind is learnt once per
// concrete class with a dynamic_cast; every later look-up is a table read, so
// GetComponent and the event routing never walk type names. Rows are filled on
// the main thread, where every component look-up runs.
struct CastRow {
    static constexpr int32_t kUnknown = INT32_MIN;
    static constexpr int32_t kNone = INT32_MIN + 1;

    std::vector<int32_t> offsets; // by kind id

    int32_t Find(uint32_t kind) const { return kind < offsets.size() ? offsets[kind] : kUnknown; }
    void Remember(uint32_t kind, int32_t offset);
};

// A small number per kind that is looked up (dense, from 0, for the whole program).
uint32_t NextCastKind();

template <class T>
uint32_t CastKind() {
    static const uint32_t kind = NextCastKind();
    return kind;
}

// The row of one concrete class, made on its first use and kept for the program's life.
template <class T>
CastRow& CastRowOf() {
    static CastRow row;
    return row;
}

// The component as a T (a base class or an interface it implements), or null:
// what dynamic_cast<T*> gives, without its cost after the first time.
template <class T>
T* ComponentCast(Component& c);

} // namespace engine
