#pragma once
// A record's fields, declared once beside its members: the JSON name and the
// member, in the order they are written. Reading, writing and the round-trip
// tests all walk this one list (common/RecordJson.h turns it into JSON), so a
// field is added, renamed or moved in one place. A field's default is its member
// initialiser: a key that is missing or null keeps it.
//
//   struct Data {
//       std::vector<int> claimDays;
//       int day = 0;
//
//       static constexpr auto Fields() {
//           return record::StoredFields(record::Field("claimDays", &Data::claimDays),
//                                       record::Field("day", &Data::day));
//       }
//   };
//
// Where the text comes from decides what a present field of the wrong type does:
// - StoredFields: the game's own saves. Only the game writes them, so a wrong type
//   means the text is damaged and is not this record; the caller keeps it aside.
// - AuthoredFields: data written by hand (the catalogue, configuration). The field
//   keeps its default and the rest of the record is still read.
//
// Per-field options: a valid range to clamp numbers to on load (Field::Within).
// Per-record ones: keeping the fields the list does not name, to write them back
// (KeepingOthers). The JSON code reads both from here.
//
// No JSON header here: record headers include this one.
#include <limits>
#include <string>
#include <tuple>
#include <type_traits>

namespace game::record {

enum class WrongType { RejectsRecord, KeepsDefault };

// What a number must lie within; a stored or authored value outside it is
// clamped on load with a warning. Also applies to each number of a list or map.
struct Range {
    double lo = -std::numeric_limits<double>::infinity();
    double hi = std::numeric_limits<double>::infinity();
    constexpr bool Limited() const {
        return lo > -std::numeric_limits<double>::infinity() || hi < std::numeric_limits<double>::infinity();
    }
};

template <class Owner, class Member>
struct Field {
    const char* name;
    Member Owner::*member;
    Range range{};

    constexpr Field(const char* name_, Member Owner::*member_) : name(name_), member(member_) {}

    // `Field("day", &Data::day).Within(0, 100000)`
    constexpr Field Within(double lo, double hi) const {
        Field limited = *this;
        limited.range = Range{lo, hi};
        return limited;
    }
};

// The fields of a record's text that its list does not name (a newer game's), as
// the JSON text of an object; empty when there are none. A record that keeps them
// writes them back after its own, so an older game loses nothing of a newer one.
struct OtherFields {
    std::string json;
    bool operator==(const OtherFields&) const = default;
};

template <WrongType rule, class... Fields>
struct FieldList {
    static constexpr WrongType wrongType = rule;
    std::tuple<Fields...> fields;
};

// A list whose record keeps the fields it does not name in `others`.
template <class Owner, WrongType rule, class... Fields>
struct FieldListKeepingOthers : FieldList<rule, Fields...> {
    OtherFields Owner::*others;
};

template <class Owner, WrongType rule, class... Fields>
constexpr auto KeepingOthers(FieldList<rule, Fields...> list, OtherFields Owner::*others) {
    return FieldListKeepingOthers<Owner, rule, Fields...>{list, others};
}

template <class... Fields>
constexpr auto StoredFields(Fields... fields) {
    return FieldList<WrongType::RejectsRecord, Fields...>{{fields...}};
}

template <class... Fields>
constexpr auto AuthoredFields(Fields... fields) {
    return FieldList<WrongType::KeepsDefault, Fields...>{{fields...}};
}

// A derived record's list: the base's fields first, then its own.
template <WrongType rule, class... Base, class... More>
constexpr auto Extend(FieldList<rule, Base...> base, More... more) {
    return FieldList<rule, Base..., More...>{std::tuple_cat(base.fields, std::tuple<More...>{more...})};
}

template <class List, class Visit>
constexpr void ForEachField(const List& list, Visit&& visit) {
    std::apply([&visit](const auto&... field) { (visit(field), ...); }, list.fields);
}

// The list of T: its static Fields(), or a specialisation for a type that cannot
// declare one itself (an engine type such as engine::Color).
template <class T>
struct FieldsOf {};

template <class T>
requires requires { T::Fields(); }
struct FieldsOf<T> {
    static constexpr auto Get() { return T::Fields(); }
};

template <class T>
concept Record = requires {
    FieldsOf<T>::Get();
};

template <Record T>
constexpr WrongType WrongTypeRule = std::remove_cvref_t<decltype(FieldsOf<T>::Get())>::wrongType;

} // namespace game::record
